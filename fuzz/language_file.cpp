// links: tessel_game
// Language files, lines of key#text: any bytes give a table of keys and texts free of "#" and of
// line breaks, or the plain std::runtime_error that the lookup documents.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Games/Common/TesselData.h"
#include "support/FuzzCheck.h"

namespace {

bool HasLineBreakOrHash(const std::string& text) {
    return text.find_first_of("#\r\n") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> table;
    try {
        table = TesselData::ParseLanguageFile(content, "Language/fuzz.json");
    } catch (const std::runtime_error& error) {
        Fuzz::ExpectExactly(error);
        return 0;
    }
    for (const auto& [key, text] : table) {
        FUZZ_CHECK(!HasLineBreakOrHash(key));
        FUZZ_CHECK(!HasLineBreakOrHash(text));
    }
    FUZZ_CHECK(table.size() <=
               static_cast<std::size_t>(std::count(content.begin(), content.end(), '#')));
    return 0;
}

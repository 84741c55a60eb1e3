// links: tessel_platform
// Label markup, written by hand and sometimes unbalanced: the parser never fails, and what it
// gives back is a well-formed list of styled spans.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/UI/RichText.h"
#include "support/FuzzCheck.h"

using namespace Platform;

namespace {

bool SameStyle(const RichTextSpan& a, const RichTextSpan& b) {
    return a.color == b.color && a.bold == b.bold && a.link == b.link;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const RichTextDocument document = RichText::Parse(markup);
    const int links = static_cast<int>(document.linkIds.size());
    for (std::size_t i = 0; i < document.spans.size(); ++i) {
        const RichTextSpan& span = document.spans[i];
        FUZZ_CHECK(!span.text.empty());
        FUZZ_CHECK(span.link >= -1 && span.link < links);
        FUZZ_CHECK(i == 0 || !SameStyle(document.spans[i - 1], span));
    }
    const std::string plain = document.PlainText();
    FUZZ_CHECK(plain.size() <= markup.size());
    if (markup.find('<') == std::string_view::npos) {
        FUZZ_CHECK(plain == markup);
    }
    return 0;
}

/*
 * Looks up one label by mapping the host's language to a file code, reading that packaged file,
 * parsing it whole and picking the key. No table is kept between calls, so there is no shared
 * state and no order of calls to respect. Parsing is strict: errors carry the file and line, and
 * they reach the caller as exceptions.
 */
#include "Games/Common/TesselData.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "Games/Tessel/Scripts/Host/BridgeObjc.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Platform/Assets/PackagedText.h"
#include "Platform/Base/Log.h"

namespace {

// Far above the texts of any language; a larger file is not a language file.
constexpr std::size_t MaxLanguageFileBytes = 1024u * 1024u;

constexpr std::string_view Blanks = " \t\r\n\v\f";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    // Without this case a text of blanks alone would pass npos to substr, which throws
    // std::out_of_range.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Lines end at "\r\n", "\n" or "\r"; an end at the very end of the text opens no new line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        // A "\r\n" pair counts as one end: in "a\r\nb" the end is at 1 and the next line starts at
        // 3. Stepping by one would add an empty line and shift the line numbers in errors.
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

}  // namespace

std::string TesselData::localStringByKey(const std::string& key) {
    const std::string code =
        LanguageCode(BridgeObjc::Instance().Call<std::string>("currentDeviceLanguage"));
    Platform::Log::Info("current currentDeviceLanguage:-" + code + "-key:" + key);
    return localStringByKey(key, code);
}

std::string TesselData::localStringByKey(const std::string& key, const std::string& language) {
    const std::string path = "Language/" + language + ".json";
    const std::optional<std::string> content = Platform::PackagedText::Read(
        path, TesselGame::GameDataManager::ScratchFilePath(), MaxLanguageFileBytes);
    if (!content) {
        throw std::runtime_error("no language file " + path);
    }
    // The whole file is checked at each lookup, so a malformed line fails every key of that
    // language, not just its own.
    const std::map<std::string, std::string> table = ParseLanguageFile(*content, path);
    const auto found = table.find(key);
    if (found == table.end()) {
        throw std::runtime_error("language file " + path + " has no key \"" + key + "\"");
    }
    return found->second;
}

std::string TesselData::LanguageCode(const std::string& deviceLanguage) {
    if (deviceLanguage == "zh_tw") {
        return "zh_hk";
    }
    if (deviceLanguage == "zh_hk" || deviceLanguage == "zh_cn" || deviceLanguage == "en") {
        return deviceLanguage;
    }
    return "en";
}

std::map<std::string, std::string> TesselData::ParseLanguageFile(std::string_view content,
                                                                 std::string_view source) {
    // The mark is not one of the Blanks, so Trim would leave it in front of the first key, which
    // could then not be found.
    if (content.starts_with(ByteOrderMark)) {
        content.remove_prefix(ByteOrderMark.size());
    }
    std::map<std::string, std::string> table;
    int lineNumber = 0;
    for (std::string_view raw : Lines(content)) {
        ++lineNumber;
        // Only a truly empty line is skipped, and it has been counted already. A line of spaces is
        // trimmed to nothing, has no "#" and throws.
        if (raw.empty()) {
            continue;
        }
        const std::string_view line = Trim(raw);
        const auto where = [&] {
            return std::string(source) + " line " + std::to_string(lineNumber);
        };
        const std::size_t hash = line.find('#');
        if (hash == std::string_view::npos) {
            throw std::runtime_error(where() + ": expected key#text");
        }
        std::string key(line.substr(0, hash));
        const std::string_view rest = line.substr(hash + 1);
        // The text ends at a second "#", if there is one: "play#Play now#note" gives "Play now".
        // "play#" gives an empty text, which is accepted.
        std::string text(rest.substr(0, rest.find('#')));
        // emplace leaves an existing entry alone and returns false, which is how a repeated key is
        // noticed.
        if (!table.emplace(key, std::move(text)).second) {
            throw std::runtime_error(where() + ": the key \"" + key + "\" is given twice");
        }
    }
    return table;
}

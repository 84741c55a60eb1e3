#pragma once

#include <map>
#include <string>
#include <string_view>

// The screens' labels by key, in the language the host reports. Every lookup asks the host and
// reads the language file afresh: a change of the device language shows at the next lookup.
// A missing file, a malformed line, a key given twice or a missing key throw
// std::runtime_error, which ends the caller's step.
class TesselData {
public:
    TesselData() = delete;

    // In the device's language.
    static std::string localStringByKey(const std::string& key);
    // From "Language/" + language + ".json".
    static std::string localStringByKey(const std::string& key, const std::string& language);

    // The language file that serves a device language: "zh_tw" is served by "zh_hk"; "zh_hk",
    // "zh_cn" and "en" by their own; anything else by "en".
    static std::string LanguageCode(const std::string& deviceLanguage);
    // The lines "key#text" of a language file; source names it in the errors.
    static std::map<std::string, std::string> ParseLanguageFile(std::string_view content,
                                                                std::string_view source);
};

/*
 * Builds the policy line at Start: three texts are looked up, and LinkLine puts the two page names
 * into the line as coloured links with the ids 1 and 2.
 */
#include "Games/Common/PolicyLinksText.h"

#include <stdexcept>

#include "Games/Common/TesselData.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"

namespace TesselGame {

namespace {

std::string Link(std::string_view id, std::string_view name) {
    return "<link=" + std::string(id) + "><#a82ba4>" + std::string(name) + "</color></link>";
}

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // is not expanded again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

std::string PolicyLinksText::LinkLine(std::string_view line, std::string_view agreement,
                                      std::string_view privacy) {
    std::string text(line);
    // The second pass also scans the first link, so an agreement name must not contain "{1}".
    ReplaceAll(text, "{0}", Link("1", agreement));
    ReplaceAll(text, "{1}", Link("2", privacy));
    return text;
}

void PolicyLinksText::Start() {
    auto* label = gameObject().GetComponent<Platform::Text>();
    if (label == nullptr) {
        throw std::runtime_error("the label " + gameObject().name + " has no text");
    }
    label->text = LinkLine(TesselData::localStringByKey("policyLine"),
                           TesselData::localStringByKey("userAgreement"),
                           TesselData::localStringByKey("privacyPolicy"));
}

}  // namespace TesselGame

#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Behaviour.h"

namespace TesselGame {

// The policy line under the home screen's buttons, in the player's language. A language file's
// text cannot hold the "#" of a colour tag, so the line ("policyLine", with {0} and {1} where the
// two page names go) and the names ("userAgreement", "privacyPolicy") come from the file, and the
// link and colour markup that LinkOpener reads is added here.
class PolicyLinksText : public Platform::Behaviour {
public:
    static std::string LinkLine(std::string_view line, std::string_view agreement,
                                std::string_view privacy);

    void Start() override;
};

}  // namespace TesselGame

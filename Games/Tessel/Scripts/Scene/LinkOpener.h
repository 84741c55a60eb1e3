#pragma once

#include <string>

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/PointerEvents.h"

namespace Platform {
class Text;
}

// On a rich-text label with the links "1" (the user agreement) and "2" (the privacy policy): a
// click on a link opens its page in the host's web view, through the ads manager. A page whose
// address the build does not have is not opened: a toast says so.
class LinkOpener : public Platform::Behaviour, public Platform::PointerClickHandler {
public:
    static constexpr const char* NotConfiguredKey = "pageNotConfigured";

    // The pages' addresses, settings of the build; empty for none.
    static std::string UserAgreementUrl;
    static std::string PrivacyPolicyUrl;

    Platform::ObjectRef<Platform::Text> text;

    void OnPointerClick(Platform::PointerEventData& event) override;

    void Fields(Platform::FieldVisitor& visitor) override;
};

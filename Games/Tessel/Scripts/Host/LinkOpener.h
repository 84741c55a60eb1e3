#pragma once

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/UI/PointerEvents.h"

namespace Platform {
class Text;
}

// On a rich-text label with the links "1" (the user agreement) and "2" (the privacy policy): a
// click on a link opens its page in the host's web view, through the ads manager.
class LinkOpener : public Platform::Behaviour, public Platform::PointerClickHandler {
public:
    // The pages' addresses, settings of the build.
    static const char* const UserAgreementUrl;
    static const char* const PrivacyPolicyUrl;

    Platform::ObjectRef<Platform::Text> text;

    void OnPointerClick(Platform::PointerEventData& event) override;

    void Fields(Platform::FieldVisitor& visitor) override;
};

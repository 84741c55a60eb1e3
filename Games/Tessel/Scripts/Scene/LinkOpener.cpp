/*
 * Turns a click on a rich-text label into a request to open a web page. The click's position gives
 * a link index, the index gives the link's id, and the id picks both the address and the title
 * handed to the ads manager. Clicks that hit no known link end without effect, while a missing
 * label or ads manager throws.
 */
#include "Games/Tessel/Scripts/Scene/LinkOpener.h"

#include <stdexcept>
#include <string>

#include "Games/Common/AdsManager.h"
#include "Games/Common/TesselData.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"
#include "SSTools/Scripts/SSTools.h"

std::string LinkOpener::UserAgreementUrl = TESSEL_USER_AGREEMENT_URL;
std::string LinkOpener::PrivacyPolicyUrl = TESSEL_PRIVACY_POLICY_URL;

void LinkOpener::OnPointerClick(Platform::PointerEventData& event) {
    Platform::Text* label = text.get();
    if (label == nullptr) {
        throw std::runtime_error("the policy links " + gameObject().name + " have no label");
    }
    const int index = label->LinkIndexAt(event.position);
    Platform::Log::Info("link index:" + std::to_string(index));
    if (index < 0) {
        return;
    }
    const std::string id = label->LinkId(index);
    Platform::Log::Info("link id:" + id);
    if (id != "1" && id != "2") {
        return;
    }
    // Just "1" and "2" get this far, so whatever is not "1" here is the privacy policy.
    const std::string& page = id == "1" ? UserAgreementUrl : PrivacyPolicyUrl;
    if (page.empty()) {
        Platform::Log::Info("no address is configured for the page of link " + id);
        SSTools::ShowMessage(TesselData::localStringByKey(NotConfiguredKey), SSTools::bottom,
                             SSTools::twoSecond);
        return;
    }
    AdsManager* ads = AdsManager::Find();
    if (ads == nullptr) {
        throw std::runtime_error("no AdsManager: the page of link " + id + " is not opened");
    }
    // The title the host's web view shows over the page, in the player's language.
    const std::string title =
        TesselData::localStringByKey(id == "1" ? "userAgreementTitle" : "privacyPolicyTitle");
    // Address and title travel as one string, joined by a comma.
    ads->OpenUrl(page + "," + title);
}

void LinkOpener::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("text", text);
}

/*
 * Fills the pause popup's labels when it starts and counts the pause in the stored GameSuspendNum.
 */
#include "Games/Tessel/Scripts/Popup/SuspendPopupObject.h"

#include <stdexcept>
#include <string>

#include "Games/Common/TesselData.h"
#include "Games/Tessel/Scripts/Player/PreferenceKeys.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"

namespace TesselGame {
namespace {

// Names the popup and the field in the error, so an unbound label can be traced to its layout.
Platform::Text& Label(const Platform::ObjectRef<Platform::Text>& label, const char* field,
                      const Platform::GameObject& popup) {
    if (!label) {
        throw std::runtime_error("the pause popup " + popup.name + " has no " + field);
    }
    return *label;
}

}  // namespace

void SuspendPopupObject::Start() {
    const int pauses = Read(PreferenceKeys::GameSuspendNum);
    const std::string shown = std::to_string(pauses);
    Label(suspendBgNumLabel, "suspendBgNumLabel", gameObject()).text = shown;
    Label(suspendNumLabel, "suspendNumLabel", gameObject()).text = shown;
    // Written only after both count labels were found, so a layout without one throws with the
    // count unchanged. The figure shown is the count before this pause: an absent key shows 0 and
    // stores 1, the next pause shows 1 and stores 2.
    Write(PreferenceKeys::GameSuspendNum, pauses + 1);
    Label(titleLabel, "titleLabel", gameObject()).text = TesselData::localStringByKey("pause");
    Label(continueLabel, "continueLabel", gameObject()).text =
        TesselData::localStringByKey("continue");
}

void SuspendPopupObject::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("suspendNumLabel", suspendNumLabel);
    visitor.Field("suspendBgNumLabel", suspendBgNumLabel);
    visitor.Field("titleLabel", titleLabel);
    visitor.Field("continueLabel", continueLabel);
}

}  // namespace TesselGame

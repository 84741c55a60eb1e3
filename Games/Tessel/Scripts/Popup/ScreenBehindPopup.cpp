/*
 * Looks the screen up afresh at each call, so popups needn't keep a pointer across scene changes.
 */
#include "Games/Tessel/Scripts/Popup/ScreenBehindPopup.h"

#include "Platform/Core/GameObject.h"

namespace TesselGame {

ScreenBehindPopup* ScreenBehindPopup::Find() {
    Platform::GameObject* object = Platform::GameObject::Find(ObjectName);
    return object != nullptr ? object->GetComponent<ScreenBehindPopup>() : nullptr;
}

}  // namespace TesselGame

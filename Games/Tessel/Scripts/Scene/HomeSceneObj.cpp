/*
 * Prepares the game data when the home screen is made, and forwards its user-info button to the
 * host through BridgeObjc.
 */
#include "Games/Tessel/Scripts/Scene/HomeSceneObj.h"

#include <string>

#include "Games/Tessel/Scripts/Host/BridgeObjc.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"

namespace TesselGame {

HomeSceneObj::HomeSceneObj() {
    RegisterMessage("ShowUserInfo", [this](const std::string&) { ShowUserInfo(); });
}

void HomeSceneObj::Awake() {
    GameData::InitGameData();
}

void HomeSceneObj::Start() {
    // The layout's own name is replaced, so the screen can be looked up as "homeScene" afterwards.
    gameObject().name = ObjectName;
}

void HomeSceneObj::ShowUserInfo() {
    Platform::Log::Info("Show User Info");
    BridgeObjc::Instance().Call("showUserInfo");
}

}  // namespace TesselGame

/*
 * Writes the current tool counts into one label, at start and again on each "RefreshUI" message.
 * The counts are read from GameData every time and not kept here, so whoever changes a count must
 * send the message or call RefreshUI for the label to follow.
 */
#include "Games/Tessel/Scripts/Popup/CoinScript.h"

#include <stdexcept>
#include <string>

#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/UI/Text.h"

namespace TesselGame {

CoinScript::CoinScript() {
    RegisterMessage("RefreshUI", [this](const std::string&) { RefreshUI(); });
}

void CoinScript::Start() {
    RefreshUI();
}

// A missing label throws, so a layout that leaves coinNumberLabel unbound fails at Start.
void CoinScript::RefreshUI() {
    Platform::Text* label = coinNumberLabel.get();
    if (label == nullptr) {
        throw std::runtime_error("the tool counts " + gameObject().name + " have no label");
    }
    label->text =
        "<#4943ad>刷新地图:</color><b><#49b544>" + std::to_string(GameData::RefreshMapNum()) +
        "</color></b> 自动消除:</color><b><#49b544>" + std::to_string(GameData::AutoConnectNum()) +
        "</color></b>,炸弹消除</color><b><#49b544>" + std::to_string(GameData::UseBombNum()) +
        "</color></b>";
}

void CoinScript::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("coinNumberLabel", coinNumberLabel);
}

}  // namespace TesselGame

#include "Games/Tessel/Scripts/Popup/CoinScript.h"

#include <stdexcept>
#include <string>

#include "Games/Common/TesselData.h"
#include "Games/Common/TextFormat.h"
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

void CoinScript::RefreshUI() {
    Platform::Text* label = coinNumberLabel.get();
    if (label == nullptr) {
        throw std::runtime_error("the tool counts " + gameObject().name + " have no label");
    }
    // Each count's format of the language file takes its figure, bold and green; the colour of
    // the first caption ends at the first figure.
    const auto count = [](const char* key, int value) {
        return FormatText(TesselData::localStringByKey(key),
                          "</color><b><#49b544>" + std::to_string(value) + "</color></b>");
    };
    label->text = "<#4943ad>" + count("shopCountRefreshMap", GameData::RefreshMapNum()) +
                  count("shopCountAutoConnect", GameData::AutoConnectNum()) +
                  count("shopCountBomb", GameData::UseBombNum());
}

void CoinScript::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("coinNumberLabel", coinNumberLabel);
}

}  // namespace TesselGame

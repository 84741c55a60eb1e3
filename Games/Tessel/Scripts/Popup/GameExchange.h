#pragma once

#include <string>

#include "Games/Common/RewardLatch.h"
#include "Games/Tessel/Scripts/Board/GamePropStatus.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class Text;
}

namespace TesselGame {

// The popup that offers one more of a tool for a watched reward ad. It names its object
// "GameExchange", the receiver of the host's ad messages: "onReward" (or "interstitialAdShow")
// marks the reward, and the "adsClose" after it grants the tool, closes the popup and refreshes
// the play screen's tool bar. An ad closed without a reward grants nothing and leaves the popup
// open, so the player may try again. While a request or its ad is under way the watch button
// does nothing: a double tap asks for one ad, not two.
class GameExchange : public Platform::Behaviour {
public:
    static constexpr const char* TemplateName = "Templates/GameExchange";
    static constexpr const char* ReceiverName = "GameExchange";
    // The notice for each tool: a format of the language file whose "{0}" is the call to watch
    // an ad, in its own colour.
    static constexpr const char* BombNoticeKey = "exchangeBomb";
    static constexpr const char* AutoConnectNoticeKey = "exchangeAutoConnect";
    static constexpr const char* RefreshMapNoticeKey = "exchangeRefreshMap";
    // Until a tool is named.
    static constexpr const char* AnyToolNoticeKey = "exchangeAny";

    Platform::ObjectRef<Platform::Text> noticeLabel;
    GamePropStatus type = GamePropNone;
    RewardLatch reward;

    GameExchange();

    void Awake() override;
    void Start() override;

    // GamePropNone leaves the notice as it is.
    void updateContentTextLabel(GamePropStatus type);
    // The notice of a tool's offer in the player's language, its call to watch an ad coloured;
    // the notice of no tool in particular for GamePropNone.
    static std::string Notice(GamePropStatus type);
    // The watch button's press: asks the ads manager for a reward ad for this tool.
    void ShowRewardAds();

    void onReward(const std::string& message);
    void interstitialAdShow(const std::string& message);
    void adsClose(const std::string& message);

    void Fields(Platform::FieldVisitor& visitor) override;

    // A request was made and has not ended: no answer to it, no close of its ad yet.
    bool requestUnderWay() const { return requestUnderWay_; }

private:
    void GrantReward();

    bool requestUnderWay_ = false;
};

}  // namespace TesselGame

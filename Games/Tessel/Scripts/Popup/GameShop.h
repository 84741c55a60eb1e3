#pragma once

#include "Games/Tessel/Scripts/Board/GamePropStatus.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace TesselGame {

// The shop popup: the tool counts, the two ad offers and the check-in panel. Its three reward
// buttons close it and open the exchange popup for their tool.
class GameShop : public Platform::Behaviour {
public:
    static constexpr const char* TemplateName = "Templates/GameShop";

    // The two ad offers; each has images "Button" and "Icon".
    Platform::ObjectRef<Platform::GameObject> viewVideoObj;
    Platform::ObjectRef<Platform::GameObject> viewInterstitialObj;
    Platform::ObjectRef<Platform::GameObject> checkinObj;
    // Carries the CoinScript of the tool counts.
    Platform::ObjectRef<Platform::GameObject> coinObj;
    bool viewVideoObjActive = false;
    bool viewInterstitialObjActive = false;

    GameShop();

    void Start() override;
    void updateShopUI();
    // Greys an offer's button and icon out, or gives them back their colour.
    void ChangeStatus(bool enable, Platform::GameObject* obj);

    void ShowRewardVideoAdsForRefreshMap();
    void ShowRewardVideoAdsForAutoConnect();
    void ShowRewardVideoAdsForUseBom();
    static void ShowExchangeView(GamePropStatus type);

    void Fields(Platform::FieldVisitor& visitor) override;

private:
    void OfferTool(const char* logLine, GamePropStatus type);
};

}  // namespace TesselGame

#pragma once

#include "Games/Tessel/Scripts/Board/GamePropStatus.h"
#include "Platform/Core/Behaviour.h"

// The tool-obtained popup: it shows the one tool obtained, and its button asks for an
// interstitial addressed to "GameAcceptObj" before it closes. It takes no host messages, so the
// ad's reports have no effect.
class GameAcceptObj : public Platform::Behaviour {
public:
    static constexpr const char* TemplateName = "Templates/GameAcceptObj";

    TesselGame::GamePropStatus propStatusType = TesselGame::GamePropNone;

    GameAcceptObj();

    void Start() override;
    // Shows "TopBanner/ListItem1" for the shuffle, "ListItem2" for the auto-connect, "ListItem3"
    // for the bomb, and none for GamePropNone.
    void setPropStatus(TesselGame::GamePropStatus propStatusType);
    void Obtain();
};

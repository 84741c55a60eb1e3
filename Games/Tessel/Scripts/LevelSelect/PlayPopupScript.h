#pragma once

#include <cstdint>

#include "Games/Tessel/Scripts/Popup/PopupScript.h"
#include "Platform/Core/TemplateRef.h"

namespace TesselGame {

// The opener on a level button's child "Button": an open level gets its start popup (its record
// dealt first when the level was never opened), a locked one the locked popup, which names the
// level to win and reads and writes nothing.
class PlayPopupScript : public PopupScript {
public:
    // The locked popup's label that names the level to win, and its format ("{0}" the level to
    // win, "{1}" this one).
    static constexpr const char* LockedMessagePath = "Message";
    static constexpr const char* LockedMessageKey = "lockedMessage";

    Platform::TemplateRef lockedPopupTemplate;
    std::int32_t gameLevels = 1;
    bool active = false;

    // A level that cannot be dealt or whose record cannot be read shows no popup; a toast tells
    // the player why.
    void OpenPopup() override;

    void Fields(Platform::FieldVisitor& visitor) override;
};

}  // namespace TesselGame

#pragma once

namespace TesselGame {

// What a popup asks of the screen it opens over: to halt while the popup is open, and to show
// again the counts a popup has changed. The play screen's controller answers it on the object
// "GameDataObject"; screens without one (the level map, the home screen) need nothing of popups.
class ScreenBehindPopup {
public:
    static constexpr const char* ObjectName = "GameDataObject";

    // The screen under "GameDataObject" when it has one, else null.
    static ScreenBehindPopup* Find();

    virtual ~ScreenBehindPopup() = default;

    virtual void PopupOpened() = 0;
    virtual void PopupClosed() = 0;
    // The tool counts, the score and the level as they are stored now.
    virtual void UpdateGameUI() = 0;
};

}  // namespace TesselGame

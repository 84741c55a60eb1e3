#pragma once

#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace TesselGame {

// The level map screen: before its first frame it puts the 90 level buttons on the nine map
// segments, open or locked by the stored records, and scrolls to the highest open level. The
// map is built afresh on every visit, so it always shows the stored results. The arrows go from
// level to level, the map following, Enter opens the level's popup and Escape goes back home.
class LevelSceneObj : public Platform::Behaviour {
public:
    static constexpr const char* ButtonTemplate = "Templates/GameLevelBtn";
    // The way back home, which Escape presses.
    static constexpr const char* BackButtonName = "BackButton";

    Platform::ObjectRef<Platform::GameObject> actionAudioBtn;
    Platform::ObjectRef<Platform::GameObject> bgAudioBtn;
    Platform::ObjectRef<Platform::GameObject> viewportGameObj;

    LevelSceneObj();

    void Start() override;
    // Shows the stored sound and music switches on the two audio buttons. Bound to
    // "PopUpViewRemove" in the layout; the map also calls it once it is built.
    void PopUpViewRemove();

    void Fields(Platform::FieldVisitor& visitor) override;

private:
    // Answers the button of the highest open level.
    Platform::GameObject* BuildLevelMap();
    void ScrollTo(Platform::GameObject& button);
    // The keys move along the levels from the highest open one; Escape goes back.
    void TakeKeyboardFocus(Platform::GameObject* highestOpen);
};

}  // namespace TesselGame

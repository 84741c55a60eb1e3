#pragma once

#include <functional>

#include "Platform/Core/Behaviour.h"

// On the play screen's level-opening label. The label's animator calls
// "OpeningAnimationComplete" as the last event of its opening; the play screen listens to start
// the level.
class StageOpening : public Platform::Behaviour {
public:
    using OpeningAnimationCompleteAction = std::function<void()>;

    OpeningAnimationCompleteAction action;

    StageOpening();

    // Replaces the listener: there is at most one.
    void AddListener(OpeningAnimationCompleteAction call);
    void OpeningAnimationComplete();
};

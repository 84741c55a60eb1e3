/*
 * Passes the animation's message on to one stored callback; with no listener set, the message does
 * nothing.
 */
#include "Games/Tessel/Scripts/Scene/StageOpening.h"

#include <string>

StageOpening::StageOpening() {
    RegisterMessage("OpeningAnimationComplete",
                    [this](const std::string&) { OpeningAnimationComplete(); });
}

void StageOpening::AddListener(OpeningAnimationCompleteAction call) {
    action = std::move(call);
}

void StageOpening::OpeningAnimationComplete() {
    if (action) {
        action();
    }
}

#pragma once

#include <string>

#include "Platform/Base/Math.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace TesselGame {

// The base of every popup. Opening puts a dimmed background directly behind the popup on the
// popup layer ("PopupCanvas") and halts the play screen; closing plays the animator's "Close",
// resumes the play screen at once and removes the popup with its background destroyTime later.
// Closing buttons bind their press to "Close". While it is open the keyboard moves among its
// buttons from its widest (its main action), and Escape presses the one bound to "Close" (its
// close or continue button).
class PopupObject : public Platform::Behaviour {
public:
    static constexpr const char* PopupCanvasName = "PopupCanvas";
    static constexpr const char* BackgroundName = "PopupBackground";
    static constexpr float FadeInSeconds = 0.4f;
    static constexpr float FadeOutSeconds = 0.2f;

    Platform::Color backgroundColor{10.0f / 255.0f, 10.0f / 255.0f, 10.0f / 255.0f, 0.75f};
    float destroyTime = 0.5f;
    // Made by Open; owned by the popup and destroyed with it.
    Platform::ObjectRef<Platform::GameObject> m_background;

    PopupObject();

    // Throws std::runtime_error when the scene has no "PopupCanvas".
    void Open();
    void Close();

    void Fields(Platform::FieldVisitor& visitor) override;

private:
    void AddBackground();
    void TakeKeyboardFocus();
    Platform::Routine DestroyAfterClosing();
};

}  // namespace TesselGame

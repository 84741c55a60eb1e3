/*
 * Plays one-shot sounds and hands popups to their opening code, holding no state of its own. A
 * sound that fails ends in a log line, not in an exception for the caller.
 */
#include "Games/Tessel/Scripts/Play/GameCommon.h"

#include <exception>

#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Games/Tessel/Scripts/Popup/PopupOpening.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Resources.h"

namespace TesselGame {

void GameCommon::PlayAudioClip(const std::string& audioName, const Platform::GameObject* caller) {
    TESSEL_LOG_DEBUG("sound effect: " + audioName);
    // A missing sound must not end the move that asked for it.
    try {
        // The load reports a missing clip by throwing, which skips the playback below. The sound
        // is placed at the main camera, or at the origin when there is none.
        auto clip = Platform::Resources::Load<Platform::AudioClip>("Audio/" + audioName);
        const Platform::Camera* camera = Platform::Camera::main();
        const Platform::Vector3 at =
            camera != nullptr ? camera->transform().position() : Platform::Vector3{};
        Platform::AudioSource::PlayClipAtPoint(clip, at, 1.0f);
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("cannot play sound effect ") + audioName + ": " +
                             error.what());
    }
}

void GameCommon::ShowPopupObject(Platform::GameObject& popupObj) {
    // The canvas is looked up by name for each popup, so no pointer to it is kept from one scene
    // to the next.
    PopupOpening::Show(popupObj, Platform::GameObject::Find(PopupObject::PopupCanvasName));
}

}  // namespace TesselGame

/*
 * Measures a press by summing frame times and copies the player's text once the sum reaches
 * pressDuration. The pointer events just start and stop the count; the copying itself happens in
 * Update.
 */
#include "Games/Tessel/Scripts/Scene/LongPressCopy.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Games/Tessel/Scripts/Host/HostActivity.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/Time.h"

void LongPressCopy::OnPointerDown(Platform::PointerEventData&) {
    // Each press counts from zero, so short taps do not add up.
    pressTimer = 0.0f;
    isLongPressing = true;
}

void LongPressCopy::OnPointerUp(Platform::PointerEventData&) {
    isLongPressing = false;
}

void LongPressCopy::Update() {
    if (!isLongPressing) {
        return;
    }
    // With frames of 0.25 s and the default duration of 1.0 s, the fourth frame copies.
    pressTimer += Platform::Time::deltaTime();
    if (pressTimer < pressDuration) {
        return;
    }
    // Held on after the copy, the press copies nothing more.
    isLongPressing = false;
    const std::string text = Prefix + TesselGame::GameData::NickName();
    const std::shared_ptr<TesselGame::HostActivity> activity =
        TesselGame::HostActivity::currentActivity();
    if (activity == nullptr) {
        throw std::runtime_error("no host activity to reach the clipboard through");
    }
    activity->SetClipboardText(text);
    Platform::Log::Info(text);
}

void LongPressCopy::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("pressDuration", pressDuration);
}

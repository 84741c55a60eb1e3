#pragma once

#include "Platform/Core/Behaviour.h"
#include "Platform/UI/PointerEvents.h"

// On the label of the player's id: held down for pressDuration, it puts "用户id:" and the
// stored nickname on the system clipboard, through the host activity of that moment. One copy a
// press.
class LongPressCopy : public Platform::Behaviour,
                      public Platform::PointerDownHandler,
                      public Platform::PointerUpHandler {
public:
    static constexpr const char* Prefix = "用户id:";

    float pressDuration = 1.0f;
    float pressTimer = 0.0f;
    bool isLongPressing = false;

    void OnPointerDown(Platform::PointerEventData& event) override;
    void OnPointerUp(Platform::PointerEventData& event) override;
    void Update() override;

    void Fields(Platform::FieldVisitor& visitor) override;
};

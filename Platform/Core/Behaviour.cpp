/*
 * Keeps a behaviour's routines and its table of message handlers. Starting a routine stores it in
 * a slot and schedules its id with the World; stopping only marks the slot, which stays in the
 * list here.
 */
#include "Platform/Core/Behaviour.h"

#include <algorithm>
#include <exception>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/StepGuard.h"
#include "Platform/Core/World.h"

namespace Platform {

Behaviour::~Behaviour() = default;

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (const std::exception_ptr failure = routine.failure()) {
        // Rethrown inside RunStep so that a failure before the first wait is handled like one in
        // any other guarded step.
        RunStep("routine", gameObject().name, [&] { std::rethrow_exception(failure); });
        return {};
    }
    if (routine.done()) {
        return {};
    }
    World& world = World::Get();
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = world.NextId();
    slot->routine = std::move(routine);
    const RoutineHandle handle{slot->id};
    // The slot is stored before its id is scheduled, so the id already names a routine of this
    // behaviour.
    routines_.push_back(std::move(slot));
    world.ScheduleRoutine(*this, handle.id);
    return handle;
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    for (auto& slot : routines_) {
        if (slot->id == handle.id) {
            // Nothing is erased, so stopping cannot invalidate a loop over routines_ that is under
            // way.
            slot->stopped = true;
        }
    }
}

void Behaviour::StopAllCoroutines() {
    for (auto& slot : routines_) {
        slot->stopped = true;
    }
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& slot) {
        return slot->id == handle.id && !slot->stopped && !slot->routine.done();
    });
}

void Behaviour::RegisterMessage(std::string method, MessageHandler handler) {
    for (auto& [name, existing] : messages_) {
        if (name == method) {
            existing = std::move(handler);
            return;
        }
    }
    messages_.emplace_back(std::move(method), std::move(handler));
}

const Behaviour::MessageHandler* Behaviour::FindMessageHandler(std::string_view method) const {
    for (const auto& [name, handler] : messages_) {
        // An empty handler counts as none, so registering one switches the name off. The returned
        // pointer refers into messages_, and registering a new name may invalidate it.
        if (name == method && handler) {
            return &handler;
        }
    }
    return nullptr;
}

}  // namespace Platform

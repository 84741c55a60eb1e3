#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Routine.h"

namespace Platform {

// A component that the frame loop steps. Every step is guarded: an exception ends that step
// only and is logged (see StepGuard.h).
//
// Awake runs once the object is first active in the hierarchy: when the behaviour is added to
// an active object, or after a layout has filled the fields and resolved the references of its
// whole tree, or when an inactive object is activated. Start runs before the first Update, in
// the frame after creation at the earliest. Update runs every frame while the behaviour is
// enabled and its object active in the hierarchy. OnDestroy runs when the object is removed,
// for behaviours that had their Awake.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

    // Takes over a routine that has already run up to its first wait. A routine that has
    // already ended (or failed, which is logged) gives a handle that names nothing.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsRunning(RoutineHandle handle) const;

    // Host messages (HostMessages.h) reach a behaviour only under the method names it
    // registered here. Registering a name again replaces its handler.
    using MessageHandler = std::function<void(const std::string& argument)>;
    void RegisterMessage(std::string method, MessageHandler handler);
    const MessageHandler* FindMessageHandler(std::string_view method) const;

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class World;

    struct RoutineSlot {
        std::uint64_t id = 0;
        Routine routine;
        bool stopped = false;
    };

    bool awoken_ = false;
    bool started_ = false;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<std::pair<std::string, MessageHandler>> messages_;
};

}  // namespace Platform

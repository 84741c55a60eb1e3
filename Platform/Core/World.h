#pragma once

// The engine's state behind the static entry points (GameObject::Find, SceneManager, Destroy,
// the frame loop's phases). Only the Core sources use it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"

namespace Platform {

class World {
public:
    static World& Get();

    World();
    ~World();

    // Destroys every object (OnDestroy runs) and starts again from an empty scene named "".
    void Reset();

    // Objects.
    static std::unique_ptr<GameObject> NewObject(std::string name);
    // Places a detached object as the last child of parent, or last at the top level of the
    // active scene.
    GameObject& Attach(std::unique_ptr<GameObject> object, Transform* parent);
    static std::vector<std::unique_ptr<GameObject>>* SiblingsOf(GameObject& object);
    // Awake for every behaviour in the tree that is active in the hierarchy and has had none.
    void AwakeTree(GameObject& root);
    void AwakeObject(GameObject& object);
    bool awakeSuspended() const { return awakeSuspended_ > 0; }
    void SuspendAwake() { ++awakeSuspended_; }
    void ResumeAwake() { --awakeSuspended_; }
    GameObject* Find(std::string_view name) const;
    void MakePersistent(GameObject& object);

    // Destruction.
    void RequestDestroy(GameObject& object, float delaySeconds);
    void ProcessDestruction();

    // Frame phases.
    void StartAndUpdate();
    void ScheduleRoutine(Behaviour& owner, std::uint64_t id);
    void StepRoutines();
    void ScheduleTween(GameObject& target, std::uint64_t id);
    void StepTweens();
    void ProcessSceneLoads();
    // Seconds of real time until something under way needs a step: 0 for the next frame, none
    // while nothing is (see FrameLoop::NextStepIn).
    std::optional<double> NextStepIn() const;

    std::uint64_t NextId() { return ++lastId_; }

    // Scenes.
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    std::shared_ptr<AsyncOperation::State> RequestLoad(std::string name);

private:
    struct DelayedDestroy {
        ObjectRef<GameObject> object;
        double due = 0.0;
    };
    struct ScheduledRoutine {
        ObjectRef<Behaviour> owner;
        std::uint64_t id = 0;
    };
    struct ScheduledTween {
        ObjectRef<GameObject> owner;  // the tween's target, which holds it
        std::uint64_t id = 0;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation::State> state;
    };

    void RemoveObject(GameObject& object);
    void DestroyScene(Scene& scene);
    bool LoadScene(const std::string& name);
    static void StepRoutinesOf(Behaviour& owner, std::uint64_t id);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<ObjectRef<GameObject>> destroyNow_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<ScheduledRoutine> routines_;
    std::vector<ScheduledTween> tweens_;
    std::vector<PendingLoad> loads_;
    std::vector<Behaviour*> snapshot_;
    std::uint64_t lastId_ = 0;
    int awakeSuspended_ = 0;
};

}  // namespace Platform

/*
 * Keeps the object trees of two scenes, the active one and the persistent one, and carries out the
 * phases of a frame on them. Scenes own their top-level objects and each parent owns its children,
 * while the queues for destruction, routines and tweens hold references and ids, so an entry can
 * outlast what it names. Requests are queued first and carried out later by the matching Process
 * or Step method. Game code called along the way may add objects or requests, which is why loops
 * go by index, swap a queue out before walking it, or look things up again after a call.
 */
#include "Platform/Core/World.h"

#include <algorithm>

#include "Platform/Base/Log.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/StepGuard.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Tween.h"

namespace Platform {
namespace {

// One pass over a schedule whose entries name a slot their owner holds (a behaviour's
// routines, an object's tweens). An entry whose owner is gone, or no longer holds its slot, is
// dropped; the others are stepped, and dropped with their slot once the step says they are
// done. By index: a step may schedule more, which join the end and are stepped in this pass.
template <typename Entry, typename Owner, typename Slots, typename IdOf, typename Step>
void StepSchedule(std::vector<Entry>& schedule, Slots Owner::*slotsOf, IdOf idOf, Step step) {
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        // The entry is read by index on each use, because a step that schedules more can
        // reallocate the vector and would leave a reference into it dangling.
        Owner* owner = schedule[i].owner.get();
        const std::uint64_t id = schedule[i].id;
        bool done = true;
        if (owner != nullptr) {
            Slots& slots = owner->*slotsOf;
            const auto at = std::find_if(slots.begin(), slots.end(),
                                         [&](const auto& slot) { return idOf(*slot) == id; });
            if (at != slots.end()) {
                done = step(*owner, **at);
                if (done) {
                    // The slot is searched for again by id, since the step may have changed the
                    // owner's list and made the earlier iterator invalid.
                    std::erase_if(slots, [&](const auto& slot) { return idOf(*slot) == id; });
                }
            }
        }
        if (done) {
            // Zero can mark a dropped entry because NextId increments before it returns, so real
            // ids start at 1. Erasing waits until the pass is over, which keeps the indices
            // steady.
            schedule[i].id = 0;
        }
    }
    std::erase_if(schedule, [](const Entry& entry) { return entry.id == 0; });
}

// Delays are compared with a little slack so that float steps adding up to a delay reach it.
constexpr double TimeSlack = 1e-6;

// Marks a whole subtree as dead, parent first. RemoveObject calls it after the OnDestroy calls, so
// the tokens still read alive while those run.
void ClearTokens(GameObject& object) {
    LifeTokenOf(object)->alive = false;
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        ClearTokens(transform.GetChild(i)->gameObject());
    }
}

// Goes from the object down to its descendants. Behaviours that never had Awake get no OnDestroy,
// and an exception in one is logged without stopping the rest.
void CallOnDestroy(GameObject& object) {
    for (int i = 0; i < static_cast<int>(object.components().size()); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (behaviour != nullptr && behaviour->awoken()) {
            RunStep("OnDestroy", object.name, [behaviour] { behaviour->OnDestroy(); });
        }
    }
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        CallOnDestroy(transform.GetChild(i)->gameObject());
    }
}

// Its own destruction or an ancestor's was requested.
bool GoingAway(const GameObject& object) {
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().destroyRequested()) {
            return true;
        }
    }
    return false;
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

World::World()
    : active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>(SceneManager::PersistentSceneName)) {}

World::~World() = default;

// The queues are emptied after both scenes are destroyed, because OnDestroy can still add to them.
// lastId_ keeps counting, so an id held from before the reset cannot match a new routine or tween.
void World::Reset() {
    DestroyScene(*active_);
    DestroyScene(*persistent_);
    active_ = std::make_unique<Scene>("");
    persistent_ = std::make_unique<Scene>(SceneManager::PersistentSceneName);
    destroyNow_.clear();
    delayed_.clear();
    routines_.clear();
    tweens_.clear();
    loads_.clear();
    snapshot_.clear();
    awakeSuspended_ = 0;
}

std::unique_ptr<GameObject> World::NewObject(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

// Takes over ownership and links the object in. scene_ is set for top-level objects only; a child
// has null there and is reached through its parent. No Awake runs here, so that is left to the
// caller.
GameObject& World::Attach(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject& placed = *object;
    if (parent != nullptr) {
        placed.transform_.parent_ = parent;
        placed.scene_ = nullptr;
        parent->children_.push_back(std::move(object));
    } else {
        placed.transform_.parent_ = nullptr;
        placed.scene_ = active_.get();
        active_->roots_.push_back(std::move(object));
    }
    return placed;
}

// Null means the object is detached: it has neither a parent nor a scene.
std::vector<std::unique_ptr<GameObject>>* World::SiblingsOf(GameObject& object) {
    if (Transform* parent = object.transform().parent()) {
        return &parent->children_;
    }
    return object.scene_ != nullptr ? &object.scene_->roots_ : nullptr;
}

void World::AwakeObject(GameObject& object) {
    for (std::size_t i = 0; i < object.behaviours_.size(); ++i) {
        Behaviour* behaviour = object.behaviours_[i];
        // Activity is checked anew for each behaviour, since an earlier Awake may have switched
        // the object off. The flag is set before the call, so an Awake that throws or leads back
        // here is not run twice.
        if (!behaviour->awoken_ && object.activeInHierarchy()) {
            behaviour->awoken_ = true;
            RunStep("Awake", object.name, [behaviour] { behaviour->Awake(); });
        }
    }
}

void World::AwakeTree(GameObject& root) {
    if (!root.activeInHierarchy()) {
        return;
    }
    AwakeObject(root);
    Transform& transform = root.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        AwakeTree(transform.GetChild(i)->gameObject());
    }
}

GameObject* World::Find(std::string_view name) const {
    // Active objects in sibling order, depth-first; stops at the first match.
    auto findIn = [name](auto& self,
                         const std::vector<std::unique_ptr<GameObject>>& objects) -> GameObject* {
        for (const auto& object : objects) {
            // Skipping an object skips its whole subtree, so a match is active all the way up and
            // no ancestor of it is marked for destruction.
            if (!object->activeSelf() || object->destroyRequested()) {
                continue;
            }
            if (object->name == name) {
                return object.get();
            }
            if (GameObject* found = self(self, object->transform().children_)) {
                return found;
            }
        }
        return nullptr;
    };
    if (name.find('/') == std::string_view::npos) {
        GameObject* found = findIn(findIn, active_->roots_);
        return found != nullptr ? found : findIn(findIn, persistent_->roots_);
    }
    // A leading slash is optional: "/Menu/Title" and "Menu/Title" both split into top "Menu" and
    // rest "Title".
    if (name.front() == '/') {
        name.remove_prefix(1);
    }
    const std::size_t slash = name.find('/');
    const std::string_view top = name.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        for (const auto& root : scene->roots_) {
            if (root->name != top) {
                continue;
            }
            Transform* found = root->transform().Find(rest);
            // Transform::Find also returns inactive objects, so the result is checked here. If it
            // fails, the search goes on to the next root of the same name.
            if (found != nullptr && found->gameObject().activeInHierarchy() &&
                !GoingAway(found->gameObject())) {
                return &found->gameObject();
            }
        }
    }
    return nullptr;
}

// Works for top-level objects only, as a child's scene_ is null. Ownership moves from one root
// list to the other and the object itself stays at its address, so pointers to it remain good.
void World::MakePersistent(GameObject& object) {
    if (object.scene_ == nullptr || object.scene_ == persistent_.get()) {
        return;
    }
    auto& roots = object.scene_->roots_;
    auto at = std::find_if(roots.begin(), roots.end(),
                           [&](const auto& root) { return root.get() == &object; });
    if (at == roots.end()) {
        return;
    }
    std::unique_ptr<GameObject> moved = std::move(*at);
    roots.erase(at);
    object.scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(moved));
}

void World::RequestDestroy(GameObject& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        // The due time is in game time: a delay of 2 requested at time 10 falls due at 12. The
        // object is not flagged until then, so it can still be found and updated.
        delayed_.push_back({&object, Time::timeAsDouble() + delaySeconds});
        return;
    }
    // The flag keeps an object from being queued twice, however many requests are made in a frame.
    if (!object.destroyRequested_) {
        object.destroyRequested_ = true;
        destroyNow_.emplace_back(&object);
    }
}

void World::ProcessDestruction() {
    const double now = Time::timeAsDouble();
    std::vector<GameObject*> due;
    std::erase_if(delayed_, [&](const DelayedDestroy& entry) {
        GameObject* object = entry.object.get();
        if (object == nullptr) {
            return true;
        }
        // With the slack, an entry due at 12 is taken when the clock reads 11.9999995.
        if (now + TimeSlack >= entry.due) {
            due.push_back(object);
            return true;
        }
        return false;
    });
    for (GameObject* object : due) {
        RequestDestroy(*object, 0.0f);
    }
    // OnDestroy may destroy more objects; they go in the same frame.
    while (!destroyNow_.empty()) {
        // The queue is swapped out because OnDestroy may push onto it while the batch is walked.
        // An entry reads null when its object already went with an ancestor earlier on.
        std::vector<ObjectRef<GameObject>> batch;
        batch.swap(destroyNow_);
        for (const auto& entry : batch) {
            if (GameObject* object = entry.get()) {
                RemoveObject(*object);
            }
        }
    }
}

void World::RemoveObject(GameObject& object) {
    // OnDestroy runs while the object is still linked into its tree. The sibling list is looked up
    // afterwards, as that code may have moved the object or changed the list.
    CallOnDestroy(object);
    auto* siblings = SiblingsOf(object);
    if (siblings == nullptr) {
        return;
    }
    auto at = std::find_if(siblings->begin(), siblings->end(),
                           [&](const auto& sibling) { return sibling.get() == &object; });
    if (at == siblings->end()) {
        return;
    }
    // The local pointer keeps the object alive past its unlinking, so the tokens are cleared
    // before the memory is freed on return.
    std::unique_ptr<GameObject> removed = std::move(*at);
    siblings->erase(at);
    ClearTokens(*removed);
}

void World::DestroyScene(Scene& scene) {
    // The front is taken afresh each round, since OnDestroy can add or remove roots and would
    // upset an iterator.
    while (!scene.roots_.empty()) {
        RemoveObject(*scene.roots_.front());
    }
}

void World::StartAndUpdate() {
    // Behaviours added during this phase are not in the snapshot and wait for the next call.
    snapshot_.clear();
    auto collect = [this](auto& self, GameObject& object) -> void {
        if (!object.activeSelf()) {
            return;
        }
        snapshot_.insert(snapshot_.end(), object.behaviours_.begin(), object.behaviours_.end());
        for (const auto& child : object.transform().children_) {
            self(self, *child);
        }
    };
    for (const Scene* scene : {active_.get(), persistent_.get()}) {
        for (const auto& root : scene->roots_) {
            collect(collect, *root);
        }
    }
    // Nothing is removed before the end of the frame, so the snapshot stays valid throughout.
    for (Behaviour* behaviour : snapshot_) {
        if (!behaviour->started_ && behaviour->enabled &&
            behaviour->gameObject().activeInHierarchy()) {
            // Set before the call, so a Start that throws is not tried again, and the behaviour
            // goes on to receive Update.
            behaviour->started_ = true;
            RunStep("Start", behaviour->gameObject().name, [behaviour] { behaviour->Start(); });
        }
    }
    // A second pass, so every Start of this frame comes before the first Update. The conditions
    // are tested again because a Start or an earlier Update may have disabled a behaviour or its
    // object.
    for (Behaviour* behaviour : snapshot_) {
        if (behaviour->started_ && behaviour->enabled &&
            behaviour->gameObject().activeInHierarchy()) {
            RunStep("Update", behaviour->gameObject().name, [behaviour] { behaviour->Update(); });
        }
    }
}

void World::ScheduleRoutine(Behaviour& owner, std::uint64_t id) {
    routines_.push_back({&owner, id});
}

void World::StepRoutines() {
    StepSchedule(
        routines_, &Behaviour::routines_, [](const auto& slot) { return slot.id; },
        [](Behaviour& owner, auto& slot) {
            const std::string& name = owner.gameObject().name;
            if (slot.stopped) {
                return true;
            }
            bool ready = false;
            // If the readiness check throws, the failure is logged and the routine counts as
            // finished. If it merely answers false, the routine stays scheduled for the next
            // frame.
            bool finished = !RunStep("routine", name, [&] { ready = slot.routine.ready(); });
            if (ready) {
                slot.routine.Resume();
                // The stored exception is rethrown inside RunStep purely to have it logged like
                // any other failing step.
                if (const std::exception_ptr failure = slot.routine.failure()) {
                    RunStep("routine", name, [&] { std::rethrow_exception(failure); });
                }
                // The stopped flag is read after Resume because a routine may stop itself while it
                // runs.
                finished = slot.stopped || slot.routine.done();
            }
            return finished;
        });
}

void World::ScheduleTween(GameObject& target, std::uint64_t id) {
    tweens_.push_back({&target, id});
}

void World::StepTweens() {
    const std::int64_t frame = Time::frameCount();
    StepSchedule(
        tweens_, &GameObject::tweens_, [](const Tween& tween) { return tween.id_; },
        [frame](GameObject& target, Tween& tween) {
            // A tween played in this frame advances by zero, so its time counts from the next
            // frame.
            const double step = tween.startFrame_ == frame ? 0.0 : Time::deltaTime();
            return !tween.Advance(target, step);
        });
}

std::optional<double> World::NextStepIn() const {
    // These need the very next frame, so there is no point in looking for a shorter wait.
    if (!tweens_.empty() || !destroyNow_.empty() || !loads_.empty()) {
        return 0.0;
    }
    std::optional<double> next;
    // Keeps the smallest wait offered; an empty one is ignored, so a routine with no known time
    // does not count.
    const auto sooner = [&next](std::optional<double> in) {
        if (in && (!next || *in < *next)) {
            next = in;
        }
    };
    for (const ScheduledRoutine& scheduled : routines_) {
        const Behaviour* owner = scheduled.owner.get();
        if (owner == nullptr) {
            continue;
        }
        for (const auto& slot : owner->routines_) {
            if (slot->id == scheduled.id && !slot->stopped) {
                sooner(slot->routine.ReadyIn());
            }
        }
    }
    // Due times are in game time and the answer is in real time: 3 seconds left at a time scale of
    // 0.5 gives 6. At scale 0 no delay ever runs out, and the test also avoids dividing by zero.
    if (!delayed_.empty() && Time::timeScale() > 0.0f) {
        for (const DelayedDestroy& entry : delayed_) {
            sooner(std::max(0.0, (entry.due - Time::timeAsDouble()) / Time::timeScale()));
        }
    }
    return next;
}

std::shared_ptr<AsyncOperation::State> World::RequestLoad(std::string name) {
    // The state is shared between the queue, which writes the outcome, and the caller, who can
    // watch it after the queue entry is gone.
    auto state = std::make_shared<AsyncOperation::State>();
    loads_.push_back({std::move(name), state});
    return state;
}

void World::ProcessSceneLoads() {
    std::vector<PendingLoad> pending;
    // Swapping first leaves loads_ free to collect requests made by OnDestroy or Awake during a
    // load, which stay there for the next call.
    pending.swap(loads_);
    for (const PendingLoad& load : pending) {
        load.state->failed = !LoadScene(load.name);
        load.state->done = true;
    }
}

bool World::LoadScene(const std::string& name) {
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        // Building comes before any change to the world, so an exception here leaves the active
        // scene untouched.
        roots = Layout::Build(name);
    } catch (const std::exception& error) {
        Log::Error("cannot load scene " + name + ": " + error.what());
        return false;
    }
    auto scene = std::make_unique<Scene>(name);
    std::vector<GameObject*> built;
    for (auto& root : roots) {
        root->scene_ = scene.get();
        // Plain pointers are noted because ownership passes to the scene on the next line, while
        // AwakeAll still needs the list at the end.
        built.push_back(root.get());
        scene->roots_.push_back(std::move(root));
    }
    // The new scene is active before the old one goes, so whatever OnDestroy makes lands in
    // the new scene.
    std::unique_ptr<Scene> old = std::move(active_);
    active_ = std::move(scene);
    // Objects moved by MakePersistent are no longer among the old scene's roots and so survive.
    // Awake follows this, so new objects wake after the old ones have had OnDestroy.
    DestroyScene(*old);
    Layout::AwakeAll(built);
    return true;
}

}  // namespace Platform

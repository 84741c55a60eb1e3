/*
 * Checks when destroyed objects really go and how often OnDestroy runs. A test asks for
 * destruction, steps the frame loop and then looks at weak references, which turn empty once their
 * target is gone, or at the shared journal of recorded steps. Requests only mark an object; the
 * removal happens at the end of a frame, so nothing may be expected to vanish before Step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

class DestructionTest : public EngineTest {
protected:
    long Count(const std::string& line) const {
        return std::count(journal.begin(), journal.end(), line);
    }
};

TEST_F(DestructionTest, DestroyRemovesTheTreeAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* first = GameObject::Create("First", &parent->transform());
    GameObject* second = GameObject::Create("Second", &parent->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", &first->transform());
    // The recorders are added out of tree order on purpose. The expected journal goes depth first,
    // parent, first, grandchild, second, so the order must come from the hierarchy and not from
    // when a component was added.
    Record(second, "second");
    Record(parent, "parent a");
    Record(grandchild, "grandchild");
    Record(parent, "parent b");
    const ObjectRef<GameObject> parentRef = parent;
    const ObjectRef<Recorder> grandchildRecorder = grandchild->GetComponent<Recorder>();
    // This frame uses up Awake and Start, so that after the clear the journal holds just Update
    // and OnDestroy.
    Step();
    journal.clear();

    GameObject::Destroy(parent);
    // Asked to go: no longer found, but still usable until the frame ends.
    for (const char* name : {"Parent", "Grandchild", "Parent/First/Grandchild"}) {
        EXPECT_EQ(GameObject::Find(name), nullptr) << name;
    }
    EXPECT_EQ(parentRef.get(), parent);
    Step();

    EXPECT_THAT(journal, ElementsAre("parent a Update", "parent b Update", "grandchild Update",
                                     "second Update", "parent a OnDestroy", "parent b OnDestroy",
                                     "grandchild OnDestroy", "second OnDestroy"));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(grandchildRecorder);
    EXPECT_EQ(GameObject::Find("Grandchild"), nullptr);
    EXPECT_EQ(SceneManager::activeScene().rootCount(), 0);
}

TEST_F(DestructionTest, ADelayedDestroyWaitsForItsGameTime) {
    struct Case {
        float delay;
        int lastFrameAlive;
    };
    // At 60 frames a second: 0.01 s has passed at frame 1, 0.05 s exactly at frame 3.
    for (const Case c : {Case{0.01f, 0}, Case{0.05f, 2}, Case{0.5f, 29}}) {
        const ObjectRef<GameObject> object = GameObject::Create("Tile");
        GameObject::Destroy(object.get(), c.delay);
        Step(c.lastFrameAlive);
        EXPECT_TRUE(object) << c.delay << " s: alive after " << c.lastFrameAlive << " frames";
        Step();
        EXPECT_FALSE(object) << c.delay << " s: gone one frame later";
    }
}

TEST_F(DestructionTest, DestroyingTwiceRemovesOnceAndTheEarliestRequestWins) {
    GameObject* object = GameObject::Create("Twice");
    Record(object, "twice");
    const ObjectRef<GameObject> ref = object;
    GameObject::Destroy(object, 1.0f);
    // The shorter delay wins over the 1 s asked for before. One frame is 0.0167 s, so the object
    // is still there after the first Step. Destroying null does nothing.
    GameObject::Destroy(object, 0.02f);
    GameObject::Destroy(nullptr);
    Step();
    EXPECT_TRUE(ref);
    GameObject::Destroy(object);
    GameObject::Destroy(object);
    Step();
    EXPECT_FALSE(ref);
    // Runs well past the first request's 1 s, which is 60 frames, to show that a request left over
    // for a removed object does not fire again.
    Step(70);
    EXPECT_EQ(Count("twice OnDestroy"), 1);
}

TEST_F(DestructionTest, DestroyingAParentAndItsChildInOneFrameRunsEachOnDestroyOnce) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    Record(parent, "parent");
    Record(child, "child");
    // The child is asked for first and is also part of the parent's tree, so it is due for removal
    // by two routes.
    GameObject::Destroy(child);
    GameObject::Destroy(parent);
    Step();
    EXPECT_EQ(Count("parent OnDestroy"), 1);
    EXPECT_EQ(Count("child OnDestroy"), 1);
}

TEST_F(DestructionTest, ObjectsDestroyedFromOnDestroyGoInTheSameFrame) {
    class Owner : public Behaviour {
    public:
        GameObject* background = nullptr;
        // Runs while the frame is already removing objects, so this request arrives in the middle
        // of that work and must still be served before the frame ends.
        void OnDestroy() override { GameObject::Destroy(background); }
    };
    GameObject* popup = GameObject::Create("Popup");
    const ObjectRef<GameObject> background = GameObject::Create("PopupBackground");
    popup->AddComponent<Owner>()->background = background.get();
    GameObject::Destroy(popup);
    Step();
    EXPECT_FALSE(background);
}

}  // namespace
}  // namespace Platform::Testing

/*
 * Checks how scene loads replace objects, and in which order. Layouts held in memory describe
 * three small scenes, each with one root object whose recorder writes its lifecycle steps into the
 * test's journal. A load request is only queued; the swap happens at the end of the next Step, so
 * tests look at the state both before and after that call. The remaining tests cover objects that
 * outlive a load, loads that fail, and code that is running while its scene goes away.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/ComponentRegistry.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

// Recorders are made by type name from a layout, so a test cannot hand them its journal. SetUp
// points this at the current test's journal and has to do so before a scene is loaded.
std::vector<std::string>* g_journal = nullptr;

// Made by layouts; notes its steps in the test's journal under its object's name.
class SceneRecorder : public Behaviour {
public:
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) { g_journal->push_back(gameObject().name + " " + step); }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        g_journal = &journal;
        // The name must match the type in the layout text below, since that is how the loader
        // finds what to create.
        ComponentRegistry::Register<SceneRecorder>("SceneRecorder");
        // The root object is called after its scene, so the layout Home yields HomeRoot and its
        // journal lines begin with that name.
        for (const char* name : {"Home", "LevelScene", "GameScene"}) {
            layouts.texts[name] = std::string(R"({"objects": [{"name": ")") + name +
                                  R"(Root", "components": [{"type": "SceneRecorder"}]}]})";
        }
    }

    InMemoryLayouts layouts;
};

TEST_F(SceneTest, ALoadReplacesTheSceneAtTheEndOfTheFrame) {
    SceneManager::LoadScene("Home");
    EXPECT_EQ(SceneManager::activeScene().name(), "");
    Step();
    EXPECT_EQ(SceneManager::activeScene().name(), "Home");
    // One more frame lets HomeRoot run its Start, so that after the clear the journal holds only
    // what the second load causes.
    Step();

    journal.clear();
    SceneManager::LoadScene("LevelScene");
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr) << "the old scene lasts out the frame";
    Step();
    // The old scene is torn down before the new one wakes. Start is missing here because it waits
    // for the following frame.
    EXPECT_THAT(journal, ElementsAre("HomeRoot OnDestroy", "LevelSceneRoot Awake"));
    EXPECT_EQ(SceneManager::activeScene().name(), "LevelScene");
    EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
    Step();
    EXPECT_THAT(journal,
                ElementsAre("HomeRoot OnDestroy", "LevelSceneRoot Awake", "LevelSceneRoot Start"));
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndKeepWorking) {
    GameObject* audio = GameObject::Create("TesselAudioManager");
    GameObject* music = GameObject::Create("Music", &audio->transform());
    Record(audio, "audio");
    // Music is a child, and keeping it alone would tear it from its parent. The mark therefore
    // applies to its root, so both objects move to the persistent scene and Find still reaches
    // them there.
    GameObject::DontDestroyOnLoad(music);  // keeps the whole top-level object
    GameObject::Create("Scratch");
    SceneManager::LoadScene("GameScene");
    Step();
    SceneManager::LoadScene("LevelScene");
    Step();

    EXPECT_EQ(GameObject::Find("TesselAudioManager"), audio);
    EXPECT_EQ(GameObject::Find("TesselAudioManager/Music"), music);
    EXPECT_EQ(GameObject::Find("Scratch"), nullptr);
    EXPECT_EQ(audio->scene()->name(), SceneManager::PersistentSceneName);
    // One update for each of the two frames: the loads neither paused the kept object nor
    // destroyed it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "audio Update"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "audio OnDestroy"), 0);
}

TEST_F(SceneTest, AnUnknownSceneLeavesTheCurrentOneAndTheOperationEndsFailed) {
    SceneManager::LoadScene("Home");
    Step();
    LogCapture log(LogLevel::Error);
    Log::SetQuiet(true);
    const AsyncOperation operation = SceneManager::LoadSceneAsync("<Insert scene name>");
    // Even a scene that does not exist fails only when the queued load is carried out, so the
    // caller gets an unfinished operation first.
    EXPECT_FALSE(operation.isDone());
    Step();
    Log::SetQuiet(false);
    EXPECT_TRUE(operation.isDone());
    EXPECT_TRUE(operation.failed());
    // The failure leaves Home in place with its objects, so a mistyped name does not end in an
    // empty scene.
    EXPECT_EQ(SceneManager::activeScene().name(), "Home");
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
    EXPECT_THAT(log.Lines(), ElementsAre("cannot load scene <Insert scene name>: layout "
                                         "\"<Insert scene name>\" not found"));
}

// The transition: a routine on its own object polls the load and ends with the old scene.
TEST_F(SceneTest, ATransitionRoutineWaitsForTheLoadAndGoesWithTheOldScene) {
    SceneManager::LoadScene("Home");
    Step();
    GameObject* transition = GameObject::Create("Transition");
    // The reference is checked after the object is gone, when the plain pointer may no longer be
    // used.
    const ObjectRef<GameObject> ref = transition;
    int polls = 0;
    transition->AddComponent<Behaviour>()->StartCoroutine([](int& polls) -> Routine {
        const AsyncOperation operation = SceneManager::LoadSceneAsync("GameScene");
        while (!operation.isDone()) {
            ++polls;
            co_await NextFrame{};
        }
        // Code after the wait is not reached here: the routine's object belongs to the old scene
        // and goes with it. If the routine were resumed after the load, the count would be 3.
        ++polls;
    }(polls));
    Step(3);
    // Once when started and once in the frame of the load; the load then removed its object.
    EXPECT_EQ(polls, 2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(SceneManager::activeScene().name(), "GameScene");
}

TEST_F(SceneTest, SeveralLoadsInOneFrameRunInOrder) {
    SceneManager::LoadScene("LevelScene");
    SceneManager::LoadScene("GameScene");
    Step();
    // Each queued load is carried out in full, so LevelScene wakes and is destroyed within the
    // same frame. It never gets to Start, which would need another frame.
    EXPECT_THAT(journal, ElementsAre("LevelSceneRoot Awake", "LevelSceneRoot OnDestroy",
                                     "GameSceneRoot Awake"));
    EXPECT_EQ(SceneManager::activeScene().name(), "GameScene");
}

TEST_F(SceneTest, ObjectsMadeWhileTheOldSceneGoesJoinTheNewOne) {
    class Leaver : public Behaviour {
    public:
        // Runs in the middle of the swap, when the old scene is already being taken down. An
        // object put into that scene would be lost, so it has to join the scene that comes next.
        void OnDestroy() override { GameObject::Create("Farewell"); }
    };
    GameObject::Create("Old")->AddComponent<Leaver>();
    SceneManager::LoadScene("GameScene");
    Step();
    GameObject* farewell = GameObject::Find("Farewell");
    ASSERT_NE(farewell, nullptr);
    EXPECT_EQ(farewell->scene(), &SceneManager::activeScene());
}

}  // namespace
}  // namespace Platform::Testing

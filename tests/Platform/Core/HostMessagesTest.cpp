#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "EngineFixture.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/HostMessages.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

class HostMessagesTest : public EngineTest {};

TEST_F(HostMessagesTest, OnlyRegisteredHandlersOfTheNamedObjectHearAMessage) {
    GameObject* receiver = GameObject::Create("GameDataObject");
    Behaviour* listening = receiver->AddComponent<Behaviour>();
    receiver->AddComponent<Behaviour>();  // registers nothing
    Behaviour* alsoListening = receiver->AddComponent<Behaviour>();
    Behaviour* elsewhere = GameObject::Create("GameExchange")->AddComponent<Behaviour>();
    listening->RegisterMessage("onReward", [this](const std::string& argument) {
        journal.push_back("first onReward " + argument);
    });
    listening->RegisterMessage("adsClose",
                               [this](const std::string&) { journal.push_back("first adsClose"); });
    alsoListening->RegisterMessage("onReward", [this](const std::string& argument) {
        journal.push_back("third onReward " + argument);
    });
    elsewhere->RegisterMessage(
        "onReward", [this](const std::string&) { journal.push_back("exchange onReward"); });

    // Captures from Debug up, so the notes about dropped messages are seen at whatever level they
    // are logged.
    LogCapture log(LogLevel::Debug);
    HostMessages::Post("GameDataObject", "onReward", "1");
    HostMessages::Post("GameDataObject", "onVideoStart", "");
    HostMessages::Post("Nobody", "adsClose", "");
    EXPECT_TRUE(journal.empty()) << "delivered only on the frame loop";
    Step();

    // Both handlers on the object hear it, in component order; the one on the other object,
    // registered under the same name, does not.
    EXPECT_THAT(journal, ElementsAre("first onReward 1", "third onReward 1"));
    EXPECT_TRUE(
        log.Contains("host message onVideoStart dropped: GameDataObject has no handler for it"));
    EXPECT_TRUE(log.Contains("host message adsClose dropped: no object Nobody"));
}

TEST_F(HostMessagesTest, MessagesPostedFromOtherThreadsAllArrive) {
    // A plain int is enough, as the handler runs on the thread that calls Step and not on the
    // posting ones.
    int received = 0;
    GameObject::Create("GameAcceptObj")
        ->AddComponent<Behaviour>()
        ->RegisterMessage("onReward", [&received](const std::string&) { ++received; });
    std::vector<std::thread> hosts;
    for (int t = 0; t < 4; ++t) {
        hosts.emplace_back([] {
            for (int i = 0; i < 250; ++i) {
                HostMessages::Post("GameAcceptObj", "onReward", std::to_string(i));
            }
        });
    }
    // All posts must be finished before the single Step, which then has to deliver all 4 * 250 =
    // 1000 messages in one frame.
    for (std::thread& host : hosts) {
        host.join();
    }
    Step();
    EXPECT_EQ(received, 1000);
}

// A host's thread is not the game's to join: an ad or a post may report while the process is
// already ending, after the statics of the game have been destroyed. An exit handler set before
// the queue was first used runs after that point, as such a thread would.
TEST(HostMessagesAtExit, AMessagePostedWhileTheProcessEndsDoesNoHarm) {
    EXPECT_EXIT(
        {
            std::atexit([] { HostMessages::Post("GameExchange", "adsClose", ""); });
            HostMessages::Post("GameExchange", "onReward", "");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Platform::Testing

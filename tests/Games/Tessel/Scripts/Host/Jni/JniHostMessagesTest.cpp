/*
 * Messages sent by the Java host are followed to named objects in the frame loop. A listening
 * object records what it is handed, in order, while the test steps frames until enough has
 * arrived. An ad for an object that does not exist and a message naming no receiver are mixed in,
 * and neither may disturb the real one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JniTestHost.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"

namespace TesselGame::Testing {
namespace {

using ::testing::ElementsAre;

// A receiver that notes each ad message it is handed on the frame loop.
class HostMessagesOverJni : public JniHostTest {
protected:
    void Listen(const std::string& receiver) {
        Platform::Behaviour* behaviour =
            Platform::GameObject::Create(receiver)->AddComponent<Platform::Behaviour>();
        for (const char* method : {"onReward", "interstitialAdShow", "adsClose"}) {
            // The receiver's name is copied into the handler because it outlives this call; the
            // method pointer refers to a string literal, so it stays valid too.
            behaviour->RegisterMessage(method, [this, receiver, method](const std::string&) {
                heard.push_back(receiver + " " + method);
            });
        }
    }
    // Steps frames until the receiver has heard count messages; false after ten seconds.
    bool StepUntilHeard(std::size_t count) {
        return WaitUntil([&] {
            loop.Step(Platform::FrameLoop::DefaultStep);
            return heard.size() >= count;
        });
    }

    std::vector<std::string> heard;
    Platform::FrameLoop loop;
};

TEST_F(HostMessagesOverJni, AnInterstitialReportsToItsReceiverAndStrayMessagesAreDropped) {
    Listen("GameDataObject");
    Platform::LogCapture log;
    host->Call("sendMessageWithoutReceiver", {});
    BridgeObjc::Instance().Call("showInterstitialAds",
                                {std::string("GameDataObject"), std::string("")});
    BridgeObjc::Instance().Call("showInterstitialAds", {std::string("Nobody"), std::string("")});

    ASSERT_TRUE(StepUntilHeard(2));
    // Reaching two messages does not show that there is no third, so a few more frames give a late
    // or misdirected one the chance to appear.
    loop.Run(3);
    EXPECT_THAT(heard, ElementsAre("GameDataObject interstitialAdShow", "GameDataObject adsClose"));
    EXPECT_TRUE(log.Contains("a host message without a receiver or a method is dropped"));
}

}  // namespace
}  // namespace TesselGame::Testing

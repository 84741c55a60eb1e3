#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"
#include "Games/Tessel/Scripts/Host/Jni/JniError.h"
#include "JniTestHost.h"
#include "Platform/Base/Log.h"

namespace TesselGame::Testing {
namespace {

using Platform::LogCapture;
using ::testing::HasSubstr;

TEST_F(JniHostTest, CallsHostMethodsByNameWithEachKindOfArgument) {
    EXPECT_EQ(BridgeObjc::Instance().Call<std::string>("appConfig"), "30#60");
    EXPECT_EQ(BridgeObjc::Instance().Call<std::string>("currentDeviceLanguage"), "en");
    // The C++ argument picks the Java signature: an int here, a String in the calls below. The
    // template argument of Call picks the return type, void when it is left out.
    BridgeObjc::Instance().Call("showBannerAds", {1});
    BridgeObjc::Instance().Call("removeBannerAds");
    BridgeObjc::Instance().Call("loadWebview",
                                {std::string("https://example.org/mobiles.40,用户协议")});
    BridgeObjc::Instance().Call("showRewardAds",
                                {std::string("GameExchange"), std::string("GamePropBomb")});

    EXPECT_TRUE(JournalHas("showRewardAds GameExchange GamePropBomb"));
    // Six calls give five lines, as currentDeviceLanguage leaves none in the journal.
    EXPECT_EQ(Journal(),
              "appConfig\nshowBannerAds 1\nremoveBannerAds\n"
              "loadWebview https://example.org/mobiles.40,用户协议\n"
              "showRewardAds GameExchange GamePropBomb");
}

TEST_F(JniHostTest, AFailedCallIsACppErrorAndTheBridgeKeepsWorking) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // A method is looked up by name together with its signature, so a wrong argument or return
    // type reads as a missing method: a string passed to showBannerAds searches for
    // (Ljava/lang/String;)V and finds nothing.
    const Case cases[] = {
        {"a method the host lacks", [] { BridgeObjc::Instance().Call("showSplashAds"); },
         "the host has no method showSplashAds()V"},
        {"arguments of the wrong kind",
         [] { BridgeObjc::Instance().Call("showBannerAds", {std::string("1")}); },
         "the host has no method showBannerAds(Ljava/lang/String;)V"},
        {"a void method asked for text",
         [] { BridgeObjc::Instance().Call<std::string>("vibrate"); },
         "the host has no method vibrate()Ljava/lang/String;"},
        {"a Java exception",
         [] { BridgeObjc::Instance().Call("loadWebview", {std::string("file:///etc,x")}); },
         "host method loadWebview failed: java.lang.IllegalArgumentException: not a web page: "
         "file:///etc,x"},
        {"no callback proxy",
         [] {
             // The pointer is null but still typed, so the call matches marsHttpPost and fails on
             // the missing callback, not on the signature.
             BridgeObjc::Instance().Call(
                 "marsHttpPost",
                 {std::string("adstatus"), HostFields{}, std::shared_ptr<HttpCallBackInterface>()});
         },
         "host method marsHttpPost was given no callback proxy"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << " did not fail";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.what;
        }
        // A Java exception left pending would spoil the next JNI call, so an ordinary call after
        // each failure shows that it was cleared.
        EXPECT_EQ(BridgeObjc::Instance().Call<std::string>("appConfig"), "30#60")
            << "after " << c.what;
    }
    // The two kinds of failure differ in type: a method that cannot be found is an
    // invalid_argument, while an exception thrown by the Java side is a JniError.
    EXPECT_THROW(BridgeObjc::Instance().Call("showSplashAds"), std::invalid_argument);
    EXPECT_THROW(BridgeObjc::Instance().Call("loadWebview", {std::string("ftp://x,y")}), JniError);
}

// What a post's callback saw, written on the host's thread and read on the test's.
struct Outcome {
    std::mutex mutex;
    bool done = false;
    std::string text;
    int statusCode = 0;
    std::thread::id thread;

    // The callbacks hold a bare pointer to this Outcome, so it must outlive the post; tests wait
    // for the reply before leaving their scope. A success is noted with code 0, a failure with the
    // code it was given.
    std::shared_ptr<HttpCallBackInterface> Callback() {
        auto callback = std::make_shared<HttpCallBackInterface>();
        callback->successCallBack = [this](const std::string& result) { Note(result, 0); };
        callback->failureCallBack = [this](int code, const std::string& error) {
            Note(error, code);
        };
        return callback;
    }
    void Note(const std::string& value, int code) {
        // All fields are written under one lock together with done. Once Wait has seen done under
        // the same lock, the test may read the others without locking.
        std::lock_guard lock(mutex);
        text = value;
        statusCode = code;
        thread = std::this_thread::get_id();
        done = true;
    }
    bool Wait() {
        return WaitUntil([this] {
            // Locked only for the check, not while WaitUntil sleeps, or Note could be kept from
            // writing.
            std::lock_guard lock(mutex);
            return done;
        });
    }
};

TEST_F(JniHostTest, APostHandsTheFieldsAsAJavaMapAndTheReplyArrivesOnAHostThread) {
    const std::string reply = R"({"response":{"showads":1,"msg":"好"}})";
    host->Call("reply", {std::string("adstatus"), reply});
    LogCapture log;
    Outcome outcome;
    BridgeObjc::Instance().Call("marsHttpPost", {std::string("adstatus"),
                                                 HostFields{{"apptoken", "token-1"},
                                                            {"openid", "openid-1"},
                                                            {"adstype", "1"},
                                                            {"adsIndex", "csj"}},
                                                 outcome.Callback()});

    ASSERT_TRUE(outcome.Wait());
    EXPECT_EQ(outcome.text, reply);
    EXPECT_NE(outcome.thread, std::this_thread::get_id());
    // Checked without a further wait, so the line has to be logged before the success callback
    // runs.
    EXPECT_TRUE(log.Contains("Received resul from Android: " + reply));
    // The journal prints the map sorted by key, adsIndex first, whatever order the fields were
    // given in.
    EXPECT_THAT(Journal(),
                HasSubstr("marsHttpPost adstatus "
                          "{adsIndex=csj, adstype=1, apptoken=token-1, openid=openid-1}"));
}

TEST_F(JniHostTest, AnEmptyDictionaryIsAnEmptyMapAndAFailedPostReachesTheFailureAction) {
    LogCapture log;
    Outcome outcome;
    // No reply was scripted for userbehavior, which makes the host answer with 404 and the failure
    // callback run.
    BridgeObjc::Instance().Call("marsHttpPost",
                                {std::string("userbehavior"), HostFields{}, outcome.Callback()});

    ASSERT_TRUE(outcome.Wait());
    EXPECT_EQ(outcome.statusCode, 404);
    EXPECT_EQ(outcome.text, "no server answer for userbehavior");
    EXPECT_TRUE(log.Contains("Received resul from Android err: no server answer for userbehavior"));
    EXPECT_THAT(Journal(), HasSubstr("marsHttpPost userbehavior {}"));
}

TEST_F(JniHostTest, ACallbackThatFailsOrIsCalledAgainIsOnlyLogged) {
    host->Call("reply", {std::string("adstatus"), std::string("{}")});
    auto callback = std::make_shared<HttpCallBackInterface>();
    // Raised on the host's thread and read on the test's, hence atomic.
    std::atomic<int> calls = 0;
    callback->successCallBack = [&calls](const std::string&) {
        ++calls;
        throw std::runtime_error("the reply is no good");
    };
    LogCapture log;
    BridgeObjc::Instance().Call("marsHttpPost", {std::string("adstatus"), HostFields{}, callback});
    // This line shows that the C++ exception did not cross into Java: the callback came back to
    // the host normally. It also makes sure the first call is over before the second begins.
    ASSERT_TRUE(JournalHas("callback returned"));

    host->Call("callLastCallbackAgain", {});
    EXPECT_TRUE(JournalHas("second callback returned"));
    // The second call must stop before the success function: a callback is used up by its first
    // answer, even when handling that answer failed.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("onSuccess of a server post failed: the reply is no good"));
    EXPECT_TRUE(log.Contains(
        "the host called onSuccess of a server post's callback that is no longer waiting"));
}

TEST_F(JniHostTest, TheGamesOwnThreadsReachTheHostToo) {
    // Sized up front so that each thread writes only its own element; nothing is resized while
    // they run, so no lock is needed.
    std::vector<std::string> answers(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The index is copied, since the loop changes it while the threads run. Eight threads with
        // 50 calls each make 400 calls, all from threads that the VM did not create.
        threads.emplace_back([&answers, i] {
            for (int call = 0; call < 50; ++call) {
                answers[i] = BridgeObjc::Instance().Call<std::string>("appToken");
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(answers, std::vector<std::string>(answers.size(), "token-1"));
}

TEST_F(JniHostTest, TheClipboardIsReachedThroughTheActivityOfThatMoment) {
    const std::string text = "用户id:玩家🐼";
    // From here there are two activities. Setting the clipboard goes to the one installed now,
    // while Call stays with the activity its JniHost found when it was made, so the new host reads
    // the text and the old one reads an empty clipboard.
    RunTestActivity("install");  // a new activity after the host was made
    host->SetClipboardText(text);
    const auto freshHost = std::make_shared<JniHost>(TestVm());
    EXPECT_EQ(freshHost->Call<std::string>("clipboardText", {}), text);
    EXPECT_EQ(host->Call<std::string>("clipboardText", {}), "") << "the first activity's";

    RunTestActivity("uninstall");
    // With no activity installed, both steps that look up the current one fail: setting the
    // clipboard and constructing a host.
    EXPECT_THROW(host->SetClipboardText(text), JniError);
    EXPECT_THROW(JniHost{TestVm()}, JniError) << "no activity to keep";
}

TEST_F(JniHostTest, TextsKeepEveryCharacterBothWays) {
    const std::string texts[] = {"", "plain", "用户id:", "🐼🎉 ok", std::string("a\0b", 3)};
    for (const std::string& text : texts) {
        host->SetClipboardText(text);
        EXPECT_EQ(host->Call<std::string>("clipboardText", {}), text);
    }
    // What is no character comes back as U+FFFD for each byte, never as a lone surrogate.
    const std::string replaced = "\xEF\xBF\xBD";
    const struct {
        std::string sent;
        std::string back;
    } broken[] = {
        {"broken \xff end", "broken " + replaced + " end"},
        {"\xf4\x90\x80\x80", replaced + replaced + replaced + replaced},  // past U+10FFFF
        {"\xed\xa0\x80", replaced + replaced + replaced},                 // a surrogate
        {"\xc0\xaf", replaced + replaced},                                // an overlong "/"
    };
    for (const auto& c : broken) {
        host->SetClipboardText(c.sent);
        EXPECT_EQ(host->Call<std::string>("clipboardText", {}), c.back);
    }
}

}  // namespace
}  // namespace TesselGame::Testing

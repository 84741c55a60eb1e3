/*
 * Posts through DesktopHost's "marsHttpPost" call, mostly to a LoopbackServer, and checks what
 * comes back through the callback proxy. Each post is answered on a thread of its own, so Outcome
 * collects the answer under a lock and the test waits on it. The cases cover replies, server
 * errors, time-outs, the size limit, closing the host with a post under way, the answers given
 * without a server, and a handler that throws.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Games/Tessel/DesktopHost/DesktopHost.h"
#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"
#include "Games/Tessel/Scripts/Host/LoopbackServer.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Log.h"

namespace TesselGame::Testing {
namespace {

// What reached a callback proxy, and on which thread.
class Outcome {
public:
    // The callbacks hold a bare pointer to this Outcome, so it must outlive the post: a test waits
    // for the answer or closes the host before the Outcome leaves its scope.
    std::shared_ptr<HttpCallBackInterface> Proxy() {
        auto proxy = std::make_shared<HttpCallBackInterface>();
        // The success action carries no status, so 200 is filled in here.
        proxy->successCallBack = [this](const std::string& result) { Note(200, result, true); };
        proxy->failureCallBack = [this](int status, const std::string& error) {
            Note(status, error, false);
        };
        return proxy;
    }
    // Waits for the answer; false when none came in time.
    bool Wait() {
        std::unique_lock lock(mutex_);
        // The condition is checked before sleeping, so an answer that came before Wait was called
        // is not missed. Ten seconds is far above the time-outs of 0.5 and 0.6 s set below, so a
        // slow machine does not fail the test.
        return answered_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; });
    }

    bool Answered() {
        std::lock_guard lock(mutex_);
        return done_;
    }

    // Read these only after Wait has returned true: they are written under the lock that Wait
    // takes, and reading them earlier would race with the post's thread.
    bool success = false;
    int status = 0;
    std::string text;
    std::thread::id thread;

private:
    void Note(int code, const std::string& value, bool ok) {
        std::lock_guard lock(mutex_);
        success = ok;
        status = code;
        text = value;
        thread = std::this_thread::get_id();
        done_ = true;
        answered_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable answered_;
    bool done_ = false;
};

class DesktopHostPost : public testing::Test {
protected:
    DesktopHostPost() {
        Platform::Log::SetQuiet(true);
        Platform::WritableFolder::SetPath(writable.Path());
    }
    ~DesktopHostPost() override {
        Platform::WritableFolder::Reset();
        Platform::Log::SetQuiet(false);
    }

    // The & and = inside a value and the non-ASCII name would break a form body that was not
    // encoded, so comparing the decoded fields checks the encoding as well.
    static void Post(DesktopHost& host, const std::string& name, Outcome& outcome) {
        host.Call("marsHttpPost",
                  {name, HostFields{{"apptoken", "t&k=1"}, {"openid", "玩家"}, {"adstype", "1"}},
                   outcome.Proxy()});
    }

    Platform::Testing::TemporaryFolder writable;
};

TEST_F(DesktopHostPost, TheReplyReachesTheProxyOnThePostsOwnThread) {
    LoopbackServer server;
    server.SetAnswer("/adstatus", {200, R"({"response": {"showads": 1, "msg": ""}})"});
    DesktopHost host({.server = server.Url()});
    Outcome outcome;
    Post(host, "adstatus", outcome);
    ASSERT_TRUE(outcome.Wait());
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, R"({"response": {"showads": 1, "msg": ""}})");
    // Handlers run off the caller's thread, so one that touches the game's objects must first hand
    // its work to the frame loop.
    EXPECT_NE(outcome.thread, std::this_thread::get_id());
    const auto posts = server.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/adstatus");
    EXPECT_EQ(LoopbackServer::Fields(posts[0].body),
              (std::map<std::string, std::string>{
                  {"apptoken", "t&k=1"}, {"openid", "玩家"}, {"adstype", "1"}}));
}

TEST_F(DesktopHostPost, AServerThatFailsRefusesOrHangsEndsInTheFailureAction) {
    // Optional, so that the server can be taken down halfway through the test.
    std::optional<LoopbackServer> server;
    server.emplace();
    server->SetAnswer("/adstatus", {500, "Internal Server Error"});
    // The third value makes the server hold its answer back, so only the client's time-out can end
    // this post.
    server->SetAnswer("/userbehavior", {200, "", true});
    DesktopHost failing({.server = server->Url(), .serverTimeoutSeconds = 0.5});
    Outcome error;
    Post(failing, "adstatus", error);
    Outcome hung;
    Post(failing, "userbehavior", hung);
    Outcome missing;
    // No answer was set for this path, so the server itself replies 404.
    Post(failing, "nosuchpage", missing);
    ASSERT_TRUE(error.Wait());
    EXPECT_FALSE(error.success);
    EXPECT_EQ(error.status, 500);
    EXPECT_EQ(error.text, "Internal Server Error");
    ASSERT_TRUE(missing.Wait());
    EXPECT_EQ(missing.status, 404);
    ASSERT_TRUE(hung.Wait()) << "the time-out did not end the post";
    EXPECT_FALSE(hung.success);
    // Status 0 means that no complete HTTP answer arrived; the text then carries the reason. A
    // server's own error keeps its status, like the 500 above.
    EXPECT_EQ(hung.status, 0);
    EXPECT_FALSE(hung.text.empty());

    // Copied before the server goes, to post to a port where nobody listens any more.
    const std::string gone = server->Url();
    server.reset();
    DesktopHost refused({.server = gone, .serverTimeoutSeconds = 0.5});
    Outcome nobody;
    Post(refused, "adstatus", nobody);
    ASSERT_TRUE(nobody.Wait());
    EXPECT_FALSE(nobody.success);
    EXPECT_EQ(nobody.status, 0);
}

TEST_F(DesktopHostPost, APostEndsWithinItsTimeOutHoweverSlowlyTheServerSends) {
    LoopbackServer server;
    // The fourth value makes the server send its reply a byte now and then. A time-out that
    // started afresh with each byte would never fire; the limit has to cover the whole reply.
    server.SetAnswer("/adstatus", {200, "", false, true});
    DesktopHost host({.server = server.Url(), .serverTimeoutSeconds = 0.6});
    Outcome slow;
    Post(host, "adstatus", slow);
    ASSERT_TRUE(slow.Wait()) << "a byte now and then kept the post open";
    EXPECT_FALSE(slow.success);
    EXPECT_EQ(slow.status, 0);
    EXPECT_EQ(slow.text, "no whole reply within 0.6 s");
}

TEST_F(DesktopHostPost, AReplyLongerThanTheLimitFailsWithItsReason) {
    LoopbackServer server;
    // 64 * 1024 = 65536 bytes is the longest reply accepted; one byte more must fail, with status
    // 0 although the server said 200.
    const std::string longest(64 * 1024, 'x');
    server.SetAnswer("/adstatus", {200, longest});
    server.SetAnswer("/userbehavior", {200, longest + "x"});
    DesktopHost host({.server = server.Url()});
    Outcome fits;
    Post(host, "adstatus", fits);
    Outcome tooLong;
    Post(host, "userbehavior", tooLong);
    ASSERT_TRUE(fits.Wait());
    EXPECT_TRUE(fits.success);
    EXPECT_EQ(fits.text.size(), longest.size());
    ASSERT_TRUE(tooLong.Wait());
    EXPECT_FALSE(tooLong.success);
    EXPECT_EQ(tooLong.status, 0);
    EXPECT_EQ(tooLong.text, "the reply is longer than 65536 bytes");
}

TEST_F(DesktopHostPost, ClosingAbandonsThePostsUnderWayAndDropsTheirReplies) {
    std::optional<LoopbackServer> server;
    server.emplace();
    server->SetAnswer("/adstatus", {200, R"({"response": {"showads": 1, "msg": ""}})", true});
    DesktopHost host({.server = server->Url()});
    Outcome dropped;
    Post(host, "adstatus", dropped);
    // Close must meet a post that has already reached the server; closing earlier would not show
    // that a waiting post is abandoned.
    while (server->Posts().empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    host.Close();
    // Checked straight after Close, with the server still holding its answer: Close itself has to
    // end the post, not leave it to the time-out.
    EXPECT_FALSE(host.Busy()) << "a post was still waiting for the server";
    server.reset();  // the server answers now, to no one
    Outcome late;
    Post(host, "adstatus", late);
    EXPECT_FALSE(host.Busy()) << "a closed host posted";
    // Answered looks without waiting, since no answer is expected and Wait would take its full ten
    // seconds.
    EXPECT_FALSE(dropped.Answered());
    EXPECT_FALSE(late.Answered());
}

TEST_F(DesktopHostPost, WithoutAServerTheLocalPolicyAnswersAsTheServerWould) {
    // No server address is set, so the host answers from LocalReply, still on another thread, and
    // refuses an unknown page with 404 as a server would.
    DesktopHost host(DesktopHostSettings{});
    Outcome adstatus;
    Post(host, "adstatus", adstatus);
    ASSERT_TRUE(adstatus.Wait());
    EXPECT_TRUE(adstatus.success);
    EXPECT_EQ(adstatus.text, *DesktopHost::LocalReply("adstatus"));
    EXPECT_NE(adstatus.thread, std::this_thread::get_id());
    Outcome unknown;
    Post(host, "deleteaccount", unknown);
    ASSERT_TRUE(unknown.Wait());
    EXPECT_FALSE(unknown.success);
    EXPECT_EQ(unknown.status, 404);
}

TEST_F(DesktopHostPost, AFailingReplyHandlerIsLoggedAndThePostEnds) {
    DesktopHost host(DesktopHostSettings{});
    Platform::LogCapture log;
    auto proxy = std::make_shared<HttpCallBackInterface>();
    // An exception that left the post's thread would end the whole process, so the host has to
    // catch it, log it and still count the post as finished.
    proxy->successCallBack = [](const std::string&) { throw std::runtime_error("handler broke"); };
    host.Call("marsHttpPost", {std::string("adstatus"), HostFields{}, proxy});
    // No Outcome is attached here, so the test polls Busy, for at most 1000 times 5 ms, about five
    // seconds.
    for (int i = 0; i < 1000 && host.Busy(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(host.Busy());
    EXPECT_TRUE(log.Contains("the reply handler failed: handler broke"));
}

}  // namespace
}  // namespace TesselGame::Testing

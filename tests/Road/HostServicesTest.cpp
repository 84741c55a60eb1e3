// Runs the real program, headless, against a web server of the test's own standing in for the
// maker's server, and reads what it ends on from its scene dump and its preferences file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Games/Tessel/Scripts/Host/LoopbackServer.h"
#include "Road/ProgramRun.h"

namespace {

using Json = nlohmann::json;
using TesselGame::Testing::LoopbackServer;

// Spends both shuffles, opens the exchange with a third press, watches, and dumps the scene
// once the post and the ad are over.
constexpr const char* WatchScript =
    R"(# The opening label of the level takes a little under two seconds.
wait 150
press RefreshBtn/Button
wait 20
press RefreshBtn/Button
wait 20
press RefreshBtn/Button
wait 40
dump exchange.json
press GameExchange/Watch
settle
# A closing popup goes half a second later.
wait 40
dump after.json
)";

// Each test sets the server's answer, runs the program to its end, and only then reads the dumps,
// the stored preferences and the posts the server received. The constructor writes the input
// script into the run's folder, where the program finds it by its bare name.
class HostServices : public TesselGame::Testing::ProgramRun {
protected:
    HostServices() { std::ofstream(folder / "watch.txt") << WatchScript; }

    // This hides the base class's Run, so a test that needs other flags must call ProgramRun::Run
    // by its full name.
    int Run() {
        return ProgramRun::Run(
            "--lang en --scene GameScene --level 1 --ads auto --verbose "
            "--ad-seconds 1 --server " +
            server.Url() + " --input watch.txt");
    }
    // The stored text of a preference, read from the game's own store file.
    std::optional<std::string> Stored(const std::string& key) const {
        sqlite3* db = nullptr;
        const std::string path = (folder / "data" / "preferences.sqlite").string();
        std::optional<std::string> value;
        // Opening read-only never creates the file, so a look at a missing store leaves the folder
        // as it was. A missing store and a missing key both give an empty result.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &select,
                               nullptr);
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) {
                // The text belongs to the statement and is gone after sqlite3_finalize, so it is
                // copied into the string here.
                value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            }
            // The statement must go first: sqlite3_close refuses to close a connection that still
            // has one.
            sqlite3_finalize(select);
        }
        // SQLite usually hands out a handle even when opening fails, so the close stands outside
        // the branch; on null it does nothing.
        sqlite3_close(db);
        return value;
    }
    // The first object whose path ends this way wins, whatever stands above it in the scene. It
    // tells only that the object is in the dump, not whether it is active.
    static std::optional<Json> Object(const Json& dump, const std::string& pathEnd) {
        for (const Json& object : dump["objects"]) {
            if (object["path"].get<std::string>().ends_with(pathEnd)) {
                return object;
            }
        }
        return std::nullopt;
    }
    // "(none)" marks a missing object, while an object without a text gives an empty string, so a
    // failed comparison tells the two apart.
    static std::string Text(const Json& dump, const std::string& pathEnd) {
        const std::optional<Json> object = Object(dump, pathEnd);
        return object ? object->value("text", "") : "(none)";
    }

    // The fixture is built anew for each test, so the posts counted are those of that test's run.
    LoopbackServer server;
};

TEST_F(HostServices, AWatchedAdBringsASpentToolBack) {
    // The answer must be set before Run, which returns only when the program has ended.
    server.SetAnswer("/adstatus", {200, R"({"response": {"showads": 1, "msg": ""}})"});
    ASSERT_EQ(Run(), 0) << Output();
    const Json exchange = Dump("exchange.json");
    // The script has pressed the button twice by then, which spends both shuffles.
    EXPECT_EQ(Text(exchange, "RefreshBtn/CircleBg/Text"), "0") << Output();
    ASSERT_TRUE(Object(exchange, "GameExchange/Watch")) << "no exchange opened\n" << Output();

    const Json after = Dump("after.json");
    // The count goes from 0 in the first dump to 1 here, and the store must agree with the label.
    EXPECT_EQ(Text(after, "RefreshBtn/CircleBg/Text"), "1") << Output();
    EXPECT_FALSE(Object(after, "GameExchange/Watch")) << "the exchange stayed open";
    EXPECT_EQ(Stored("refreshMap"), "1");
    const std::optional<std::string> shown = Stored("Rewardads-show-0");
    ASSERT_TRUE(shown) << Output();
    // Only the form is checked: the value holds nothing but digits.
    EXPECT_EQ(shown->find_first_not_of("0123456789"), std::string::npos) << *shown;
    // The assertion stops the test here if no post came, since the lines below read the first one.
    ASSERT_EQ(server.Posts().size(), 1u);
    const auto fields = LoopbackServer::Fields(server.Posts()[0].body);
    EXPECT_EQ(server.Posts()[0].path, "/adstatus");
    EXPECT_EQ(fields.at("adstype"), "1");
    EXPECT_EQ(fields.at("adsIndex"), "csj");
    EXPECT_FALSE(fields.at("apptoken").empty());
    EXPECT_EQ(Output().find(fields.at("apptoken")), std::string::npos) << "the token was logged";
}

TEST_F(HostServices, AServersRefusalIsShownAsItsMessage) {
    // The refusal also comes with status 200; only showads, 0 instead of 1, tells it from a grant.
    server.SetAnswer("/adstatus",
                     {200, R"({"response": {"showads": 0, "msg": "Ads are resting, try later"}})"});
    ASSERT_EQ(Run(), 0) << Output();
    const Json after = Dump("after.json");
    EXPECT_EQ(Text(after, "Message/Panel/Content/Label"), "Ads are resting, try later") << Output();
    EXPECT_EQ(Text(after, "RefreshBtn/CircleBg/Text"), "0");
    EXPECT_TRUE(Object(after, "GameExchange/Watch")) << "the exchange closed without a reward";
    EXPECT_FALSE(Stored("Rewardads-show-0"));
}

TEST_F(HostServices, AFailingServerLeavesTheGameRunningAndTheCountsAlone) {
    // This body is not JSON, and the log line expected below carries it together with the status.
    server.SetAnswer("/adstatus", {500, "Internal Server Error"});
    ASSERT_EQ(Run(), 0) << Output();
    const Json after = Dump("after.json");
    EXPECT_EQ(Text(after, "RefreshBtn/CircleBg/Text"), "0");
    EXPECT_TRUE(Object(after, "GameExchange/Watch"));
    EXPECT_FALSE(Stored("Rewardads-show-0"));
    EXPECT_NE(Output().find("request fail:Internal Server Error 500"), std::string::npos)
        << Output();
}

// A post still under way when the run ends puts nothing on the terminal: what its reply would log
// goes where the run's log goes, and only a warning or worse reaches the terminal.
TEST_F(HostServices, ALateReplyAtTheEndOfTheRunStaysOffTheTerminal) {
    server.SetAnswer("/userbehavior", {200, R"({"response": {"msg": "player"}})", false, false,
                                       std::chrono::milliseconds(1500)});
    ASSERT_EQ(ProgramRun::Run("--level 1 --seed 1 --autoplay --frames 1000000 --ads auto "
                              "--ad-seconds 1 --server " +
                              server.Url()),
              0)
        << Output();
    ASSERT_EQ(server.Posts().size(), 1u) << Output();
    EXPECT_EQ(Output(), "level 1: win score 1600 stars 3 time 6.8\n");
}

// The player closes the game while the server is still thinking about a Watch: the game ends
// and the reply that comes after is nobody's.
TEST_F(HostServices, ClosingWhileAPostIsUnderWayEndsTheGameAndDropsTheReply) {
    server.SetAnswer("/adstatus", {200, R"({"response": {"showads": 1, "msg": ""}})", false, false,
                                   std::chrono::milliseconds(1500)});
    std::ofstream(folder / "quit.txt") << "wait 150\n"
                                          "press RefreshBtn/Button\nwait 20\n"
                                          "press RefreshBtn/Button\nwait 20\n"
                                          "press RefreshBtn/Button\nwait 40\n"
                                          "press GameExchange/Watch\nwait 5\nquit\n";
    ASSERT_EQ(RunWithin("--lang en --scene GameScene --level 1 --verbose --server " + server.Url() +
                            " --input quit.txt",
                        30),
              0)
        << Output();
    EXPECT_EQ(server.Posts().size(), 1u) << Output();
    EXPECT_EQ(Output().find("Received resul from Android"), std::string::npos) << Output();
}

// Nobody is there to close an ad in a headless run: its ads close by themselves unless --ads
// says otherwise, and a script that asks for them to wait closes them with the keys.
TEST_F(HostServices, AHeadlessRunNeverWaitsForSomeoneToCloseAnAd) {
    ASSERT_EQ(RunWithin("--level 1 --seed 1 --autoplay --frames 1000000 --ad-seconds 1", 120), 0)
        << Output();
    EXPECT_NE(Output().find("level 1: win"), std::string::npos) << Output();

    server.SetAnswer("/userbehavior", {200, R"({"response": {"msg": "player"}})"});
    std::ofstream(folder / "close.txt") << "wait 150\nautoplay\n"
                                           "# The interstitial comes a second after the popup\n"
                                           "wait 150\nkey Escape\nsettle\ndump after.json\n";
    ASSERT_EQ(RunWithin("--level 1 --seed 1 --ads play --ad-seconds 1 --server " + server.Url() +
                            " --input close.txt",
                        120),
              0)
        << Output();
    EXPECT_FALSE(Object(Dump("after.json"), "TestAd/Close")) << "the ad stayed open";
    ASSERT_EQ(server.Posts().size(), 1u) << Output();
    EXPECT_EQ(server.Posts()[0].path, "/userbehavior") << "the closed interstitial was not told";
}

TEST_F(HostServices, AutomaticPlayEndsOnceTheInterstitialAfterTheLevelHasClosed) {
    // The msg in this answer must come back in the program's log, which shows that the reply was
    // read.
    server.SetAnswer("/userbehavior", {200, R"({"response": {"msg": "player"}})"});
    // A fixed deal: a fresh one can end in two pairs that block each other.
    ASSERT_EQ(ProgramRun::Run("--level 1 --seed 1 --autoplay --frames 1000000 --ads auto "
                              "--ad-seconds 1 --verbose --server " +
                              server.Url()),
              0)
        << Output();
    EXPECT_NE(Output().find("level 1: win"), std::string::npos) << Output();
    EXPECT_NE(Output().find("Request nickName from server:player"), std::string::npos) << Output();
    ASSERT_EQ(server.Posts().size(), 1u);
    EXPECT_EQ(server.Posts()[0].path, "/userbehavior");
    EXPECT_EQ(LoopbackServer::Fields(server.Posts()[0].body).at("endshow"), "1");
    EXPECT_TRUE(Stored("Interstitialads-show"));
}

}  // namespace

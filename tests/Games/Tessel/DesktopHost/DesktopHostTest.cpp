/*
 * Calls DesktopHost methods by name and checks their answers, the log, the files left in the
 * writable folder and the screen requests handed out. The locale tests change environment
 * variables through a guard that puts them back. The fixture points the global writable folder at
 * a temporary one, so ids stored by one test do not reach the next. Some tests build a second host
 * on the same folder to act as the next run of that install. Depending on the ads setting, an ad
 * call is answered by a message on the frame loop or becomes a screen request, so those tests run
 * a frame or take the requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Games/Tessel/DesktopHost/DesktopHost.h"
#include "Games/Tessel/Scripts/Host/HttpCallBackInterface.h"
#include "Platform/App/Application.h"
#include "Platform/App/Clipboard.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Random.h"
#include "Platform/Core/Behaviour.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"

namespace TesselGame::Testing {
namespace {

using Locale = std::map<std::string, std::string>;

// Sets the locale variables for a test and puts the old values back.
class ScopedLocale {
public:
    // Handles all three variables, also those not in values, so the locale of the machine running
    // the tests cannot leak in: {"LANG": "zh_CN.UTF-8"} also unsets LC_ALL and LC_MESSAGES. A
    // value given as "" is set to empty, which is not the same as unset. The old text is copied
    // before setenv, because the pointer from getenv may not survive it.
    explicit ScopedLocale(const Locale& values) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            const auto given = values.find(name);
            if (given != values.end()) {
                setenv(name, given->second.c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }
    // A variable that did not exist before is removed again, not left behind as an empty one.
    ~ScopedLocale() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    // Holds an entry for each of the three names; nullopt means the variable was not set, which
    // differs from set to "".
    std::map<std::string, std::optional<std::string>> saved_;
};

// The encoding after the dot and the modifier after the at sign do not count, and the result is in
// lower case. The region survives for CN, TW and HK: "zh_HK.Big5" gives "zh_hk", while
// "zh_SG.UTF-8" gives plain "zh" and "de_DE@euro" gives "de". "C" and the empty string pass
// through without an error.
TEST(DesktopHostLocale, MapsToTheGamesLanguageCodes) {
    const std::map<std::string, std::string> expected = {{"zh_CN.UTF-8", "zh_cn"},
                                                         {"zh_TW", "zh_tw"},
                                                         {"zh_HK.Big5", "zh_hk"},
                                                         {"zh_SG.UTF-8", "zh"},
                                                         {"en_US.UTF-8", "en"},
                                                         {"en_GB", "en"},
                                                         {"de_DE@euro", "de"},
                                                         {"FR", "fr"},
                                                         {"C", "c"},
                                                         {"", ""}};
    for (const auto& [locale, code] : expected) {
        EXPECT_EQ(DesktopHost::LanguageFromLocale(locale), code) << "locale " << locale;
    }
}

// The order of rank is LC_ALL, LC_MESSAGES, LANG. Each block has its own guard, so its variables
// are put back before the next block sets others.
TEST(DesktopHostLocale, MessagesLanguageComesFromTheFirstVariableSet) {
    {
        ScopedLocale locale(
            Locale{{"LC_ALL", "zh_TW.UTF-8"}, {"LC_MESSAGES", "en_US"}, {"LANG", "fr_FR"}});
        EXPECT_EQ(DesktopHost::SystemLocale(), "zh_TW.UTF-8");
    }
    {
        // An empty LC_ALL counts as not set, so the search goes on to LC_MESSAGES.
        ScopedLocale locale(Locale{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US"}, {"LANG", "fr_FR"}});
        EXPECT_EQ(DesktopHost::SystemLocale(), "en_US");
    }
    {
        ScopedLocale locale(Locale{{"LANG", "zh_CN.UTF-8"}});
        EXPECT_EQ(DesktopHost::SystemLocale(), "zh_CN.UTF-8");
    }
}

// Both hosts see the same LANG, so the differing answers can come only from the language setting.
// Without one, the host falls back to the system locale, mapped from "zh_CN.UTF-8" to "zh_cn".
TEST(DesktopHostLocale, TheLanguageSettingOverridesTheSystem) {
    ScopedLocale locale(Locale{{"LANG", "zh_CN.UTF-8"}});
    DesktopHost system(DesktopHostSettings{});
    EXPECT_EQ(system.Call<std::string>("currentDeviceLanguage", {}), "zh_cn");
    DesktopHost chosen(DesktopHostSettings{.language = "en"});
    EXPECT_EQ(chosen.Call<std::string>("currentDeviceLanguage", {}), "en");
}

class DesktopHostTest : public testing::Test {
protected:
    // The folder is a member and so exists before this body runs; the path is set before a test
    // builds its first host.
    DesktopHostTest() {
        Platform::Log::SetQuiet(true);
        Platform::WritableFolder::SetPath(writable.Path());
    }
    // Runs before the member folder is destroyed, so the global path is reset while the folder it
    // names still exists.
    ~DesktopHostTest() override {
        Platform::WritableFolder::Reset();
        Platform::Log::SetQuiet(false);
    }

    // Tests plant damaged files here, and those that switch to folders of their own must set the
    // path back to this one.
    Platform::Testing::TemporaryFolder writable;
};

// A language the game has no texts for is said out loud, not shown silently in English.
TEST(DesktopHostLocale, AnUnknownLangIsWarnedAbout) {
    const Platform::Testing::TemporaryFolder folder;
    folder.Write("data/Layouts/Empty.json", R"({"objects": []})");
    // What counts is whether the mapped code has texts: "en_GB" becomes "en" and passes, "de_DE"
    // becomes "de" and is warned about. A bare "zh" is warned about too, since it names none of
    // the three Chinese variants.
    const struct {
        const char* lang;
        bool warned;
    } cases[] = {{"xx", true},     {"de_DE", true},  {"zh", true},
                 {"en_GB", false}, {"zh_TW", false}, {"zh_cn", false}};
    for (const auto& c : cases) {
        // Each case gets a new application, with the host installed before the arguments are
        // parsed and uninstalled after the run, so no language carries over to the next case.
        Platform::Application app("tessel", "0", "Empty", folder / "data");
        DesktopHost::Install(app);
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(app.ParseArguments({"--lang", c.lang, "--headless", "--frames", "1", "--data-dir",
                                      folder / "saves"},
                                     out, err),
                  std::nullopt);
        // The capture begins after the parsing, so the warning has to come from the run itself to
        // be found.
        Platform::LogCapture log(Platform::LogLevel::Warning);
        // An unknown language is no error: the run still ends with 0.
        EXPECT_EQ(app.Run(), 0) << c.lang;
        DesktopHost::Uninstall();
        // The warning quotes the argument as it was typed, so "de_DE" is expected here and not the
        // mapped "de".
        const std::string warning = std::string("--lang ") + c.lang +
                                    ": the game has no texts in that language and shows English "
                                    "(it knows en, zh_cn, zh_hk and zh_tw)";
        EXPECT_EQ(log.Contains(warning), c.warned) << ::testing::PrintToString(log.Lines());
    }
}

TEST_F(DesktopHostTest, TheTokensComeFromTheInstallAndAreNeverLogged) {
    // Opened before the first host, so that it covers everything both hosts log, from their
    // construction on.
    Platform::LogCapture log;
    // The digits 4711 and 0815 are there to be searched for in the log; looking for them alone
    // also catches a line that prints just the end of a token.
    DesktopHost chosen(
        {.appConfig = "30#60", .appToken = "token-4711", .userOpenid = "openid-0815"});
    EXPECT_EQ(chosen.Call<std::string>("appConfig", {}), "30#60");
    EXPECT_EQ(chosen.Call<std::string>("appToken", {}), "token-4711");
    EXPECT_EQ(chosen.Call<std::string>("userOpenid", {}), "openid-0815");
    // The post carries both values as fields, which gives the host an occasion to log them. Its
    // answer is not looked at.
    auto callback = std::make_shared<HttpCallBackInterface>();
    chosen.Call("marsHttpPost",
                {std::string("adstatus"),
                 HostFields{{"apptoken", "token-4711"}, {"openid", "openid-0815"}}, callback});

    // With no settings, appConfig is empty while the token and the openid are made for the
    // install.
    DesktopHost install(DesktopHostSettings{});
    EXPECT_EQ(install.Call<std::string>("appConfig", {}), "");
    const std::string id = install.Call<std::string>("getUniqueId", {});
    const std::string token = install.Call<std::string>("appToken", {});
    const std::string openid = install.Call<std::string>("userOpenid", {});
    EXPECT_EQ(token.size(), 32u);
    // The openid contains the device id, so a token equal to that id could be read out of the
    // openid.
    EXPECT_NE(token, id);
    EXPECT_NE(openid.find(id), std::string::npos);
    // Another host on the same writable folder must answer the same token, so it belongs to the
    // install and not to the host object.
    EXPECT_EQ(DesktopHost(DesktopHostSettings{}).Call<std::string>("appToken", {}), token)
        << "the same install made another token";
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("4711"), std::string::npos) << line;
        EXPECT_EQ(line.find("0815"), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

// The first host is a temporary, gone at the end of its statement, so the second cannot take the
// id from it. The id is 32 lower-case hex digits; find_first_not_of gives npos when no other
// character occurs.
TEST_F(DesktopHostTest, TheDeviceIdIsMadeOnceAndKept) {
    const std::string id = DesktopHost(DesktopHostSettings{}).Call<std::string>("getUniqueId", {});
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(DesktopHost(DesktopHostSettings{}).Call<std::string>("getUniqueId", {}), id)
        << "a new host of the same folder made another id";
}

// A run with a fixed seed repeats its deals, never its tokens: two installs started alike get
// ids of their own.
TEST_F(DesktopHostTest, TwoInstallsWithTheSameSeedGetIdsOfTheirOwn) {
    std::vector<std::string> ids;
    for (int install = 0; install < 2; ++install) {
        // A new folder makes a new install, and the seed sequence is started again at 7 for each.
        // An id drawn from the seeded generator would therefore come out the same both times.
        Platform::Testing::TemporaryFolder folder;
        Platform::WritableFolder::SetPath(folder.Path());
        Platform::Random::SetSeedSequence(7);
        ids.push_back(DesktopHost(DesktopHostSettings{}).Call<std::string>("getUniqueId", {}));
    }
    // Seeder and path are global and must be put back; the path still names the loop's last
    // folder, which is already deleted.
    Platform::Random::ResetSeeder();
    Platform::WritableFolder::SetPath(writable.Path());
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(DesktopHostTest, ADamagedDeviceIdFileIsKeptAsideAndReplaced) {
    // Nine letters and spaces and a newline cannot pass for an id of 32 hex digits.
    writable.Write(DesktopHost::UniqueIdFile, "not an id\n");
    const std::string id = DesktopHost(DesktopHostSettings{}).Call<std::string>("getUniqueId", {});
    EXPECT_EQ(id.size(), 32u);
    int keptAside = 0;
    // The end of the kept file's name is not known here, so the folder is searched for names
    // beginning with the id file's name and ".bad-". The old content must be there unchanged, down
    // to the newline.
    for (const auto& entry : std::filesystem::directory_iterator(writable.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::string(DesktopHost::UniqueIdFile) + ".bad-")) {
            ++keptAside;
            EXPECT_EQ(Platform::Testing::TemporaryFolder::ReadAll(entry.path().string()),
                      "not an id\n");
        }
    }
    EXPECT_EQ(keptAside, 1);
}

// The player id has the form kind, dash, device id. Each case stores zero, one or two files,
// starts a host of some kind and checks the id it answers, whether a later host repeats it, and
// whether a bad file was reported.
TEST_F(DesktopHostTest, APlayersIdNamesTheDeviceBegunOnAndStaysAsFirstGiven) {
    // Has the form of a valid device id, so the host keeps it when it finds it stored.
    const std::string before = "0123456789abcdef0123456789abcdef";
    struct Case {
        const char* what;
        const char* deviceKind;
        std::optional<std::string> deviceId;  // stored before the host starts
        std::optional<std::string> playerId;
        std::string expected;  // "*" stands for the device id
        bool keptAside;
    };
    // A stored device id without a player id means "desktop", even when the host now runs as
    // "web". A stored player id stays if it ends in the stored device id and names a kind; "web-"
    // with 32 times f, or "-" with nothing before it, is reported as damaged and replaced by a
    // "desktop-" id. When the device id file itself is damaged, the player begins anew under the
    // present kind and the player id file is not reported.
    const Case cases[] = {
        {"a new player on the desktop", "desktop", {}, {}, "desktop-*", false},
        {"a new player on the web", "web", {}, {}, "web-*", false},
        {"a player from before ids named their device", "web", before, {}, "desktop-*", false},
        {"a player's id given on the web", "desktop", before, "web-" + before, "web-*", false},
        {"an id of another device id", "web", before, "web-" + std::string(32, 'f'), "desktop-*",
         true},
        {"an id of no kind", "web", before, "-" + before, "desktop-*", true},
        {"a damaged device id file", "web", "not an id", "desktop-not an id", "web-*", false},
    };
    for (const Case& c : cases) {
        Platform::Testing::TemporaryFolder folder;
        Platform::WritableFolder::SetPath(folder.Path());
        // The files have to be in place before the host is built and asked; an empty optional
        // leaves the file out.
        if (c.deviceId) {
            folder.Write(DesktopHost::UniqueIdFile, *c.deviceId);
        }
        if (c.playerId) {
            folder.Write(DesktopHost::PlayerIdFile, *c.playerId);
        }
        Platform::LogCapture log(Platform::LogLevel::Error);
        DesktopHost host({.deviceKind = c.deviceKind});
        const std::string id = host.Call<std::string>("getUniqueId", {});
        std::string expected = c.expected;
        // Puts the real device id in for the star, so "web-*" becomes "web-" and 32 hex digits.
        // Each expected text needs a star, or replace would throw.
        expected.replace(expected.find('*'), 1, id);
        EXPECT_EQ(host.Call<std::string>("userOpenid", {}), expected) << c.what;
        // The second host is of kind "other", so an id made afresh would begin with "other-".
        // Equality shows that the first answer was kept.
        EXPECT_EQ(DesktopHost({.deviceKind = "other"}).Call<std::string>("userOpenid", {}),
                  expected)
            << c.what << ": the next run's host answered another id";
        const std::vector<std::string> errors = log.Lines();
        // Looks for the one line about the player id file, since other errors, such as one about
        // the device id file, may be logged as well.
        EXPECT_EQ(std::any_of(errors.begin(), errors.end(),
                              [](const std::string& line) {
                                  return line.starts_with("the player id file is damaged, kept as");
                              }),
                  c.keptAside)
            << c.what;
    }
    // The last case's folder is gone by now, so the global path goes back to the fixture's.
    Platform::WritableFolder::SetPath(writable.Path());
}

// The argument is an address, a comma and a title. The scheme may be in capitals, but it must be
// http or https, something must follow the slashes, and a space in the address is refused.
TEST_F(DesktopHostTest, WebPagesOpenOnlyForWebAddresses) {
    struct Case {
        const char* urlInfo;
        bool opens;
    };
    DesktopHost host(DesktopHostSettings{});
    for (const Case& c :
         {Case{"https://example.com/mobiles.40,用户协议", true},
          Case{"HTTP://example.com/mobiles.39,隐私政策", true},
          Case{"file:///etc/passwd,用户协议", false}, Case{"javascript:alert(1),x", false},
          Case{"example.com/page,title", false}, Case{"https://,title", false},
          Case{"https://example.com/a b,title", false}}) {
        // A new capture for each address, so that its first line belongs to this call. The check
        // for an empty log stops the test before front() would be called on an empty vector.
        Platform::LogCapture log;
        host.Call("loadWebview", {std::string(c.urlInfo)});
        ASSERT_FALSE(log.Lines().empty()) << c.urlInfo;
        EXPECT_EQ(log.Lines().front().starts_with("loadWebview refused"), !c.opens) << c.urlInfo;
    }
}

TEST_F(DesktopHostTest, UnknownMethodsAndWrongArgumentsFail) {
    DesktopHost host(DesktopHostSettings{});
    EXPECT_THROW(host.Call("showFireworks", {}), std::invalid_argument);
    EXPECT_THROW(host.Call<std::string>("vibrate", {}), std::invalid_argument);
    // One argument too few, and that one of the wrong type; the next line has the right type but
    // still lacks the second argument.
    EXPECT_THROW(host.Call("showRewardAds", {1}), std::invalid_argument);
    EXPECT_THROW(host.Call("showRewardAds", {std::string("GameExchange")}), std::invalid_argument);
    // The text "1" is not converted to the number this call takes.
    EXPECT_THROW(host.Call("showBannerAds", {std::string("1")}), std::invalid_argument);
    EXPECT_THROW(host.Call("loadWebview", {}), std::invalid_argument);
    EXPECT_THROW(host.Call("marsHttpPost", {std::string("adstatus"), HostFields{}}),
                 std::invalid_argument);
    // A null callback of the right type is refused just like one left out.
    EXPECT_THROW(host.Call("marsHttpPost", {std::string("adstatus"), HostFields{},
                                            std::shared_ptr<HttpCallBackInterface>()}),
                 std::invalid_argument);
    // A refused call must leave nothing waiting behind it.
    EXPECT_FALSE(host.Busy());
}

TEST_F(DesktopHostTest, TheClipboardIsTheDesktops) {
    DesktopHost host(DesktopHostSettings{});
    // The text holds characters outside ASCII, so it also shows that the bytes reach the clipboard
    // unchanged.
    host.SetClipboardText("用户id:小熊猫");
    EXPECT_EQ(Platform::Clipboard::Text(), "用户id:小熊猫");
}

// Notes the host messages it gets.
class Receiver : public Platform::Behaviour {
public:
    // The names in the order of arrival, so that tests can compare order and number too.
    std::vector<std::string> heard;
    Receiver() {
        for (const char* message :
             {"noRewardAds", "noInterstitialAds", "onReward", "interstitialAdShow", "adsClose"}) {
            // Captures the pointer by value; it names a string literal, which lives as long as the
            // program. The text sent along with the message is dropped.
            RegisterMessage(message,
                            [this, message](const std::string&) { heard.push_back(message); });
        }
    }
};

TEST_F(DesktopHostTest, WithoutAdsOrSkippingThemTheReceiverHearsOnTheFrameLoop) {
    struct Case {
        DesktopAds ads;
        std::vector<std::string> heard;
    };
    // Without ads each kind has its own refusal. When ads are skipped both calls end in
    // "adsClose", and no "onReward" is heard.
    for (const Case& c : {Case{DesktopAds::None, {"noRewardAds", "noInterstitialAds"}},
                          Case{DesktopAds::Skip, {"adsClose", "adsClose"}}}) {
        Platform::FrameLoop loop;
        // The object's name is what the calls below pass as the receiver, so the two must match
        // for the messages to arrive.
        auto* receiver = Platform::GameObject::Create("GameExchange")->AddComponent<Receiver>();
        DesktopHost host({.ads = c.ads});
        host.Call("showRewardAds", {std::string("GameExchange"), std::string("GamePropBomb")});
        host.Call("showInterstitialAds", {std::string("GameExchange"), std::string("")});
        // The calls only queue their answers; the single frame run below delivers both.
        EXPECT_TRUE(receiver->heard.empty()) << "answered outside the frame loop";
        loop.Run(1);
        EXPECT_EQ(receiver->heard, c.heard);
        EXPECT_TRUE(host.TakeScreenRequests().empty()) << "an ad was to be shown";
    }
}

// The requests wait in the order of the calls, and the host is busy as long as they do. Taking
// them empties the list, which is why Busy is false at the end.
TEST_F(DesktopHostTest, ShownAdsBannersAndThePlayersPanelGoToTheFrameLoop) {
    DesktopHost host({.ads = DesktopAds::Auto});
    host.Call("showRewardAds", {std::string("GameExchange"), std::string("GamePropBomb")});
    host.Call("showBannerAds", {1});
    host.Call("showUserInfo", {});
    EXPECT_TRUE(host.Busy());
    const std::vector<HostScreenRequest> requests = host.TakeScreenRequests();
    // An ASSERT, since the lines below index three elements.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, HostScreenRequest::RewardAd);
    EXPECT_EQ(requests[0].receiver, "GameExchange");
    EXPECT_EQ(requests[0].adsIndex, "GamePropBomb");
    EXPECT_EQ(requests[1].kind, HostScreenRequest::ShowBanner);
    EXPECT_EQ(requests[2].kind, HostScreenRequest::UserInfo);
    EXPECT_FALSE(host.Busy());
}

}  // namespace
}  // namespace TesselGame::Testing

/*
 * Follows the game's texts from the raw language file to the screens. The first tests feed
 * ParseLanguageFile strings, whole and broken, and check which file a device language leads to.
 * The Lookup fixture then mounts small language files and asks for keys through a scripted host,
 * from a plain folder and from an archive. The last test reads the packaged files themselves and
 * holds them against the keys found in the layouts and a list of keys used by code.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "Games/Common/TesselData.h"
#include "Games/Tessel/Scripts/Host/ScriptedHost.h"
#include "Platform/Assets/LocalFile.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/TemporaryFolder.h"
#include "Platform/Assets/WritableFolder.h"
#include "Platform/Base/Log.h"

namespace TesselGame::Testing {
namespace {

using Table = std::map<std::string, std::string>;

struct ParseCase {
    const char* what;
    const char* content;
    Table table;
};

// GoogleTest prints the parameter of a failed case with this operator, so the report shows the
// case's description.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << c.what;
}

class LanguageFileParse : public testing::TestWithParam<ParseCase> {};

TEST_P(LanguageFileParse, KeysAndTexts) {
    EXPECT_EQ(TesselData::ParseLanguageFile(GetParam().content, "test.json"), GetParam().table)
        << GetParam().what;
}

// A line is split at its first #, and a second # cuts off the rest. Trimming works on the line as
// a whole: "  \tplay # Go  \r\n" becomes "play # Go", so the key is "play " and the text " Go",
// each with its inner blank. A key with an empty text stays in the table.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageFileParse,
    testing::Values(
        ParseCase{
            "lines in order", "play#Play\npause#Paused\n", {{"play", "Play"}, {"pause", "Paused"}}},
        ParseCase{
            "a second # ends the text", "levelInfo#Level {0}#old\n", {{"levelInfo", "Level {0}"}}},
        ParseCase{"an empty text", "cancel#\n", {{"cancel", ""}}},
        ParseCase{
            "the line is trimmed, blanks at the # stay", "  \tplay # Go  \r\n", {{"play ", " Go"}}},
        ParseCase{"empty lines, Windows line ends and a byte order mark",
                  "\xEF\xBB\xBFplay#Play\r\n\r\n\npause#Paused",
                  {{"play", "Play"}, {"pause", "Paused"}}},
        ParseCase{"nothing at all", "", {}}));

struct BrokenCase {
    const char* what;
    const char* content;
    // The whole text of the error, with the file name the test passes in and the line counted from
    // 1.
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
    return out << c.what;
}

class BrokenLanguageFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLanguageFile, FailsNamingTheLine) {
    try {
        TesselData::ParseLanguageFile(GetParam().content, "Language/en.json");
        // Reached only when nothing was thrown. An exception of a type not derived from
        // runtime_error leaves the handler below untouched and fails the test too.
        FAIL() << GetParam().what << " was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLanguageFile,
    testing::Values(BrokenCase{"a line of blanks", "play#Play\n   \npause#Paused\n",
                               "Language/en.json line 2: expected key#text"},
                    BrokenCase{"a line without #", "play#Play\nPaused\n",
                               "Language/en.json line 2: expected key#text"},
                    BrokenCase{"a key given twice", "play#Play\n\nplay#Go\n",
                               "Language/en.json line 3: the key \"play\" is given twice"}));

// zh_tw shares the file of zh_hk. The match is exact, so "zh_CN" with capitals falls back to en,
// as do an unlisted Chinese region, another language and no language at all.
TEST(LanguageCode, FollowsTheDeviceLanguage) {
    const std::map<std::string, std::string> expected = {
        {"zh_tw", "zh_hk"}, {"zh_hk", "zh_hk"}, {"zh_cn", "zh_cn"}, {"en", "en"},
        {"zh_sg", "en"},    {"fr", "en"},       {"zh_CN", "en"},    {"", "en"}};
    for (const auto& [device, code] : expected) {
        EXPECT_EQ(TesselData::LanguageCode(device), code) << "device language " << device;
    }
}

// Language files in a packaged folder of their own, read as a folder or as an archive.
class Lookup : public testing::Test {
protected:
    // The two files differ on purpose: "continue" is in zh_hk only, and there is no zh_cn file.
    // The test of missing keys and files rests on both gaps.
    Lookup() {
        Platform::Log::SetQuiet(true);
        Platform::WritableFolder::SetPath(writable.Path());
        packaged.Write("Language/zh_hk.json", "pause#暫停\ncontinue#繼續\n");
        packaged.Write("Language/en.json", "pause#Paused\n");
        Platform::PackagedData::Mount(packaged.Path());
    }
    // The mount, the writable path and the quiet flag are shared by the whole process, so the next
    // test would inherit them. This body runs before the folder members are destroyed, so nothing
    // points at them any more by then.
    ~Lookup() override {
        Platform::PackagedData::Unmount();
        Platform::WritableFolder::Reset();
        Platform::Log::SetQuiet(false);
    }

    // Where a text file read from an archive is copied to; the name must match the one TesselData
    // writes in the writable folder.
    std::string Scratch() const { return writable / "tempTxtData"; }

    // A lookup without a code starts from this device language, which LanguageCode turns into
    // zh_hk.
    ScopedScriptedHost host{"zh_tw"};
    Platform::Testing::TemporaryFolder writable;
    Platform::Testing::TemporaryFolder packaged;
    Platform::Testing::TemporaryFolder archive;
};

// The host's answer changes between two lookups of one key, so a language remembered from the
// first would fail the second. The log must give the code of the file read: zh_hk, not the
// device's zh_tw.
TEST_F(Lookup, AsksTheHostAtEveryLookupAndLogsTheFileCode) {
    Platform::LogCapture log(Platform::LogLevel::Info);
    EXPECT_EQ(TesselData::localStringByKey("pause"), "暫停");
    host.host->answers["currentDeviceLanguage"] = "de";
    EXPECT_EQ(TesselData::localStringByKey("pause"), "Paused");
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"current currentDeviceLanguage:-zh_hk-key:pause",
                                        "current currentDeviceLanguage:-en-key:pause"}));
}

TEST_F(Lookup, AnArchiveIsReadThroughTheScratchFile) {
    // With the code given as an argument, the scripted device language plays no part.
    EXPECT_EQ(TesselData::localStringByKey("continue", "zh_hk"), "繼續");
    EXPECT_FALSE(Platform::LocalFile::Exists(Scratch())) << "a plain folder needs no copy";

    Platform::Testing::ZipFolder(packaged.Path(), archive / "package.zip");
    Platform::PackagedData::Mount(archive / "package.zip");
    // Old content must be replaced, not reused or added to: the scratch file has to end up exactly
    // equal to the packaged one.
    writable.Write("tempTxtData", "left from an earlier read");
    EXPECT_EQ(TesselData::localStringByKey("continue", "zh_hk"), "繼續");
    EXPECT_EQ(Platform::Testing::TemporaryFolder::ReadAll(Scratch()),
              "pause#暫停\ncontinue#繼續\n");
}

TEST_F(Lookup, AMissingKeyOrFileFails) {
    // The en file exists but lacks the key.
    EXPECT_THROW(TesselData::localStringByKey("continue", "en"), std::runtime_error);
    // No file for this code was written to the package.
    EXPECT_THROW(TesselData::localStringByKey("pause", "zh_cn"), std::runtime_error);
}

// The keys of every LocalizedText label in the packaged layouts, with the layout that names each.
std::map<std::string, std::string> KeysOfLayoutLabels() {
    std::map<std::string, std::string> keys;
    const std::filesystem::path layouts = std::filesystem::path(TESSEL_DATA_DIR) / "Layouts";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(layouts)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        const nlohmann::json layout = nlohmann::json::parse(file);
        // A std::function rather than auto, because the lambda has to call itself by name to go
        // down the tree.
        const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            // The object test comes first since value() throws on arrays and plain values. A label
            // without a "key" makes at() throw, which fails the test that asked for the keys.
            if (node.is_object() && node.value("type", "") == "LocalizedText") {
                // emplace keeps the first entry, so a key used by several layouts is reported with
                // just one of them.
                keys.emplace(node.at("key").get<std::string>(), entry.path().filename().string());
            }
            // True for objects and arrays alike; iterating over an object visits its values, so
            // labels nested under any name are found.
            if (node.is_structured()) {
                for (const nlohmann::json& child : node) {
                    walk(child);
                }
            }
        };
        walk(layout);
    }
    return keys;
}

// Every screen looks these up; a file without one of them breaks a screen in that language.
TEST(PackagedLanguageFiles, DefineEveryKeyTheScreensUse) {
    std::map<std::string, std::string> keys = KeysOfLayoutLabels();
    // This key is missing from the list below, so it can only come from the layouts. Without the
    // check, a walk that found no labels would let the test pass on the listed keys alone.
    ASSERT_TRUE(keys.contains("winTitle")) << "the layouts' labels were not found";
    for (const char* key : {"levelInfo",
                            "removeNum",
                            "play",
                            "pause",
                            "continue",
                            "settings",
                            "gamemode",
                            "easy",
                            "hard",
                            "cancel",
                            "Save",
                            "policyLine",
                            "userAgreement",
                            "privacyPolicy",
                            "testAdReward",
                            "testAdInterstitial",
                            "hudLevel",
                            "hudScore",
                            "resultScore",
                            "lockedMessage",
                            "userId",
                            "noRewardAd",
                            "exchangeWatch",
                            "exchangeAny",
                            "exchangeBomb",
                            "exchangeAutoConnect",
                            "exchangeRefreshMap",
                            "shopCountRefreshMap",
                            "shopCountAutoConnect",
                            "shopCountBomb"}) {
        // A key already found in a layout keeps the layout's name as its user.
        keys.emplace(key, "the screens' code");
    }
    Platform::PackagedData::Mount(TESSEL_DATA_DIR);
    // The codes that LanguageCode gives in the test above.
    for (const char* code : {"zh_cn", "zh_hk", "en"}) {
        const std::string path = std::string("Language/") + code + ".json";
        const std::optional<std::string> content = Platform::PackagedData::ReadText(path);
        ASSERT_TRUE(content) << path;
        const Table table = TesselData::ParseLanguageFile(*content, path);
        for (const auto& [key, user] : keys) {
            const auto found = table.find(key);
            // Ends the test here, because the next check reads through the iterator.
            ASSERT_NE(found, table.end()) << path << " lacks " << key << ", used by " << user;
            EXPECT_FALSE(found->second.empty()) << path << " " << key;
        }
        // These texts are filled with a value when shown; without {0} the value would be dropped
        // silently. Each is also in the key list above, so at() cannot throw once the loop before
        // has passed.
        for (const char* format :
             {"levelInfo", "hudLevel", "hudScore", "resultScore", "lockedMessage", "userId",
              "exchangeAny", "exchangeBomb", "exchangeAutoConnect", "exchangeRefreshMap",
              "shopCountRefreshMap", "shopCountAutoConnect", "shopCountBomb"}) {
            EXPECT_NE(table.at(format).find("{0}"), std::string::npos) << path << " " << format;
        }
        // This one takes two values, so a translation that lost the second placeholder has to fail
        // as well.
        EXPECT_NE(table.at("lockedMessage").find("{1}"), std::string::npos) << path;
    }
    Platform::PackagedData::Unmount();
}

}  // namespace
}  // namespace TesselGame::Testing

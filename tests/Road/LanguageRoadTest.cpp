// Every screen and popup of the real program, in English and in Traditional Chinese: what the
// player reads comes from the language file of that language, whichever screen shows it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Road/ProgramRun.h"

namespace {

using Json = nlohmann::json;

// The home screen and its popups, a tool bought with a reward ad and a second one refused by
// the ads' pacing, the level map, a locked level, a level's start popup, its opening, its play
// screen, its pause and the win at its end. (The reward ad itself comes and goes with the reply
// of a thread: the interstitial of a popup run below shows the test ad.)
constexpr const char* EveryScreen = R"(wait 60
dump home.json
press SettingsButton
wait 40
dump settings.json
press Buttons/Cancel
wait 40
press AboutButton
wait 40
dump about.json
press AboutUs/Ok
wait 40
press UserButton
wait 20
dump user.json
press HostUserInfo/Close
wait 10
press ShopButton
wait 40
dump shop.json
press VideoOffer/UseBomb/Button
wait 40
dump exchange.json
press GameExchange/Watch
settle
wait 40
press ShopButton
wait 40
press VideoOffer/UseBomb/Button
wait 40
press GameExchange/Watch
wait 2
dump toast.json
press GameExchange/Close
wait 40
press PlayButton
wait 60
dump map.json
press btn2/Button
wait 40
dump locked.json
press LockedPopup/OkButton
wait 40
press btn1/Button
wait 40
dump start.json
press PlayPopup/PlayButton
wait 20
dump opening.json
wait 150
dump game.json
key P
wait 30
dump pause.json
press Buttons/Continue
wait 40
autoplay
settle
wait 30
dump win.json
)";

// Each dump names an object that must be on screen in it, so that a screen the script failed to
// reach cannot pass unseen.
const std::map<std::string, std::string> ShownIn = {
    {"home.json", "Canvas/Tagline"},
    {"settings.json", "GameSetting/Content/ModeTitle"},
    {"about.json", "AboutUs/PlayerId"},
    {"user.json", "HostUserInfo/Card/Id"},
    {"shop.json", "GameShop/Coins"},
    {"exchange.json", "GameExchange/Notice"},
    {"toast.json", "Message/Panel/Content/Label"},
    {"locked.json", "LockedPopup/Message"},
    {"start.json", "PlayPopup/PopupBgView/Title/LevelTitleText"},
    {"opening.json", "Canvas/OpeningLabel"},
    {"game.json", "Canvas/TopBar/ScoreLabel"},
    {"pause.json", "PausePopup/CountCaption"},
    {"win.json", "WinPopup/Content/Score"},
    {"lose.json", "LosePopup/Content/Score"},
    {"ad.json", "TestAd/Card/Kind"},
};

// Characters of the Simplified forms in the game's Chinese texts that Traditional Chinese writes
// otherwise (关 for 關, 数 for 數, …); a zh_hk text holding one was left unconverted.
constexpr std::u32string_view SimplifiedOnly =
    U"乐们会体储兑关动励协单启图坏备奖将尝带广开弹当录戏户损换据数无时暂条档横没测满确签简结继"
    U"绩续获观视议许设试该请费过还这连锁间隐难领频驿";

std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

bool IsChinese(char32_t cp) {
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

bool IsSimplifiedOnly(char32_t cp) {
    return SimplifiedOnly.find(cp) != std::u32string_view::npos;
}

class LanguageRoad : public TesselGame::Testing::ProgramRun {
protected:
    LanguageRoad() { std::ofstream(folder / "every.txt") << EveryScreen; }

    // Every label on screen in the dumps, "dump: path: text", whose text has a character that
    // the language must not show; and the dumps that miss the object they were taken for.
    std::vector<std::string> Offending(bool (*wrong)(char32_t)) const {
        std::vector<std::string> found;
        for (const auto& [dump, shown] : ShownIn) {
            bool reached = false;
            const Json scene = Dump(dump);
            for (const Json& object : scene["objects"]) {
                if (!object.value("active", false)) {
                    continue;
                }
                const std::string path = object["path"];
                reached = reached || path.ends_with(shown);
                const std::string text = object.value("text", "");
                for (char32_t cp : Decode(text)) {
                    if (wrong(cp)) {
                        found.push_back(dump + ": " + path + ": " + text);
                        break;
                    }
                }
            }
            if (!reached) {
                found.push_back(dump + ": " + shown + " is not on screen");
            }
        }
        return found;
    }
    // The road of the script, then a lost level and a won one whose interstitial stays open.
    void RunEveryScreen(const std::string& language) {
        const std::string lang = "--lang " + language;
        ASSERT_EQ(Run(lang + " --seed 3 --ads auto --ad-seconds 1 --ad-config 0#600 "
                             "--input every.txt"),
                  0)
            << Output();
        ASSERT_EQ(Run(lang + " --popup lose --ads none --frames 120 --dump lose.json"), 0);
        ASSERT_EQ(Run(lang + " --popup win --ads play --frames 200 --dump ad.json"), 0);
    }
};

TEST_F(LanguageRoad, EnglishScreensShowNoChinese) {
    RunEveryScreen("en");
    EXPECT_EQ(Offending(IsChinese), std::vector<std::string>{});
    const Json locked = Dump("locked.json");
    for (const Json& object : locked["objects"]) {
        if (object["path"] == "PopupCanvas/LockedPopup/Message") {
            EXPECT_EQ(object["text"], "Win level 1 to open level 2");
        }
    }
}

TEST_F(LanguageRoad, TraditionalScreensShowNoSimplifiedForms) {
    RunEveryScreen("zh_hk");
    EXPECT_EQ(Offending(IsSimplifiedOnly), std::vector<std::string>{});
}

// Each of the Simplified forms is the text of some key in zh_cn, so the table can catch a key
// of zh_hk that was copied and not converted.
TEST(LanguageFiles, TraditionalTextsHoldNoSimplifiedForm) {
    const auto texts = [](const char* code) {
        std::ifstream file(std::string(TESSEL_DATA_DIR) + "/Language/" + code + ".json");
        std::map<std::string, std::u32string> table;
        for (std::string line; std::getline(file, line);) {
            const std::size_t hash = line.find('#');
            if (hash != std::string::npos) {
                table[line.substr(0, hash)] = Decode(line.substr(hash + 1));
            }
        }
        return table;
    };
    const std::map<std::string, std::u32string> simplified = texts("zh_cn");
    const std::map<std::string, std::u32string> traditional = texts("zh_hk");
    ASSERT_FALSE(traditional.empty());
    std::u32string seen;
    for (const auto& [key, text] : simplified) {
        for (char32_t cp : text) {
            if (IsSimplifiedOnly(cp) && seen.find(cp) == std::u32string::npos) {
                seen.push_back(cp);
            }
        }
    }
    EXPECT_EQ(seen.size(), SimplifiedOnly.size()) << "a form of the table is in no zh_cn text";
    for (const auto& [key, text] : traditional) {
        for (char32_t cp : text) {
            EXPECT_FALSE(IsSimplifiedOnly(cp)) << "zh_hk " << key;
        }
    }
}

}  // namespace

// Cooks the game's pictures and sounds into the packaged data folder, or the program's icons for
// desktop menus into an icon theme folder:
//   tessel-cook --out <data folder> --emoji-font <NotoColorEmoji.ttf>
//   tessel-cook --app-icons <icon theme folder> --emoji-font <NotoColorEmoji.ttf>
//   tessel-cook --web-icons <folder> --emoji-font <NotoColorEmoji.ttf>
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "AnimalArt.h"
#include "AppIconArt.h"
#include "BackgroundArt.h"
#include "ButtonArt.h"
#include "CookOutput.h"
#include "EffectArt.h"
#include "EmojiFont.h"
#include "FocusArt.h"
#include "HomeArt.h"
#include "HudArt.h"
#include "IconArt.h"
#include "LevelMapArt.h"
#include "MapSegmentArt.h"
#include "Music.h"
#include "PanelArt.h"
#include "Platform/Base/CommandLine.h"
#include "SoundEffects.h"
#include "StarArt.h"
#include "TileArt.h"
#include "ToolArt.h"

namespace {

// One field for each flag. An empty string means the flag was not given, and Parse relies on that
// when it counts the outputs.
struct Arguments {
    std::string out;
    std::string appIcons;
    std::string webIcons;
    std::string emojiFont;
};

// One of --out, --app-icons and --web-icons, and the emoji font; the message when anything else
// is given.
std::optional<std::string> Parse(int argc, char** argv, Arguments& arguments) {
    // The usage below stands for the help; the flags are only parsed here.
    Platform::CommandLine flags("tessel-cook");
    // Makes the callback that stores a flag's value in one field. The inner lambda holds a
    // reference to the field, so the Arguments must still exist when flags.Parse runs the
    // callbacks; here they belong to the caller.
    const auto into = [](std::string& field) {
        return [&field](const std::string& value) -> std::string {
            field = value;
            return "";
        };
    };
    flags.AddValue("--out", "DIR", "", into(arguments.out));
    flags.AddValue("--app-icons", "DIR", "", into(arguments.appIcons));
    flags.AddValue("--web-icons", "DIR", "", into(arguments.webIcons));
    flags.AddValue("--emoji-font", "FILE", "", into(arguments.emojiFont));
    // The range begins at argv + 1 because argv[0] is the program's own name. A problem found by
    // the parser is returned before the checks below.
    if (std::optional<std::string> problem =
            flags.Parse(std::vector<std::string>(argv + 1, argv + argc))) {
        return problem;
    }
    // Each bool counts as 0 or 1, so the sum is the number of outputs named. "--out a --web-icons
    // b" gives 2 and no output flag gives 0; both are refused.
    const int outputs =
        !arguments.out.empty() + !arguments.appIcons.empty() + !arguments.webIcons.empty();
    if (outputs != 1) {
        return "give one of --out, --app-icons and --web-icons";
    }
    // The font is required in each of the three modes, as main opens it before it chooses between
    // them.
    if (arguments.emojiFont.empty()) {
        return "no --emoji-font given";
    }
    return std::nullopt;
}

}  // namespace

// Returns 0 on success, 1 when cooking throws and 2 when the arguments are wrong, so a build
// script can tell the cases apart.
int main(int argc, char** argv) {
    Arguments arguments;
    if (const std::optional<std::string> problem = Parse(argc, argv, arguments)) {
        std::fprintf(stderr,
                     "tessel-cook: %s\n"
                     "usage: tessel-cook --out <data folder> --emoji-font <font file>\n"
                     "       tessel-cook --app-icons <icon theme folder> --emoji-font <font file>\n"
                     "       tessel-cook --web-icons <folder> --emoji-font <font file>\n",
                     problem->c_str());
        return 2;
    }
    // A std::exception from the font, the output or a cooking step ends up in the one handler
    // below, and the steps after it do not run.
    try {
        TesselCook::EmojiFont emoji(arguments.emojiFont);
        if (!arguments.appIcons.empty() || !arguments.webIcons.empty()) {
            // Parse lets exactly one output through, so inside this branch "not web" means
            // --app-icons.
            const bool web = !arguments.webIcons.empty();
            TesselCook::CookOutput icons(web ? arguments.webIcons : arguments.appIcons);
            if (web) {
                TesselCook::CookWebIcons(emoji, icons);
            } else {
                TesselCook::CookAppIcons(emoji, icons);
            }
            std::printf("tessel-cook: wrote %zu icons\n", icons.Written().size());
            SDL_Quit();
            return 0;
        }
        // Reached only with --out. One CookOutput goes through all the steps, so the count printed
        // at the end covers pictures and sounds together.
        TesselCook::CookOutput output(arguments.out);
        TesselCook::CookAnimals(emoji, output);
        TesselCook::CookTile(output);
        TesselCook::CookEffects(output);
        TesselCook::CookBackgrounds(output);
        TesselCook::CookHud(output);
        TesselCook::CookTools(output);
        TesselCook::CookIcons(output);
        TesselCook::CookButtons(output);
        TesselCook::CookFocusRing(output);
        TesselCook::CookPanels(output);
        TesselCook::CookStars(output);
        TesselCook::CookLevelMap(emoji, output);
        TesselCook::CookMapSegments(output);
        TesselCook::CookHome(emoji, output);
        TesselCook::CookSoundEffects(output);
        TesselCook::CookMusic(output);
        std::printf("tessel-cook: wrote %zu files\n", output.Written().size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessel-cook: %s\n", error.what());
        return 1;
    }
    SDL_Quit();
    return 0;
}

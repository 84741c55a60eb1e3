// Cooks the game's pictures and sounds into the packaged data folder, or the program's icons for
// desktop menus into an icon theme folder:
//   tessel-cook --out <data folder> --emoji-font <NotoColorEmoji.ttf>
//   tessel-cook --app-icons <icon theme folder> --emoji-font <NotoColorEmoji.ttf>
//   tessel-cook --web-icons <folder> --emoji-font <NotoColorEmoji.ttf>
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>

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
#include "SoundEffects.h"
#include "StarArt.h"
#include "TileArt.h"
#include "ToolArt.h"

namespace {

struct Arguments {
    std::string out;
    std::string appIcons;
    std::string webIcons;
    std::string emojiFont;
};

bool Parse(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out") {
            arguments.out = argv[i + 1];
        } else if (flag == "--app-icons") {
            arguments.appIcons = argv[i + 1];
        } else if (flag == "--web-icons") {
            arguments.webIcons = argv[i + 1];
        } else if (flag == "--emoji-font") {
            arguments.emojiFont = argv[i + 1];
        } else {
            return false;
        }
    }
    const int outputs =
        !arguments.out.empty() + !arguments.appIcons.empty() + !arguments.webIcons.empty();
    return argc % 2 == 1 && outputs == 1 && !arguments.emojiFont.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!Parse(argc, argv, arguments)) {
        std::fprintf(stderr,
                     "usage: tessel-cook --out <data folder> --emoji-font <font file>\n"
                     "       tessel-cook --app-icons <icon theme folder> --emoji-font <font file>\n"
                     "       tessel-cook --web-icons <folder> --emoji-font <font file>\n");
        return 2;
    }
    try {
        TesselCook::EmojiFont emoji(arguments.emojiFont);
        if (!arguments.appIcons.empty() || !arguments.webIcons.empty()) {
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

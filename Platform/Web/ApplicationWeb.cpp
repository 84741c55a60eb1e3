// The run on a browser's page: the canvas is the window, and the browser's frames step the game.

#include "Platform/App/Application.h"

#include <SDL.h>
#include <emscripten.h>

#include <memory>

#include "Platform/App/DesktopWindow.h"
#include "Platform/App/StartedLoop.h"
#include "Platform/Assets/DurableWrites.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Screen.h"
#include "Platform/Web/BrowserPage.h"

namespace Platform {

int Application::RunWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("cannot start on this page: ") + SDL_GetError());
        return ExitFailure;
    }
    try {
        // The page sizes the canvas; the window takes its size from there. A browser that
        // listens for gamepads polls for them sixty times a second, a cost a page played by touch
        // never needs.
        auto window =
            std::make_unique<DesktopWindow>(title_, options_.screenWidth, options_.screenHeight,
                                            std::pair{options_.screenWidth, options_.screenHeight},
                                            DesktopWindow::GamepadListening::AtFirstKeyOrClick);
        if (!options_.screenGiven) {
            // The phone's screen is the page's viewport in device pixels, so the game lays
            // itself out, and picks its levels, for the phone's own shape; a phone held on its
            // side shows that screen upright.
            const PixelRect viewport = window->renderer().OutputPixels();
            const Screen::Size upright = Screen::Upright(viewport.width, viewport.height);
            options_.screenWidth = upright.width;
            options_.screenHeight = upright.height;
            Screen::SetSize(upright.width, upright.height);
            window->ResizeScreen(upright.width, upright.height);
        }
        // The saves live in the browser's storage, which takes each write as it comes.
        DurableWrites::SetListener([] { EM_ASM(Module.tesselSync()); });
        // The browser lets sound start only once the player has touched the page; until then
        // the device stands open and silent.
        AudioSystem::Open();
        auto started = std::make_unique<StartedLoop>(startActions_, options_.scene, program_);
        if (!started->started()) {
            return ExitFailure;
        }
        BrowserPage::Run(std::make_unique<BrowserPage>(std::move(window), std::move(started),
                                                       scriptCommands_, !options_.screenGiven));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    return ExitFailure;
}

}  // namespace Platform

// The desktop's run: a window of its own, stepped until it is closed.

#include "Platform/App/Application.h"

#include <SDL.h>

#include <iostream>

#include "Platform/App/DesktopWindow.h"
#include "Platform/App/StartedLoop.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/FrameLoop.h"

namespace Platform {

int Application::RunWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError() +
                   " (--headless and --screenshot need no display)");
        return ExitFailure;
    }
    int exitCode = 0;
    try {
        // A phone on its side shows its upright screen letterboxed, and so does its window.
        const auto [shapeWidth, shapeHeight] =
            options_.display.value_or(std::pair{options_.screenWidth, options_.screenHeight});
        std::pair<int, int> size{shapeWidth / 2, shapeHeight / 2};
        SDL_DisplayMode desktop;
        SDL_Rect usable{0, 0, 0, 0};
        SDL_GetDisplayUsableBounds(0, &usable);
        if (options_.window) {
            // Centred on the display, and no bigger than it: a window's edge off the display
            // cannot be reached.
            size = DesktopWindow::FitSize(*options_.window, shapeWidth, shapeHeight, usable.w,
                                          usable.h);
        } else if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            size = DesktopWindow::DefaultSize(shapeWidth, shapeHeight, desktop.w, desktop.h);
        }
        DesktopWindow window(title_, options_.screenWidth, options_.screenHeight, size);
        window.stats().startSeconds = startSeconds_;
        AudioSystem::Open();
        {
            StartedLoop started(startActions_, options_.scene, program_);
            std::optional<ScriptPlayer> script = MakeScriptPlayer();
            if (!started.started()) {
                exitCode = ExitFailure;
            } else {
                // The window stays open after the script, for play, unless --frames ends it.
                int framesRun = 0;
                bool scriptOver = !script;
                window.Run(started.loop(), [&] {
                    if (!started.FirstSceneOk()) {
                        exitCode = ExitFailure;
                        return false;
                    }
                    ++framesRun;
                    if (!scriptOver) {
                        const ScriptPlayer::Status status = script->BeforeFrame();
                        if (status == ScriptPlayer::Status::Failed) {
                            exitCode = ExitFailure;
                        }
                        if (status != ScriptPlayer::Status::Running) {
                            scriptOver = true;
                        }
                        if (status == ScriptPlayer::Status::Failed ||
                            status == ScriptPlayer::Status::Quit) {
                            return false;
                        }
                    }
                    const bool framesLeft = !options_.frames || framesRun < *options_.frames;
                    if (!scriptOver || options_.frames) {
                        FrameLoop::StepWithin();  // a script's waits and a frame count go by steps
                    }
                    return !QuitRequested() && (framesLeft || !scriptOver);
                });
                exitCode = FinishRun(exitCode);
            }
        }
        AudioSystem::Close();
        if (options_.frameStats) {
            std::cout << window.stats().Line() << std::endl;
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
        exitCode = ExitFailure;
    }
    SDL_Quit();
    return exitCode;
}

}  // namespace Platform

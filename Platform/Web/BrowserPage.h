#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/App/DesktopWindow.h"
#include "Platform/App/ScriptPlayer.h"
#include "Platform/App/StartedLoop.h"
#include "Platform/App/StepPacer.h"
#include "Platform/Base/Log.h"

namespace Platform {

// The game on a browser's page: the canvas is the window, stepped once on each of the browser's
// frames when a step is due (nothing may wait on the page's one thread), paused while the page is
// hidden. Where the phone screen is the viewport itself, a rotation or a resize gives the screen
// the viewport's new shape, upright, and the screens lay themselves out anew. The page's test
// interface reaches it here: the scene as JSON, and input scripts played on the frame loop.
class BrowserPage {
public:
    using ScriptCommands = std::map<std::string, ScriptPlayer::GameCommand, std::less<>>;

    BrowserPage(std::unique_ptr<DesktopWindow> window, std::unique_ptr<StartedLoop> started,
                ScriptCommands scriptCommands, bool screenIsViewport);

    // Hands the page's frames to the game; never returns.
    [[noreturn]] static void Run(std::unique_ptr<BrowserPage> page);
    // The page running, or null before it runs.
    static BrowserPage* Current();

    // The scene as SceneDump makes it.
    std::string Dump() const;
    // Plays the script after those queued before it; the page's promise `number` is settled
    // once its last line is over or when a line fails.
    void PlayScript(int number, const std::string& text);
    void SetHidden(bool hidden);
    // Something the page must answer came (input, a host message, a script): the next step
    // comes at the browser's next frame, even on a still screen.
    void Wake();

private:
    struct QueuedScript {
        int number = 0;
        std::string text;
    };

    void Frame();
    // Until the next step, or none to wait for input.
    void WaitFor(std::optional<double> seconds);
    void AdvanceScript();
    void FollowViewport();
    void Settle(int number, const std::string& problem);

    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<StartedLoop> started_;
    ScriptCommands scriptCommands_;
    bool screenIsViewport_;
    bool hidden_ = false;
    bool firstFrameShown_ = false;
    bool shaking_ = false;
    bool woken_ = false;
    bool sleeping_ = false;  // on a timer instead of the browser's frames
    StepPacer pacer_;
    std::optional<double> nextStep_;  // when the next step is due, none until input comes
    double last_ = 0.0;
    std::deque<QueuedScript> scripts_;
    std::optional<ScriptPlayer> playing_;
    int playingNumber_ = 0;
    std::optional<LogCapture> scriptErrors_;
};

}  // namespace Platform

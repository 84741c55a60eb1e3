#include "Platform/Web/BrowserPage.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <set>
#include <utility>

#include "Platform/App/InputScript.h"
#include "Platform/App/SceneDump.h"
#include "Platform/App/WindowShake.h"
#include "Platform/Base/Clock.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/HostMessages.h"
#include "Platform/Core/Screen.h"

namespace Platform {
namespace {

BrowserPage* g_current = nullptr;

// With nothing under way the page still looks at the time now and then.
constexpr int LongestSleepMs = 1000;

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (g_current != nullptr) {
        g_current->SetHidden(event->hidden != 0);
    }
    return EM_FALSE;
}

// A script's messages name its line alone: the page has no file.
std::string LineMessage(std::string message) {
    return !message.empty() && message.front() == ':' ? message.substr(1) : message;
}

}  // namespace

BrowserPage::BrowserPage(std::unique_ptr<DesktopWindow> window,
                         std::unique_ptr<StartedLoop> started, ScriptCommands scriptCommands,
                         bool screenIsViewport)
    : window_(std::move(window)),
      started_(std::move(started)),
      scriptCommands_(std::move(scriptCommands)),
      screenIsViewport_(screenIsViewport) {}

BrowserPage* BrowserPage::Current() {
    return g_current != nullptr && g_current->firstFrameShown_ ? g_current : nullptr;
}

void BrowserPage::Run(std::unique_ptr<BrowserPage> page) {
    // The page lives as long as the browser's tab: the main loop never gives it back.
    g_current = page.release();
    DesktopWindow& window = *g_current->window_;
    g_current->started_->loop().SetRenderCallback([&window] { window.Render(); });
    g_current->last_ = Clock::MonotonicSeconds();
    // A host message (a post answered by the browser's fetch) wakes a page asleep on a still
    // screen.
    HostMessages::OnPost([] { g_current->Wake(); });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_main_loop([] { g_current->Frame(); }, 0, 1);
    __builtin_unreachable();
}

void BrowserPage::Wake() {
    woken_ = true;
    if (sleeping_) {
        // The timer the page sleeps on is dropped for the browser's next frame.
        sleeping_ = false;
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        emscripten_resume_main_loop();
    }
}

// A long wait sleeps on a timer instead of the browser's frames, which cost the page its time
// even when nothing is drawn; input, a host message or the page's interface wakes it.
void BrowserPage::WaitFor(std::optional<double> seconds) {
    if (seconds && *seconds <= 2 * StepPacer::FrameSeconds) {
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        return;
    }
    sleeping_ = true;
    emscripten_set_main_loop_timing(
        EM_TIMING_SETTIMEOUT,
        seconds ? static_cast<int>(std::ceil(*seconds * 1000.0)) : LongestSleepMs);
}

void BrowserPage::SetHidden(bool hidden) {
    hidden_ = hidden;
    Wake();
    if (!hidden) {
        // The time away is no game time, as a phone's game in the background stands still.
        last_ = Clock::MonotonicSeconds();
        window_->renderer().Invalidate();
    }
}

void BrowserPage::Frame() {
    sleeping_ = false;
    bool input = false;
    bool resized = !firstFrameShown_;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        window_->Handle(event);
        input = input || event.type != SDL_WINDOWEVENT;
        resized = resized || (event.type == SDL_WINDOWEVENT &&
                              (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                               event.window.event == SDL_WINDOWEVENT_RESIZED));
    }
    const double now = Clock::MonotonicSeconds();
    if (hidden_) {
        last_ = now;
        return;
    }
    if (resized) {
        FollowViewport();
    }
    // A still screen takes no step until input, a host message or what is under way asks for
    // one, as on the desktop; the browser's frames that come meanwhile cost a look at the time.
    const bool scripted = playing_ || !scripts_.empty();
    const bool due = input || resized || woken_ || scripted || (nextStep_ && now >= *nextStep_);
    if (!due) {
        WaitFor(nextStep_ ? std::optional<double>(*nextStep_ - now) : std::nullopt);
        return;
    }
    if (input || resized) {
        pacer_.Wake();
    }
    woken_ = false;
    AdvanceScript();
    started_->loop().Step(static_cast<float>(now - last_));
    last_ = now;
    if (!started_->FirstSceneOk()) {
        emscripten_cancel_main_loop();
        return;
    }
    if (scripted) {
        FrameLoop::StepWithin();  // a script's waits go by steps
    }
    const std::optional<double> next =
        pacer_.After(window_->drewFrame(), started_->loop().NextStepIn());
    nextStep_ = next ? std::optional<double>(now + *next) : std::nullopt;
    WaitFor(woken_ ? std::optional<double>(0.0) : next);
    if (window_->drewFrame() && !firstFrameShown_) {
        firstFrameShown_ = true;
        EM_ASM(performance.mark('tessel-first-frame'));
    }
    const bool shaking = WindowShake::Shaking(now);
    if (shaking && !shaking_) {
        EM_ASM(if (navigator.vibrate) navigator.vibrate(Math.round($0 * 1000)),
               WindowShake::DefaultSeconds);
    }
    shaking_ = shaking;
}

void BrowserPage::FollowViewport() {
    if (!screenIsViewport_) {
        return;
    }
    const PixelRect output = window_->renderer().OutputPixels();
    if (output.width <= 0 || output.height <= 0) {
        return;
    }
    const Screen::Size upright = Screen::Upright(output.width, output.height);
    if (upright == Screen::Size{Screen::width(), Screen::height()}) {
        return;
    }
    Log::Info("the screen follows the page to " + std::to_string(upright.width) + "x" +
              std::to_string(upright.height));
    Screen::SetSize(upright.width, upright.height);
    window_->ResizeScreen(upright.width, upright.height);
}

std::string BrowserPage::Dump() const {
    nlohmann::ordered_json dump = SceneDump::Make();
    return dump.dump();
}

void BrowserPage::PlayScript(int number, const std::string& text) {
    scripts_.push_back({number, text});
    Wake();
}

void BrowserPage::Settle(int number, const std::string& problem) {
    EM_ASM(Module.tesselSettle($0, UTF8ToString($1)), number, problem.c_str());
}

void BrowserPage::AdvanceScript() {
    while (!playing_ && !scripts_.empty()) {
        QueuedScript next = std::move(scripts_.front());
        scripts_.pop_front();
        std::set<std::string, std::less<>> names;
        for (const auto& [name, command] : scriptCommands_) {
            names.insert(name);
        }
        try {
            InputScript script =
                InputScript::Parse(next.text, "", names, Screen::width(), Screen::height());
            playing_.emplace(std::move(script), scriptCommands_, Screen::width(), Screen::height());
            playingNumber_ = next.number;
            scriptErrors_.emplace(LogLevel::Error);
        } catch (const InputScript::Error& error) {
            Settle(next.number, LineMessage(error.what()));
        }
    }
    if (!playing_) {
        return;
    }
    const ScriptPlayer::Status status = playing_->BeforeFrame();
    if (status == ScriptPlayer::Status::Running) {
        return;
    }
    std::string problem;
    if (status == ScriptPlayer::Status::Failed) {
        const std::vector<std::string> lines = scriptErrors_->Lines();
        problem = LineMessage(lines.empty() ? std::string("the script failed") : lines.back());
    }
    playing_.reset();
    scriptErrors_.reset();
    Settle(playingNumber_, problem);
}

}  // namespace Platform

// The page's test interface (see the page's script).
extern "C" {

// Input came to the page: a page asleep on a still screen answers it at its next frame.
EMSCRIPTEN_KEEPALIVE void tessel_wake() {
    if (Platform::BrowserPage* page = Platform::BrowserPage::Current()) {
        page->Wake();
    }
}

// The scene as JSON, or null before the game's first frame is on show.
EMSCRIPTEN_KEEPALIVE const char* tessel_dump() {
    static std::string text;
    Platform::BrowserPage* page = Platform::BrowserPage::Current();
    if (page == nullptr) {
        return nullptr;
    }
    text = page->Dump();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int tessel_play_script(int number, const char* text) {
    Platform::BrowserPage* page = Platform::BrowserPage::Current();
    if (page == nullptr) {
        return 0;
    }
    page->PlayScript(number, text);
    return 1;
}
}

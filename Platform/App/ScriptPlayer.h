#pragma once

#include <functional>
#include <map>
#include <string>

#include "Platform/App/InputScript.h"

namespace Platform {

// Plays an input script into the frame loop: called between frames, it feeds Input what the
// next frame should see, exactly as the window feeds a mouse, so buttons, scroll views and the
// board cannot tell a script from a finger. A tap presses in one frame and releases in the
// next; a drag presses, moves a step each frame and releases with its last step (keeping the
// fling); a key goes down in one frame and up in the next. Shots and dumps take no frame.
class ScriptPlayer {
public:
    enum class Status { Running, Finished, Quit, Failed };

    // A command of the game: starts it and returns the test, asked before every later frame,
    // of whether it is over; the script waits for it.
    using GameCommand = std::function<std::function<bool()>()>;

    ScriptPlayer(InputScript script, std::map<std::string, GameCommand, std::less<>> gameCommands,
                 int screenWidth, int screenHeight);

    // Runs the script up to the next frame. Failed (with a message naming the line logged) when
    // an object to press is missing or a file cannot be written.
    Status BeforeFrame();

private:
    // Whether the command needs the coming frame; false once it is done.
    bool Perform(const InputScript::Command& command);

    InputScript script_;
    std::map<std::string, GameCommand, std::less<>> gameCommands_;
    int screenWidth_;
    int screenHeight_;
    std::size_t next_ = 0;
    // Frames the current command has been given so far.
    int step_ = 0;
    Vector2 pressAt_;
    std::function<bool()> gameCommandOver_;
    bool failed_ = false;
};

}  // namespace Platform

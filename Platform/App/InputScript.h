#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Math.h"

namespace Platform {

// A script of input for the frame loop, one command a line:
//   wait K                 let K frames pass
//   tap X Y                press and release at phone-screen pixels, origin top left
//   press PATH             tap the centre of the active object whose path ends with PATH
//   drag X1 Y1 X2 Y2 K     press at the first point, move to the second over K frames, release
//   key NAME               press and release a key by its SDL name ("Escape", "Left Shift")
//   shot FILE              save the phone screen as a PNG at its full size
//   dump FILE              save the scene as JSON (SceneDump)
//   quit                   end the run
// plus the game's own commands, which take no arguments ("autoplay"). Blank lines and lines
// starting with "#" are skipped. The whole script is checked when it is read, so a typo on the
// last line stops the run before it starts.
class InputScript {
public:
    enum class Kind { Wait, Tap, Press, Drag, Key, Shot, Dump, Quit, Game };

    struct Command {
        Kind kind = Kind::Quit;
        int line = 0;
        // Tap: from. Drag: from and to. Points are in screen pixels, origin bottom left, as Input
        // takes them.
        Vector2 from;
        Vector2 to;
        // Wait and Drag: frames.
        int frames = 0;
        // Press: the path. Key: the key's SDL name. Shot, Dump: the file. Game: the command.
        std::string text;
    };

    // Names a script line: "FILE:LINE: what is wrong".
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws Error for the first bad line. gameCommands are the extra command names; taps and
    // drags must lie on the screen of the given size.
    static InputScript Parse(std::string_view text, const std::string& fileName,
                             const std::set<std::string, std::less<>>& gameCommands,
                             int screenWidth, int screenHeight);
    // Parse on the file's text; an unreadable file is an Error too.
    static InputScript Load(const std::string& path,
                            const std::set<std::string, std::less<>>& gameCommands, int screenWidth,
                            int screenHeight);

    const std::string& fileName() const { return fileName_; }
    const std::vector<Command>& commands() const { return commands_; }
    // "FILE:LINE: problem", the form of every message about a line.
    std::string Where(const Command& command, const std::string& problem) const;

private:
    std::string fileName_;
    std::vector<Command> commands_;
};

}  // namespace Platform

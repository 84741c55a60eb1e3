/*
 * Reads a text of input commands into a checked list, stopping at the first bad line. Load fetches
 * the file and hands its text to Parse, which cuts it into lines and gives each one that is
 * neither blank nor a comment to LineReader. The reader fills in a Command and answers with a
 * problem text, empty when the line is good; Parse turns a problem into an Error that names the
 * file and line. Nothing is played here: the caller gets the finished list.
 */
#include "Platform/App/InputScript.h"

#include <SDL.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "Platform/Assets/FileError.h"
#include "Platform/Assets/LocalFile.h"
#include "Platform/Base/CommandLine.h"

namespace Platform {
namespace {

constexpr int MostFrames = 100000000;
constexpr std::size_t MostScriptBytes = 1024u * 1024u;

// Words are split at these alone; a line ending in "\r\n" loses its "\r" with the trim.
constexpr const char* Blanks = " \t";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Runs of blanks count as one separator, so no word is ever empty. For the last word, end is npos
// and the length end - start is far too large, which substr cuts down to what is left.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(Blanks); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(Blanks, start);
        words.emplace_back(text.substr(start, end - start));
        start = end == std::string_view::npos ? end : text.find_first_not_of(Blanks, end);
    }
    return words;
}

// A finite number written in full ("12", "-3.5"); nothing after it.
bool ParseNumber(const std::string& word, float& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtof(word.c_str(), &end);
    // Each test catches its own case: no digits at all, trailing characters as in "12px", a value
    // out of range such as "1e999", and the words "inf" and "nan", which strtof accepts. errno is
    // cleared first because strtof leaves it alone on success.
    return end != word.c_str() && *end == '\0' && errno == 0 && std::isfinite(value);
}

// The problem with a line, "" when it is good.
class LineReader {
public:
    LineReader(const std::set<std::string, std::less<>>& gameCommands, int width, int height)
        : gameCommands_(gameCommands), width_(width), height_(height) {}

    // line is trimmed and not empty.
    std::string Read(std::string_view line, InputScript::Command& command) const {
        // Checked before the split, because a control character other than a tab is no separator
        // and would end up unseen inside a word.
        if (const std::string control = ControlCharacter(line); !control.empty()) {
            return "control character " + control + " in the line";
        }
        const std::vector<std::string> words = Words(line);
        const std::string& name = words.front();
        // The rest of the line is kept whole beside the split words, so that a path, file or key
        // name may contain blanks: "key Left Shift" gives "Left Shift" here, but three words
        // above.
        const std::string_view rest = Trim(line.substr(line.find(name) + name.size()));
        const std::size_t arguments = words.size() - 1;
        if (name == "wait") {
            command.kind = InputScript::Kind::Wait;
            // The count is tested first, so words[1] is read only when it exists. Waiting 0 frames
            // is allowed, whereas a drag needs at least 1.
            return arguments == 1 && Frames(words[1], 0, command.frames) ? "" : Usage("wait K");
        }
        if (name == "tap") {
            command.kind = InputScript::Kind::Tap;
            if (arguments != 2) {
                return Usage("tap X Y");
            }
            return Point(words[1], words[2], command.from, "tap X Y");
        }
        if (name == "drag") {
            command.kind = InputScript::Kind::Drag;
            const char* usage = "drag X1 Y1 X2 Y2 K";
            if (arguments != 5 || !Frames(words[5], 1, command.frames)) {
                return Usage(usage);
            }
            std::string problem = Point(words[1], words[2], command.from, usage);
            // The second point is read only when the first is good, so the leftmost mistake is the
            // one reported.
            return problem.empty() ? Point(words[3], words[4], command.to, usage) : problem;
        }
        if (name == "press" || name == "shot" || name == "dump") {
            command.kind = name == "press"  ? InputScript::Kind::Press
                           : name == "shot" ? InputScript::Kind::Shot
                                            : InputScript::Kind::Dump;
            command.text = rest;
            return rest.empty() ? Usage(name == "press" ? "press PATH" : name + " FILE") : "";
        }
        if (name == "key") {
            command.kind = InputScript::Kind::Key;
            if (rest.empty()) {
                return Usage("key NAME");
            }
            const SDL_Keycode key = SDL_GetKeyFromName(std::string(rest).c_str());
            if (key == SDLK_UNKNOWN) {
                return "unknown key \"" + std::string(rest) + "\" (SDL key names, such as Escape)";
            }
            // Stores SDL's own spelling rather than the script's, as the lookup ignores case:
            // "escape" becomes "Escape".
            command.text = SDL_GetKeyName(key);
            return "";
        }
        // Looked up after the built-in commands above, so a game command with one of their names
        // is never reached. A game command called "quit", however, takes precedence over the
        // built-in one.
        const bool game = gameCommands_.find(name) != gameCommands_.end();
        if (name == "quit" || game) {
            command.kind = game ? InputScript::Kind::Game : InputScript::Kind::Quit;
            command.text = name;
            return arguments == 0 ? "" : name + " takes no arguments";
        }
        return "unknown command \"" + name + "\"";
    }

private:
    // The first byte of the line that is neither text nor a blank, as "0x0C"; "" when none is.
    static std::string ControlCharacter(std::string_view line) {
        for (const char c : line) {
            // Through unsigned char, the bytes of UTF-8 text are 0x80 and up and pass; as a signed
            // char they would be negative and fall under 0x20.
            const auto byte = static_cast<unsigned char>(c);
            if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
                constexpr const char* Hex = "0123456789ABCDEF";
                return std::string("0x") + Hex[byte >> 4] + Hex[byte & 0xf];
            }
        }
        return "";
    }

    static std::string Usage(const std::string& usage) { return "expected \"" + usage + "\""; }

    static bool Frames(const std::string& word, int minimum, int& frames) {
        const std::optional<int> value = CommandLine::ParseInt(word, minimum, MostFrames);
        // A rejected word leaves 0 in frames.
        frames = value.value_or(0);
        return value.has_value();
    }

    // Reads a point given from the top left and keeps it from the bottom left, as Input has it.
    std::string Point(const std::string& x, const std::string& y, Vector2& point,
                      const char* usage) const {
        float left = 0.0f;
        float top = 0.0f;
        if (!ParseNumber(x, left) || !ParseNumber(y, top)) {
            return Usage(usage);
        }
        // The edges themselves are allowed: on a screen 1080 wide, x may be 0 or 1080.
        if (left < 0.0f || top < 0.0f || left > width_ || top > height_) {
            return "(" + x + ", " + y + ") is outside the " + std::to_string(width_) + "x" +
                   std::to_string(height_) + " screen";
        }
        // On a screen 1920 high, "tap 10 20" becomes the point (10, 1900).
        point = {left, static_cast<float>(height_) - top};
        return "";
    }

    // Held by reference, so the set must outlive the reader; in Parse both last for the whole
    // call.
    const std::set<std::string, std::less<>>& gameCommands_;
    int width_;
    int height_;
};

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& fileName,
                               const std::set<std::string, std::less<>>& gameCommands,
                               int screenWidth, int screenHeight) {
    InputScript script;
    script.fileName_ = fileName;
    const LineReader reader(gameCommands, screenWidth, screenHeight);
    int number = 0;
    while (!text.empty()) {
        // Blank lines and comments are counted too, so the number matches the line in the file.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // A last line without a line end must empty the text explicitly: npos + 1 wraps to 0, and
        // the same line would be read for ever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        Command command;
        command.line = number;
        if (std::string problem = reader.Read(line, command); !problem.empty()) {
            throw Error(script.Where(command, problem));
        }
        script.commands_.push_back(std::move(command));
    }
    return script;
}

InputScript InputScript::Load(const std::string& path,
                              const std::set<std::string, std::less<>>& gameCommands,
                              int screenWidth, int screenHeight) {
    // A device or a pipe named as the script would be read without end, or wait for a writer.
    std::optional<std::string> text;
    try {
        text = LocalFile::Read(path, MostScriptBytes);
    } catch (const NotAGameFileError& error) {
        throw Error("cannot read the input script " + path +
                    ": a script is a regular file of at most 1 MiB (" + error.what() + ")");
    } catch (const FileError& error) {
        throw Error("cannot read the input script " + path + ": " + error.what());
    }
    // A missing file comes back as an empty optional, not as an exception, and is made an Error
    // here like the other failures. An empty file is no failure and gives a script without
    // commands.
    if (!text) {
        throw Error("cannot read the input script " + path + ": no such file");
    }
    return Parse(*text, path, gameCommands, screenWidth, screenHeight);
}

std::string InputScript::Where(const Command& command, const std::string& problem) const {
    return fileName_ + ":" + std::to_string(command.line) + ": " + problem;
}

}  // namespace Platform

// tessel-levels: checks, reports and explores the packaged level masks with the game's own rules.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Clearability.h"
#include "Commands.h"
#include "Platform/Base/CommandLine.h"
#include "Platform/Base/Log.h"
#include "ScreenClass.h"

namespace {

// Goes to standard output when help is asked for, and to standard error when the command is
// missing or unknown.
constexpr const char* kOverview =
    "usage: tessel-levels COMMAND [ARGS]\n"
    "\n"
    "  check [--data DIR]            validate every level mask; exit 1 listing each failure\n"
    "  report [--data DIR] [SOLVE]   one row per level and screen class\n"
    "  solve [--data DIR] [SOLVE]    how often each level's deal can be cleared with no tool\n"
    "  path RECORD ax,ay bx,by       the link line between two tiles of a level record\n"
    "\n"
    "SOLVE: [--deals K] [--seconds S] [--jobs J]\n"
    "\n"
    "Run `tessel-levels COMMAND --help` for the details of one command.\n";

// Ends in a colon because Help prints the list of screens right after it. The numbers repeat the
// constants in PlayArea and must change with them. For example, 14% of a world height of 10 is
// 1.4, which puts the header's lower edge at 5 - 1.4 = 3.6, and the clearance of 0.1 lowers the
// limit to 3.5.
constexpr const char* kGeometry =
    "The play screen the masks are made for: camera \"MainCamera\" at (0,0) with orthographic\n"
    "size h = 5 (world height 10) on every screen; a header bar over the top 14% of the screen,\n"
    "so marginTop (its lower edge) = +3.6; a tool bar over the bottom 10%, so marginBottom (its\n"
    "lower edge) = -5.0 and its upper edge -4.0; a side margin of 0.3. The game centres the\n"
    "board between marginTop and marginBottom. A mask fits a screen of aspect a when every cell\n"
    "of its whole grid lies within x in [-h*a, h*a] and y in [-3.9, +3.5] (0.1 clear of both\n"
    "bars); the fit margin is the smallest such slack, in world units, over the screens:\n";

// The empty last line separates this text from the geometry that Help prints after it.
constexpr const char* kCheckHelp =
    "usage: tessel-levels check [--data DIR]\n"
    "\n"
    "Reads DIR/LinkMap/{iPhone,small_iPhone,iPad}/map_1.csv ... map_90.csv (DIR defaults to\n"
    "the repository's assets folder; a build's packaged data folder works too) and checks that\n"
    "each file exists and parses (no empty file, no ragged rows, every field 0 or 1), has an\n"
    "even number of filled cells, at least 2, fits the play area of every screen of its class,\n"
    "and holds at most 15% fewer tiles than the level before it. Prints a one-line summary and\n"
    "exits 0, or lists every failure with its file and exits 1.\n"
    "\n";

// Followed by the geometry as well, since the fit margin is one of its columns. By the time limit
// formula, a level of 60 tiles gets about 132 seconds.
constexpr const char* kReportHelp =
    "usage: tessel-levels report [--data DIR] [--deals K] [--seconds S] [--jobs J]\n"
    "\n"
    "Prints one row per level and screen class: level, class, rows, columns, tiles, the kinds\n"
    "the deal will use, the time limit (tiles x 2 x 1.1 s, in single precision as the game\n"
    "computes it), the fit margin and the share of K deals that can be cleared with no tool\n"
    "(as `solve` finds it; --deals 0 leaves the column out). Exits 1 when a mask cannot be\n"
    "read.\n"
    "\n";

// Printed without the geometry, so it has no empty line at its end. The defaults named here repeat
// those of SolveOptions and must be kept equal to them.
constexpr const char* kSolveHelp =
    "usage: tessel-levels solve [--data DIR] [--deals K] [--seconds S] [--jobs J]\n"
    "\n"
    "For every level and screen class, deals K boards (default 100) the way the game deals a\n"
    "level, on fixed seeds so that every run sees the same boards, and decides for each with an\n"
    "exact search over the game's path finder whether it can be cleared pair by pair with no\n"
    "tool. A board whose search takes more than S seconds of processor time (default 2)\n"
    "counts as unknown. The boards are spread over J threads (default one per core).\n"
    "\n"
    "Prints per level and class: tiles, the share of deals that can be cleared, the share left\n"
    "unknown, and over the deals not cleared the median of the fewest tiles left on a board\n"
    "that is lost for sure: no pair joins, or the last two tiles of two kinds stand crosswise\n"
    "in a square (\"-\" when every deal was cleared); then one summary line. Exits 1 when a\n"
    "mask cannot be read, 2 on bad arguments.\n";

// Cells are written column first, while the record names a row index and a column index; RunPath
// does the swap when it looks up the tiles.
constexpr const char* kPathHelp =
    "usage: tessel-levels path RECORD ax,ay bx,by\n"
    "\n"
    "Reads the level record file RECORD (JSON with m_blockBaseInfoList, gameLevels,\n"
    "scoreObtained and starObtained; cells with blockType 0 or 1, animationName text or null,\n"
    "rowIndex and colIndex) and prints the line the game's path finder draws from the tile at\n"
    "column ax, row ay to the tile at column bx, row by: one \"x,y\" per line, points just\n"
    "outside the board included, or nothing when the two tiles do not join. Exits 0; a bad\n"
    "record, a bad cell, or a cell outside the board or without a tile exits 2 with a message.\n";

// Run applies this only to the command and to the argument right after it. A help word further
// along is handled like any other argument.
bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h" || arg == "help";
}

// Answers the exit code for bad input, so a caller can print and return in one statement. Standard
// error keeps the text out of output piped to another program.
int Usage(const char* text) {
    std::fputs(text, stderr);
    return 2;
}

// Help that was asked for is a success: it goes to standard output and answers 0. The screens are
// read from ScreenClasses(), so a screen added there shows up here without a change.
int Help(const char* text, bool withGeometry) {
    std::fputs(text, stdout);
    if (withGeometry) {
        std::fputs(kGeometry, stdout);
        for (const TesselLevels::ScreenClass& screenClass : TesselLevels::ScreenClasses()) {
            std::string line = "  " + std::string(screenClass.folder);
            // Pads the name so that the screens line up: "  small_iPhone" is 14 characters and
            // gets two spaces. resize also cuts, so a folder name longer than 14 characters would
            // lose its end.
            line.resize(16, ' ');
            for (const TesselLevels::Screen& screen : screenClass.screens) {
                // Comparing addresses finds the first screen, which gets no comma before it. This
                // needs the loop variable to be a reference; a copy would never match.
                line += (&screen == &screenClass.screens.front() ? "" : ", ") +
                        std::to_string(screen.width) + "x" + std::to_string(screen.height) + " (" +
                        std::string(screen.label) + ")";
            }
            std::puts(line.c_str());
        }
    }
    return 0;
}

// The arguments of the commands that read the packaged masks.
struct MaskArguments {
    // Stays in force when --data is not given. The macro has to be defined when this file is
    // compiled.
    std::filesystem::path folder = TESSEL_LEVELS_ASSETS;
    TesselLevels::SolveOptions solve;
};

// A flag's value as a number of at least least; wanted is the message for anything else.
template <typename Number>
Platform::CommandLine::ValueHandler NumberFlag(Number& value, Number least, const char* wanted) {
    // The handler keeps a reference to value and the bare pointer wanted, so both must outlive the
    // parsing. Here value lies in the caller's MaskArguments and wanted is a string literal.
    return [&value, least, wanted](const std::string& text) -> std::string {
        Number number{};
        // from_chars ignores the locale and skips no leading space. It stops at the first
        // character that does not fit, so "12x" succeeds with end at the "x"; the check on end
        // below is what refuses it.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
            number < least) {
            return wanted;
        }
        // Written only after the checks, so a refused text leaves the default untouched.
        value = number;
        return "";
    };
}

// The flags of the commands that read the packaged masks; nullopt when all were understood,
// otherwise what was wrong.
std::optional<std::string> ParseMaskArguments(const std::vector<std::string_view>& args,
                                              bool withSolve, MaskArguments& parsed) {
    // The commands' help texts stand above; the flags are only parsed here.
    Platform::CommandLine flags("tessel-levels");
    flags.AddValue("--data", "DIR", "", [&parsed](const std::string& value) -> std::string {
        if (value.empty()) {
            return "no folder given";
        }
        parsed.folder = value;
        return "";
    });
    // check runs no search, so its parser is not given these flags.
    if (withSolve) {
        // 0 is allowed: report then leaves out the share of cleared deals.
        flags.AddValue("--deals", "K", "",
                       NumberFlag(parsed.solve.deals, 0, "deals are 0 or more"));
        // The least value is the smallest double above zero, which turns the "at least" test of
        // NumberFlag into "more than 0".
        flags.AddValue("--seconds", "S", "",
                       // Any time above none.
                       NumberFlag(parsed.solve.seconds, std::nextafter(0.0, 1.0),
                                  "a search takes more than 0 seconds"));
        // The 0 that means one thread per core cannot be typed; leaving the flag out gives it.
        flags.AddValue("--jobs", "J", "", NumberFlag(parsed.solve.jobs, 1, "jobs are 1 or more"));
    }
    // The handlers fill parsed while this runs, through the references they captured.
    return flags.Parse(std::vector<std::string>(args.begin(), args.end()));
}

// Picks the command and answers the process's exit code. Help is looked for before any flag is
// parsed, so "report --help" works whatever follows it.
int Run(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        return Usage(kOverview);
    }
    const std::string_view command = args[0];
    const std::vector<std::string_view> rest(args.begin() + 1, args.end());
    const bool wantsHelp = !rest.empty() && IsHelp(rest[0]);
    if (IsHelp(command)) {
        return Help(kOverview, true);
    }
    if (command == "check" || command == "report" || command == "solve") {
        const char* help = command == "check"    ? kCheckHelp
                           : command == "report" ? kReportHelp
                                                 : kSolveHelp;
        if (wantsHelp) {
            // solve reports no fit margin, so its help goes without the geometry.
            return Help(help, command != "solve");
        }
        MaskArguments parsed;
        // The condition holds when there is a problem, not when parsing succeeds. The message then
        // comes first and the command's help after it.
        if (const std::optional<std::string> problem =
                ParseMaskArguments(rest, command != "check", parsed)) {
            // A string_view need not end in a null character, so the length is passed as the
            // precision, which printf takes as an int.
            std::fprintf(stderr, "tessel-levels %.*s: %s\n\n", static_cast<int>(command.size()),
                         command.data(), problem->c_str());
            return Usage(help);
        }
        if (command == "check") {
            return TesselLevels::RunCheck(parsed.folder);
        }
        return command == "report" ? TesselLevels::RunReport(parsed.folder, parsed.solve)
                                   : TesselLevels::RunSolve(parsed.folder, parsed.solve);
    }
    if (command == "path") {
        if (wantsHelp) {
            return Help(kPathHelp, false);
        }
        // Exactly the record and two cells; path takes no flags.
        if (rest.size() != 3) {
            return Usage(kPathHelp);
        }
        return TesselLevels::RunPath(std::filesystem::path(rest[0]), rest[1], rest[2]);
    }
    std::fprintf(stderr, "tessel-levels: unknown command \"%.*s\"\n\n",
                 static_cast<int>(command.size()), command.data());
    return Usage(kOverview);
}

}  // namespace

// Leaves out the program name and hands the rest to Run as views into argv, which lives as long as
// the process. An exception that reaches this point ends with code 2, the same as bad input.
int main(int argc, char** argv) {
    // The game's own log lines (the path finder's trace among them) are not this tool's output.
    Platform::Log::SetQuiet(true);
    try {
        return Run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessel-levels: %s\n", error.what());
        return 2;
    }
}

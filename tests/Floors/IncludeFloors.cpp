/*
 * Walks the sources under a root and reports each quoted include that reaches a folder its own
 * folder may not use. A fixed table gives the direct permissions, which are first expanded into
 * the full set of folders reachable from each one. Every file and every project include is then
 * mapped to its floor by path, and the pair is looked up in that set. Files or includes that map
 * to no floor are reported as well, so a new folder has to be entered in the table.
 */
#include "Floors/IncludeFloors.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace Tessel::Floors {
namespace {

// Each folder and the folders right below it that it may use; what those may use it may use
// too. docs/ARCHITECTURE.md draws the same floors.
struct Floor {
    // Relative to the root, with forward slashes and no slash at the end: FloorOf appends one, so
    // that "Platform/Base" does not match a path in "Platform/Basement".
    const char* folder;
    std::vector<const char*> uses;
    // The top floor holds the files beside the program only: a new folder below it needs its
    // own floor.
    bool ownFilesOnly = false;
};

// A name in a uses list must be spelled exactly like the folder of its own row, because Reachable
// follows it by string comparison. A misspelt one would lead to no further floors.
const std::vector<Floor>& Floors() {
    static const std::vector<Floor> floors = {
        {"Platform/Base", {}},
        {"Platform/Assets", {"Platform/Base"}},
        {"Platform/Store", {"Platform/Assets"}},
        {"Platform/Core", {"Platform/Base"}},
        {"Platform/Render", {"Platform/Core"}},
        {"Platform/Audio", {"Platform/Render"}},
        {"Platform/UI", {"Platform/Render"}},
        {"Platform/Host", {"Platform/Base"}},
        {"Platform/App", {"Platform/Store", "Platform/Audio", "Platform/UI", "Platform/Host"}},
        {"Platform/Web", {"Platform/App"}},
        {"SSTools", {"Platform/UI"}},
        {"Games/Tessel/Scripts/Board", {"Platform/Base"}},
        {"Games/Tessel/Scripts/Player", {"Platform/Store"}},
        {"Games/Tessel/Scripts/Level",
         {"Games/Tessel/Scripts/Board", "Games/Tessel/Scripts/Player"}},
        {"Games/Tessel/Scripts/Host", {"Platform/Audio", "Platform/Host"}},
        {"Games/Common",
         {"Games/Tessel/Scripts/Host", "Games/Tessel/Scripts/Level", "SSTools", "Platform/UI"}},
        {"Games/Tessel/Scripts/Scene", {"Games/Common"}},
        {"Games/Tessel/Scripts/Popup", {"Games/Tessel/Scripts/Scene"}},
        {"Games/Tessel/Scripts/Audio", {"Games/Tessel/Scripts/Popup"}},
        {"Games/Tessel/Scripts/LevelSelect", {"Games/Tessel/Scripts/Audio"}},
        {"Games/Tessel/Scripts/Play", {"Games/Tessel/Scripts/Popup", "Platform/App"}},
        {"Games/Tessel/DesktopHost", {"Games/Common", "Platform/App"}},
        {"Games/Tessel",
         {"Games/Tessel/Scripts/Play", "Games/Tessel/Scripts/LevelSelect",
          "Games/Tessel/DesktopHost"},
         true},
    };
    return floors;
}

// The one include that still runs up: the host's helpers open a popup for the shop, which calls
// them back.
const std::set<std::pair<std::string, std::string>>& KnownExceptions() {
    // Both the file and the include text must match, so another file including the same popup
    // header is still reported.
    static const std::set<std::pair<std::string, std::string>> known = {
        {"Games/Tessel/Scripts/Host/GameCommon.cpp", "Games/Tessel/Scripts/Popup/PopupObject.h"},
        {"Games/Tessel/Scripts/Host/GameCommon.cpp", "Games/Tessel/Scripts/Popup/PopupOpening.h"},
    };
    return known;
}

// The floor of a path: the longest folder of the table it lies in.
std::optional<std::string> FloorOf(const std::string& path) {
    std::optional<std::string> best;
    for (const Floor& floor : Floors()) {
        const std::string folder = floor.folder;
        // For "Games/Tessel" the search starts just after its slash:
        // "Games/Tessel/GameComponents.h" has no further slash and is inside, while
        // "Games/Tessel/New/A.h" has one and is not.
        const bool inside =
            path.starts_with(folder + "/") &&
            (!floor.ownFilesOnly || path.find('/', folder.size() + 1) == std::string::npos);
        // The longest match wins, so the order of the rows does not matter.
        if (inside && (!best || folder.size() > best->size())) {
            best = folder;
        }
    }
    return best;
}

// Follows the uses lists with a stack of names still to visit. Platform/UI lists only
// Platform/Render, but through it also gets Platform/Core and Platform/Base.
std::map<std::string, std::set<std::string>> Reachable() {
    std::map<std::string, std::set<std::string>> reach;
    for (const Floor& floor : Floors()) {
        std::set<std::string>& seen = reach[floor.folder];
        std::vector<std::string> open(floor.uses.begin(), floor.uses.end());
        while (!open.empty()) {
            const std::string next = open.back();
            open.pop_back();
            // A floor can be reached twice, as Platform/Render is from Platform/App through Audio
            // and UI. Expanding it only the first time also ends the loop should the table contain
            // a cycle.
            if (!seen.insert(next).second) {
                continue;
            }
            for (const Floor& below : Floors()) {
                if (next == below.folder) {
                    open.insert(open.end(), below.uses.begin(), below.uses.end());
                }
            }
        }
    }
    return reach;
}

bool IsSource(const std::filesystem::path& path) {
    return path.extension() == ".h" || path.extension() == ".cpp";
}

}  // namespace

std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root) {
    const std::map<std::string, std::set<std::string>> reach = Reachable();
    std::vector<std::string> files;
    for (const char* top : {"Games", "Platform", "SSTools"}) {
        // A missing top folder is skipped, since the directory iterator would throw on it.
        if (!std::filesystem::is_directory(root / top)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            if (entry.is_regular_file() && IsSource(entry.path())) {
                // Forward slashes on every platform, to match the table and the include texts.
                files.push_back(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    // Angle-bracket includes do not match, nor do lines that begin with a comment sign.
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<UpwardInclude> found;
    for (const std::string& file : files) {
        const std::optional<std::string> from = FloorOf(file);
        if (!from) {
            found.push_back({file, 0, "", "its folder has no floor"});
            continue;
        }
        std::ifstream in(root / file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, quoted)) {
                continue;
            }
            const std::string include = match[1];
            const bool ours = include.starts_with("Games/") || include.starts_with("Platform/") ||
                              include.starts_with("SSTools/");
            // Only paths written from one of the three top folders are judged, so
            // "support/FuzzCheck.h" would be passed over.
            if (!ours) {
                continue;
            }
            // A floor is not in its own reachable set, hence the separate test for equal floors
            // below. The lookup with at() cannot fail, because FloorOf returns only folders of the
            // table and Reachable makes an entry for each.
            const std::optional<std::string> to = FloorOf(include);
            if (!to) {
                found.push_back({file, line, include, "the included folder has no floor"});
            } else if (*to != *from && !reach.at(*from).contains(*to) &&
                       !KnownExceptions().contains({file, include})) {
                found.push_back({file, line, include, *from + " may not use " + *to});
            }
        }
    }
    return found;
}

}  // namespace Tessel::Floors

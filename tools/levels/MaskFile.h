#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Games/Tessel/Scripts/Level/MapInfo.h"
#include "ScreenClass.h"

namespace TesselLevels {

// One packaged level map file, read and measured the way the game would read it.
struct MaskFile {
    int level = 0;
    const ScreenClass* screenClass = nullptr;
    std::string path;  // relative to the data folder, e.g. "LinkMap/iPhone/map_12.csv"

    // Set when the file could be read and parsed; otherwise the file is missing or `unreadable`
    // says why it cannot be parsed.
    std::optional<TesselGame::MapInfo> mask;
    bool missing = false;
    std::string unreadable;

    // The lines holding a field other than "0" or "1", which the game reads as an empty cell:
    // a stray space or a "2" is almost always a slip, so they are reported.
    std::vector<int> linesWithOddFields;

    int rows = 0;
    int columns = 0;
    int tiles = 0;
};

// Every mask of every screen class, levels 1 to 90, in class order and then level order.
std::vector<MaskFile> ReadMaskFiles(const std::filesystem::path& dataFolder);

// Whether the data folder has a LinkMap folder at all; without one every file would be missing.
bool HasMaskFolder(const std::filesystem::path& dataFolder);

// For the commands that print one row per mask: every mask ordered by level, the classes of a
// level in class order. Without a LinkMap folder it says so on standard error, naming the
// command, and answers nothing.
std::optional<std::vector<MaskFile>> ReadMaskFilesByLevel(const std::filesystem::path& dataFolder,
                                                          const char* command);
// The row of a mask that could not be read: its level, class and why.
void PrintUnreadableRow(const MaskFile& file);

}  // namespace TesselLevels

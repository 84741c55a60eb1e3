/*
 * Loads the level masks of every screen class from the data folder and measures them, keeping a
 * record even for a file that fails so that a command can still print a row for it. ReadMaskFiles
 * builds each path, reads the text, hands it to the game's parser and scans the same text
 * separately for odd fields. ReadMaskFilesByLevel first checks that the folder exists, then
 * reorders the result by level. A LevelDataError is kept as text in the record, so one bad mask
 * does not stop the rest.
 */
#include "MaskFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Games/Tessel/Scripts/Board/TesselExtensions.h"
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Level/LevelDataError.h"
#include "Games/Tessel/Scripts/Level/LevelMask.h"

namespace TesselLevels {
namespace {

// Empty only when the file cannot be opened. An empty file gives an empty string, so it goes on to
// the parser instead of counting as missing.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<int> LinesWithOddFields(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<int> lines;
    for (int line = 1; !text.empty(); ++line) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        std::string_view rest = text.substr(0, end);
        for (;;) {
            const size_t comma = rest.find(',');
            const std::string_view field = rest.substr(0, comma);
            // An empty field is odd too, so a blank line or a trailing comma is reported. The
            // break lists a line once, however many odd fields it has.
            if (field != "0" && field != "1") {
                lines.push_back(line);
                break;
            }
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
        text.remove_prefix(end);
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(1, text.size()));
    }
    return lines;
}

// Where the game reads the level's mask on the class's typical screen, under the data folder.
std::string MaskPath(const ScreenClass& screenClass, int level) {
    const Screen& typical = screenClass.screens.front();
    const float ratio = static_cast<float>(typical.width) / static_cast<float>(typical.height);
    return TesselGame::GameDataManager::LevelMapPrefix(ratio) + std::to_string(level) + ".csv";
}

}  // namespace

bool HasMaskFolder(const std::filesystem::path& dataFolder) {
    return std::filesystem::is_directory(dataFolder / "LinkMap");
}

std::vector<MaskFile> ReadMaskFiles(const std::filesystem::path& dataFolder) {
    std::vector<MaskFile> files;
    for (const ScreenClass& screenClass : ScreenClasses()) {
        for (int level = 1; level <= kLevelCount; ++level) {
            MaskFile& file = files.emplace_back();
            file.level = level;
            file.screenClass = &screenClass;
            file.path = MaskPath(screenClass, level);
            const std::optional<std::string> text = ReadText(dataFolder / file.path);
            if (!text) {
                file.missing = true;
                continue;
            }
            try {
                TesselGame::MapInfo mask;
                mask.gameLevels = level;
                mask.m_blockBaseInfoList = TesselGame::LevelMask::Parse(*text, file.path);
                file.rows = static_cast<int>(mask.m_blockBaseInfoList.size());
                file.columns = static_cast<int>(mask.m_blockBaseInfoList.front().size());
                file.tiles =
                    TesselGame::TesselExtensions::NeedFillBlockNum(mask.m_blockBaseInfoList);
                // Stored last, so a mask that is set always comes with its rows, columns and tiles
                // filled in.
                file.mask = std::move(mask);
            } catch (const TesselGame::LevelDataError& error) {
                file.unreadable = error.what();
            }
            file.linesWithOddFields = LinesWithOddFields(*text);
        }
    }
    return files;
}

std::optional<std::vector<MaskFile>> ReadMaskFilesByLevel(const std::filesystem::path& dataFolder,
                                                          const char* command) {
    if (!HasMaskFolder(dataFolder)) {
        std::fprintf(stderr, "tessel-levels %s: no LinkMap folder under %s\n", command,
                     dataFolder.string().c_str());
        return std::nullopt;
    }
    std::vector<MaskFile> files = ReadMaskFiles(dataFolder);
    // The sort must be stable: the files arrive class by class, and equal levels keep that class
    // order.
    std::stable_sort(files.begin(), files.end(),
                     [](const MaskFile& a, const MaskFile& b) { return a.level < b.level; });
    return files;
}

void PrintUnreadableRow(const MaskFile& file) {
    std::printf("%5d  %-12s  unreadable: %s\n", file.level,
                std::string(file.screenClass->folder).c_str(),
                file.missing ? "missing" : file.unreadable.c_str());
}

}  // namespace TesselLevels

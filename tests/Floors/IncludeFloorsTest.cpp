/*
 * Runs FindUpwardIncludes over throwaway source trees of one file each and compares what it names
 * with the list the case expects. The test writes the case's text under the temporary folder,
 * flattens each finding to one string and compares whole lists, so a finding too many fails like
 * one too few. The reason text of a finding is not compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Floors/IncludeFloors.h"

namespace Tessel::Floors {
namespace {

struct Case {
    const char* name;
    // Path below the root; its folder decides which includes the text may have.
    const char* file;
    const char* text;
    std::vector<std::string> found;  // "file:line include" of each include named
};

class IncludeFloorsCase : public testing::TestWithParam<Case> {};

TEST_P(IncludeFloorsCase, NamesTheFileAndTheIncludeThatRunsUp) {
    const Case& c = GetParam();
    // The case's name is in the folder's name, so cases run side by side do not share a tree.
    const std::filesystem::path root =
        std::filesystem::path(testing::TempDir()) / ("include_floors_" + std::string(c.name));
    // A tree left by a run that was cut short would be scanned along with this one.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories((root / c.file).parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // scan reads the file.
    std::ofstream(root / c.file) << c.text;

    std::vector<std::string> found;
    for (const UpwardInclude& upward : FindUpwardIncludes(root)) {
        found.push_back(upward.file + ":" + std::to_string(upward.line) + " " + upward.include);
    }
    EXPECT_EQ(found, c.found);
    std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeFloorsCase,
    testing::Values(
        Case{"down",
             "Games/Tessel/Scripts/Level/A.cpp",
             "#include \"Games/Tessel/Scripts/Board/Board.h\"\n#include <vector>\n"
             "#include \"Platform/Base/Log.h\"\n",
             {}},
        Case{"up",
             "Games/Tessel/Scripts/Board/B.cpp",
             "#include \"Platform/Base/Log.h\"\n  #  include \"Games/Tessel/Scripts/Level/M.h\"\n",
             {"Games/Tessel/Scripts/Board/B.cpp:2 Games/Tessel/Scripts/Level/M.h"}},
        Case{"rules_to_engine",
             "Games/Tessel/Scripts/Level/C.cpp",
             "#include \"Platform/Core/Screen.h\"\n",
             {"Games/Tessel/Scripts/Level/C.cpp:1 Platform/Core/Screen.h"}},
        Case{"platform_to_game",
             "Platform/Audio/D.cpp",
             "#include \"Platform/Render/Resources.h\"\n#include \"Games/Common/TesselData.h\"\n",
             {"Platform/Audio/D.cpp:2 Games/Common/TesselData.h"}},
        Case{"sideways",
             "Games/Tessel/Scripts/Play/E.cpp",
             "#include \"Games/Tessel/Scripts/LevelSelect/LevelMapTable.h\"\n",
             {"Games/Tessel/Scripts/Play/E.cpp:1 "
              "Games/Tessel/Scripts/LevelSelect/LevelMapTable.h"}},
        Case{"new_folder",
             "Games/Tessel/Scripts/Shop/F.cpp",
             "#include \"Platform/Base/Log.h\"\n",
             {"Games/Tessel/Scripts/Shop/F.cpp:0 "}},
        Case{"top",
             "Games/Tessel/G.cpp",
             "#include \"Games/Tessel/Scripts/Play/GameSceneManager.h\"\n"
             "#include \"Games/Tessel/DesktopHost/DesktopHost.h\"\n",
             {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tessel::Floors

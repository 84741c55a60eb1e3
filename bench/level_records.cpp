// links: tessel_rules
#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Platform/Assets/PackagedData.h"
#include "Platform/Assets/WritableFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int Levels = 90;
// The masks lie in the folder of the typical phone, the default view's.
const TesselGame::ViewMetrics Phone;

// A writable folder holding a dealt record for every level, as after a player opened them all.
// Masks are 10 columns by 16 rows with a few empty cells, the size of the late levels.
class DealtLevels {
public:
    DealtLevels() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-bench-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root_ = pattern;
        const std::string packaged = root_ + "/packaged";
        std::filesystem::create_directories(packaged + "/LinkMap/iPhone");
        for (int level = 1; level <= Levels; ++level) {
            std::ofstream mask(packaged + "/LinkMap/iPhone/map_" + std::to_string(level) + ".csv");
            for (int row = 0; row < 16; ++row) {
                for (int column = 0; column < 10; ++column) {
                    // Holes come in side-by-side pairs, so the tiles pair up too.
                    const bool hole = (row + column / 2 + level) % 7 == 0;
                    mask << (column ? "," : "") << (hole ? "0" : "1");
                }
                mask << "\r\n";
            }
        }
        Platform::WritableFolder::SetPath(root_ + "/data");
        Platform::PackagedData::Mount(packaged);
        for (int level = 1; level <= Levels; ++level) {
            TesselGame::GameDataManager::PreloadGameMap(level, Phone);
        }
    }
    ~DealtLevels() {
        Platform::PackagedData::Unmount();
        Platform::WritableFolder::Reset();
        std::filesystem::remove_all(root_);
    }

private:
    std::string root_;
};

// The level map screen reads every level's record once while it builds its buttons.
void ReadAllLevelRecords(benchmark::State& state) {
    DealtLevels levels;
    for (auto _ : state) {
        int stars = 0;
        for (int level = 1; level <= Levels; ++level) {
            const auto record = TesselGame::GameDataManager::BaseMapInfoByLevels(level, Phone);
            stars += record ? record->starObtained + 1 : 0;
        }
        benchmark::DoNotOptimize(stars);
    }
}
BENCHMARK(ReadAllLevelRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Games/Tessel/Scripts/Board/BlockType.h"
#include "Games/Tessel/Scripts/Board/KindCountEntry.h"
#include "Platform/Base/Random.h"

namespace TesselGame {

// List helpers shared by the deal, the shuffle tool and the screens that list a board's kinds.
class TesselExtensions {
public:
    TesselExtensions() = delete;

    // Shuffles in place with a fresh generator. Each position i swaps with a draw from
    // [0, count - 1): the last index is never drawn, so two elements always trade places and a
    // single element stays put.
    template <typename T>
    static void ListRandom(std::vector<T>& sources) {
        Platform::RandomGenerator generator = Platform::Random::Create();
        const int count = static_cast<int>(sources.size());
        for (int i = 0; i < count; ++i) {
            const int j = generator.Range(0, count - 1);
            if (j != i) {
                std::swap(sources[i], sources[j]);
            }
        }
    }

    // Removes and returns the element at index; out of range gives T{} (absent for an optional)
    // and leaves the list as it was.
    template <typename T>
    static T PopAt(std::vector<T>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size())) {
            return T{};
        }
        T element = std::move(list[static_cast<std::size_t>(index)]);
        list.erase(list.begin() + index);
        return element;
    }

    // The kinds on a grid with their tile counts, most tiles first; equal counts keep the order in
    // which their kinds first appear row by row. Cells without a name are not counted.
    template <typename Grid>
    static std::vector<KindCountEntry> AnimationNameInvertedOrder(const Grid& grid) {
        std::vector<std::pair<std::string_view, int>> groups;
        for (const auto& row : grid) {
            for (const auto& cell : row) {
                if (!cell.animationName || cell.animationName->empty()) {
                    continue;
                }
                const std::string_view name = *cell.animationName;
                auto group = std::find_if(groups.begin(), groups.end(), [name](const auto& entry) {
                    return entry.first == name;
                });
                if (group == groups.end()) {
                    groups.emplace_back(name, 1);
                } else {
                    ++group->second;
                }
            }
        }
        std::stable_sort(groups.begin(), groups.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<KindCountEntry> entries;
        entries.reserve(groups.size());
        for (const auto& [name, count] : groups) {
            entries.push_back({std::string(name), std::to_string(count)});
        }
        return entries;
    }

    // Number of filled cells of a grid of BaseBlockInfo or BlockInfo rows.
    template <typename Grid>
    static std::int32_t NeedFillBlockNum(const Grid& grid) {
        std::int32_t filled = 0;
        for (const auto& row : grid) {
            for (const auto& cell : row) {
                if (cell.blockType == BlockType_Fill) {
                    ++filled;
                }
            }
        }
        return filled;
    }
};

}  // namespace TesselGame

#pragma once

#include <filesystem>
#include <string_view>

#include "Clearability.h"

namespace TesselLevels {

// Exit codes: 0 done, 1 a mask breaks a rule (or cannot be read), 2 bad input to the command.

// Validates every packaged mask; lists every failure, or prints a one-line summary.
int RunCheck(const std::filesystem::path& dataFolder);
// One row per level and screen class: size, tiles, kinds, time limit, fit margin and the share
// of deals that can be cleared (left out with no deals).
int RunReport(const std::filesystem::path& dataFolder, const SolveOptions& options);
// Per level and screen class, how often its deal can be cleared with no tool.
int RunSolve(const std::filesystem::path& dataFolder, const SolveOptions& options);
// The line the game's path finder draws from cell a to cell b of a level record, one "x,y" a
// line, nothing when the tiles do not join.
int RunPath(const std::filesystem::path& record, std::string_view cellA, std::string_view cellB);

}  // namespace TesselLevels

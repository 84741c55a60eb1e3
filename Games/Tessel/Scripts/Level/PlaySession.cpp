#include "Games/Tessel/Scripts/Level/PlaySession.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Platform/Assets/FileError.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Math.h"

namespace TesselGame {
namespace {

TapChange Change(TapOutcome outcome, BlockInfo& tapped) {
    TapChange change;
    change.outcome = outcome;
    change.tapped = &tapped;
    return change;
}

ToolChange Spent(BlockInfo* dropped) {
    ToolChange change;
    change.available = true;
    change.dropped = dropped;
    return change;
}

}  // namespace

PlaySession::PlaySession(Board board, float timeLimitSeconds, MapInfo record)
    : board_(std::move(board)), timeLimit_(timeLimitSeconds), record_(std::move(record)) {}

float PlaySession::TimeLeftShare() const {
    return timeLimit_ > 0.0f ? Platform::Clamp01((timeLimit_ - elapsed_) / timeLimit_) : 0.0f;
}

float PlaySession::TickedTimeLeftShare() const {
    return timeLimit_ > 0.0f ? Platform::Clamp01((timeLimit_ - std::floor(elapsed_)) / timeLimit_)
                             : 0.0f;
}

float PlaySession::SecondsToNextTick() const {
    const float nextTick = std::floor(elapsed_) + 1.0f;
    return std::max(0.0f, std::min(nextTick, timeLimit_) - elapsed_);
}

void PlaySession::Advance(float seconds) {
    if (!end_) {
        elapsed_ += seconds;
    }
}

std::int32_t PlaySession::StarsForTimeLeft(float share) {
    if (share >= 0.4f) {
        return 3;
    }
    return share >= 0.25f ? 2 : 1;
}

std::optional<LevelEnd> PlaySession::CheckEnd(bool removalsShown) {
    if (end_) {
        return std::nullopt;
    }
    if (removalsShown && board_.IsCleared()) {
        end_ = LevelEnd{true, score_, StarsForTimeLeft(TimeLeftShare())};
        StoreWin();
    } else if (timeLimit_ <= elapsed_) {
        end_ = LevelEnd{false, score_, 0};
    }
    return end_;
}

void PlaySession::StoreWin() {
    record_.scoreObtained = end_->score;
    record_.starObtained = end_->stars;
    try {
        GameDataManager::UpdateMapInfo(record_);
    } catch (const Platform::FileError& error) {
        // The player still sees the win, and the result waits to be stored at the next chance.
        // PlayerNotices keeps telling the player until it is stored.
        Platform::Log::Error("cannot store the result of level " +
                             std::to_string(record_.gameLevels) + " (" + error.what() +
                             "); it is kept and stored at the next chance");
    }
}

TapChange PlaySession::Tap(GridPoint cell) {
    BlockInfo* tapped = board_.cellAt(cell);
    return tapped != nullptr ? Tap(*tapped) : TapChange{};
}

TapChange PlaySession::Tap(BlockInfo& cell) {
    if (end_ || cell.blockType != BlockType_Fill) {
        return {};
    }
    if (armedTool_ == GamePropBomb) {
        return Bomb(cell);
    }
    if (&cell == selection_) {
        Select(nullptr);
        return Change(TapOutcome::Deselected, cell);
    }
    return Pairing(cell);
}

TapChange PlaySession::Pairing(BlockInfo& tapped) {
    if (selection_ == nullptr) {
        Select(&tapped);
        return Change(TapOutcome::Selected, tapped);
    }
    BlockInfo& earlier = *selection_;
    std::vector<GridPoint> path = board_.CheckToPointCanRemove(earlier, tapped);
    if (!path.empty()) {
        Select(nullptr);
        TapChange change = Change(TapOutcome::Paired, tapped);
        change.points = RemovePair(earlier, tapped);
        change.pair = JoinablePair{&earlier, &tapped, std::move(path)};
        return change;
    }
    Select(&tapped);
    TapChange change = Change(TapOutcome::Mismatched, tapped);
    change.dropped = &earlier;
    change.sameAnimal = earlier.animationName == tapped.animationName;
    return change;
}

TapChange PlaySession::Bomb(BlockInfo& tapped) {
    TapChange change = Change(TapOutcome::Bombed, tapped);
    change.bombed = board_.BombTargets(tapped);
    for (BlockInfo* cell : change.bombed) {
        if (cell == selection_) {
            Select(nullptr);
        }
        Board::DestroyBlock(*cell);
        change.points += Board::kBombTileScore;
    }
    score_ += change.points;
    armedTool_ = GamePropNone;
    GameData::UpdateUseBombNum(-1);
    return change;
}

std::int32_t PlaySession::RemovePair(BlockInfo& first, BlockInfo& second) {
    for (BlockInfo* cell : {&first, &second}) {
        if (cell == selection_) {
            Select(nullptr);
        }
    }
    const std::int32_t points = board_.RemovePair(first, second);
    score_ += points;
    return points;
}

ToolChange PlaySession::Shuffle() {
    if (GameData::RefreshMapNum() <= 0) {
        return {};
    }
    GameData::UpdateRefreshMapNum(-1);
    ToolChange change = Spent(DropSelection());
    board_.Shuffle();
    return change;
}

ToolChange PlaySession::AutoConnect() {
    if (GameData::AutoConnectNum() <= 0) {
        return {};
    }
    GameData::UpdateAutoConnectNum(-1);
    ToolChange change = Spent(DropSelection());
    // A board without a pair still spends the tool: the player asked and was answered.
    change.pair = board_.FindFirstJoinablePair();
    if (change.pair) {
        change.points = RemovePair(*change.pair->first, *change.pair->second);
    }
    return change;
}

ToolChange PlaySession::ArmBomb() {
    if (GameData::UseBombNum() <= 0) {
        return {};
    }
    armedTool_ = GamePropBomb;
    return Spent(DropSelection());
}

BlockInfo* PlaySession::DropSelection() {
    BlockInfo* dropped = selection_;
    Select(nullptr);
    return dropped;
}

void PlaySession::Select(BlockInfo* cell) {
    if (selection_ != nullptr) {
        selection_->selected = false;
    }
    selection_ = cell;
    if (selection_ != nullptr) {
        selection_->selected = true;
    }
}

}  // namespace TesselGame

// The play screen's moves: taps, the pairing of two tiles, the removal of a pair and the tools.

#include "Games/Tessel/Scripts/Play/GameSceneManager.h"

#include <optional>

#include "Games/Tessel/Scripts/Host/GameCommon.h"
#include "Games/Tessel/Scripts/Player/GameData.h"
#include "Games/Tessel/Scripts/Scene/PlayerNotices.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/RectTransform.h"
#include "SSTools/Scripts/SSTools.h"

namespace TesselGame {

void GameSceneManager::TapStep() {
    if (!Platform::Input::GetMouseButtonDown(0)) {
        return;
    }
    const Platform::Camera* camera = Platform::Camera::main();
    if (camera == nullptr) {
        return;
    }
    const Platform::Vector3 world = camera->ScreenToWorldPoint(Platform::Input::mousePosition());
    if (BlockInfo* tapped = board.blockByPosition({world.x, world.y})) {
        TapBlock(*tapped);
    }
}

void GameSceneManager::TapBlock(BlockInfo& cell) {
    if (cell.blockType != BlockType_Fill) {
        return;
    }
    BlockInfo* tapped = &cell;
    if (gamePropStatus == GamePropBomb) {
        BombTap(*tapped);
        return;
    }
    BlockTile* tile = TileOf(*tapped);
    if (tile == nullptr) {
        return;
    }
    if (tapped != preSelectedBlock) {
        GameCommon::PlayAudioClip("tesselChoose", &gameObject());
        // The tap record: this screen and the tapped cell. The pairing step compares with
        // whatever is selected when the squeeze ends, not when the tap came.
        Platform::ObjectRef<GameSceneManager> self(this);
        tile->toggleSelected(true, [self, tapped] {
            if (GameSceneManager* scene = self.get()) {
                scene->PairingStep(*tapped);
            }
        });
    } else {
        GameCommon::PlayAudioClip("tesselCancelBlock", &gameObject());
        tile->toggleSelected(true, {});
        preSelectedBlock = nullptr;
    }
}

void GameSceneManager::PairingStep(BlockInfo& tapped) {
    // A tile removed during its squeeze (a tool, the last frame of its object) pairs with nothing,
    // and a removed tile is no selection to pair with.
    if (tapped.blockType != BlockType_Fill) {
        return;
    }
    if (preSelectedBlock != nullptr && preSelectedBlock->blockType != BlockType_Fill) {
        preSelectedBlock = nullptr;
    }
    if (preSelectedBlock == nullptr) {
        preSelectedBlock = &tapped;
        return;
    }
    BlockInfo& earlier = *preSelectedBlock;
    const std::vector<GridPoint> path = board.CheckToPointCanRemove(earlier, tapped);
    if (!path.empty()) {
        GameCommon::PlayAudioClip("tesselDeleteicon", &gameObject());
        ConnectTwoBlock(earlier, tapped, path);
        return;
    }
    const bool sameAnimal = earlier.animationName == tapped.animationName;
    if (sameAnimal) {
        GameCommon::PlayAudioClip("error", &gameObject());
    }
    if (BlockTile* tile = TileOf(earlier)) {
        tile->toggleSelected(false, {});
    }
    preSelectedBlock = &tapped;
    if (sameAnimal) {
        PlayShakeAnimation();
    }
}

void GameSceneManager::ConnectTwoBlock(BlockInfo& firstBlock, BlockInfo& secondBlock,
                                       const std::vector<GridPoint>& linePointList) {
    preSelectedBlock = nullptr;
    const Platform::Vector3 firstAt = TileWorldPosition(firstBlock);
    const std::int32_t points = board.RemovePair(firstBlock, secondBlock);
    BlockTile* firstTile = TileOf(firstBlock);
    BlockTile* secondTile = TileOf(secondBlock);
    // The objects live on for a moment; the cells forget them now.
    if (firstTile != nullptr) {
        firstTile->ReleaseTileObject(kPairDestroyDelay);
    }
    if (secondTile != nullptr) {
        secondTile->ReleaseTileObject(kPairDestroyDelay);
    }
    drawAnimationLine(linePointList);
    PlayExplosion(firstAt);
    currentScore += points;
    UpdateGameUI();
    CheckForDeadBoard();
}

Platform::Vector3 GameSceneManager::TileWorldPosition(const BlockInfo& block) {
    if (BlockTile* tile = TileOf(block)) {
        if (Platform::GameObject* object = tile->tileObject()) {
            return object->transform().position();
        }
    }
    const Platform::Vector2 centre = block.rect.center();
    return {centre.x, centre.y, 0.0f};
}

void GameSceneManager::DropSelection() {
    if (preSelectedBlock == nullptr) {
        return;
    }
    if (BlockTile* tile = TileOf(*preSelectedBlock)) {
        tile->toggleSelected(false, {});
    }
    preSelectedBlock = nullptr;
}

bool GameSceneManager::ToolAvailable(int count, GamePropStatus type) {
    if (count > 0) {
        return true;
    }
    GameCommon::PlayAudioClip("tesselWarning", &gameObject());
    ShowExchangeView(type);
    return false;
}

void GameSceneManager::RefreshMap() {
    if (!ToolAvailable(GameData::RefreshMapNum(), GamePropRefreshMap)) {
        return;
    }
    GameCommon::PlayAudioClip("tesselRefresh", &gameObject());
    GameData::UpdateRefreshMapNum(-1);
    DropSelection();
    board.Shuffle();
    FillBlockToScene(true);
    UpdateGameUI();
    CheckForDeadBoard();
}

void GameSceneManager::AutoConnnect() {
    if (!ToolAvailable(GameData::AutoConnectNum(), GamePropAutoConnect)) {
        return;
    }
    GameCommon::PlayAudioClip("tesselDeleteicon", &gameObject());
    GameData::UpdateAutoConnectNum(-1);
    DropSelection();
    if (std::optional<JoinablePair> pair = board.FindFirstJoinablePair()) {
        ConnectTwoBlock(*pair->first, *pair->second, pair->path);
    } else {
        // Nothing to remove, but the tool is spent: the bar must show its new count.
        UpdateGameUI();
    }
}

void GameSceneManager::UseBomb() {
    if (!ToolAvailable(GameData::UseBombNum(), GamePropBomb)) {
        return;
    }
    GameCommon::PlayAudioClip("tesselSelectbomb", &gameObject());
    DropSelection();
    SetBombArmed(true);
}

void GameSceneManager::BombTap(BlockInfo& tapped) {
    GameCommon::PlayAudioClip("tesselUsingbomb", &gameObject());
    for (BlockInfo* cell : board.BombTargets(tapped)) {
        PlayExplosion(TileWorldPosition(*cell));
        currentScore += Board::kBombTileScore;
        if (BlockTile* tile = TileOf(*cell)) {
            tile->BlockDestroy();
        } else {
            Board::DestroyBlock(*cell);
        }
        // A squeeze that ended while the bomb was armed may have selected a bombed tile.
        if (preSelectedBlock == cell) {
            preSelectedBlock = nullptr;
        }
    }
    SetBombArmed(false);
    GameData::UpdateUseBombNum(-1);
    UpdateGameUI();
    CheckForDeadBoard();
}

void GameSceneManager::CheckForDeadBoard() {
    StopShufflePulse();
    if (board.FilledCount() == 0 || board.FindFirstJoinablePair().has_value()) {
        return;
    }
    PulseShuffleButton();
    KeepAboveToolBar(SSTools::ShowMessage(PlayerNotices::Text("noPairsLeft", ""), SSTools::bottom,
                                          SSTools::threeSecond, this));
}

// The notice asks for the shuffle, so it must not hide the tool bar: its panel sits just above
// the bar, both measured as shares of the full-screen canvases they are drawn on.
void GameSceneManager::KeepAboveToolBar(Platform::GameObject& toast) {
    Platform::GameObject* bar = bottomBar.get();
    Platform::GameObject* canvas = bar != nullptr ? &bar->transform().root().gameObject() : nullptr;
    if (canvas == nullptr || toast.transform().childCount() == 0) {
        return;
    }
    const Platform::Rect screen = GetWorldRect(Platform::RectTransform::Of(*canvas));
    const Platform::Rect tools = GetWorldRect(Platform::RectTransform::Of(*bar));
    if (screen.height <= 0.0f) {
        return;
    }
    const float barTop = (tools.y + tools.height - screen.y) / screen.height;
    Platform::RectTransform& panel =
        Platform::RectTransform::Of(toast.transform().GetChild(0)->gameObject());
    panel.anchorMin = panel.anchorMax = {0.5f, barTop};
    panel.SetAnchoredPosition({0.5f, panel.sizeDelta.y * 0.5f + kNoticeGap});
}

void GameSceneManager::PulseShuffleButton() {
    Platform::GameObject* button = refreshBtnObject.get();
    if (button == nullptr) {
        return;
    }
    shuffleRestScale_ = button->transform().localScale;
    const Platform::Vector3 rest = shuffleRestScale_;
    const Platform::Vector3 grown{rest.x * kShufflePulseScale, rest.y * kShufflePulseScale, rest.z};
    // Each round plays the next, so the pulse lasts until it is killed.
    Platform::ObjectRef<GameSceneManager> self(this);
    shufflePulse_ = Platform::Tween::Sequence(*button)
                        .ScaleTo(grown, kShufflePulseSeconds / 2.0f)
                        .ScaleTo(rest, kShufflePulseSeconds / 2.0f)
                        .Call([self] {
                            if (GameSceneManager* scene = self.get()) {
                                scene->PulseShuffleButton();
                            }
                        })
                        .Play();
}

void GameSceneManager::StopShufflePulse() {
    if (!shufflePulse_.isPlaying()) {
        return;
    }
    shufflePulse_.Kill();
    if (Platform::GameObject* button = refreshBtnObject.get()) {
        button->transform().localScale = shuffleRestScale_;
    }
}

// With sound off the button is the only sign that the next tap bombs a whole animal.
void GameSceneManager::SetBombArmed(bool armed) {
    gamePropStatus = armed ? GamePropBomb : GamePropNone;
    Platform::GameObject* button = useBombBtnObject.get();
    if (button == nullptr) {
        return;
    }
    if (Platform::Transform* glow = button->transform().Find(kArmedGlowName)) {
        glow->gameObject().SetActive(armed);
    }
    if (armed && !bombPulse_.isPlaying()) {
        bombRestScale_ = button->transform().localScale;
        PulseBombButton();
    } else if (!armed && bombPulse_.isPlaying()) {
        bombPulse_.Kill();
        button->transform().localScale = bombRestScale_;
    }
}

void GameSceneManager::PulseBombButton() {
    Platform::GameObject* button = useBombBtnObject.get();
    if (button == nullptr) {
        return;
    }
    const Platform::Vector3 rest = bombRestScale_;
    const Platform::Vector3 grown{rest.x * kBombPulseScale, rest.y * kBombPulseScale, rest.z};
    Platform::ObjectRef<GameSceneManager> self(this);
    bombPulse_ = Platform::Tween::Sequence(*button)
                     .ScaleTo(grown, kBombPulseSeconds / 2.0f)
                     .ScaleTo(rest, kBombPulseSeconds / 2.0f)
                     .Call([self] {
                         if (GameSceneManager* scene = self.get()) {
                             scene->PulseBombButton();
                         }
                     })
                     .Play();
}

}  // namespace TesselGame

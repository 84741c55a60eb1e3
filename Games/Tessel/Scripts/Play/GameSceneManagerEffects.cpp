// The play screen's effects: the link line that grows through a removed pair's path, the shake
// of a failed pair, and the explosion where tiles vanish.

#include "Games/Tessel/Scripts/Play/GameSceneManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Games/Tessel/Scripts/Level/GameDataManager.h"
#include "Games/Tessel/Scripts/Play/FloatText.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Layout.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Tween.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Material.h"

namespace TesselGame {
namespace {

constexpr int kLineRoundVertices = 5;
// Above the tiles, their animals and their bubbles.
constexpr int kLineSortingOrder = 3;
constexpr float kSecondsPerLinePoint = 0.01f;
// With 0.01 s a point, paths of up to three points take 0.03 s, four points take 0.04 s, and five
// or more take 0.05 s.
constexpr float kShortestLine = 0.03f;
constexpr float kLongestLine = 0.05f;
// A shake: up and to the left, back, twice.
constexpr float kShakeOffset = 0.1f;
constexpr float kShakeMoveSeconds = 0.05f;
constexpr float kShakePauseSeconds = 0.01f;

}  // namespace

// Takes the hex digits with or without a leading '#'. Text that does not parse throws, so a bad
// colour constant shows up at the first line drawn.
Platform::Color GameSceneManager::ToColor(std::string_view color) {
    if (!color.empty() && color.front() == '#') {
        color.remove_prefix(1);
    }
    const std::optional<Platform::Color> parsed = Platform::Color::FromHex(color);
    if (!parsed) {
        throw std::invalid_argument("not a colour: \"" + std::string(color) + "\"");
    }
    return *parsed;
}

std::vector<Platform::Vector3> GameSceneManager::LinePositions(
    const std::vector<GridPoint>& lineList) const {
    const std::vector<std::vector<BaseBlockInfo>>& grid = mapInfo.m_blockBaseInfoList;
    // The width is read from the first row alone, so the rows are taken to be equally long. An
    // empty grid gives 0 columns and 0 rows.
    const int columns = grid.empty() ? 0 : static_cast<int>(grid.front().size());
    const int rows = static_cast<int>(grid.size());
    const float top = GameDataManager::BoardBeginY(mapInfo, marginTop, marginBottom, view_);
    std::vector<Platform::Vector3> positions;
    positions.reserve(lineList.size());
    for (const GridPoint& p : lineList) {
        const Platform::Rect r = GameDataManager::BlockRectByRowCol(p, mapInfo, top, view_);
        // Points of the ring outside the board sit just outside its edge.
        float fx = 0.5f;
        // A point on the board uses the middle of its cell. For a point of the ring the fraction
        // pulls the line towards the board: column -1 uses 0.8 of its cell's width, which is 0.2
        // of a cell from the cell's right edge, and the column after the last uses 0.2. World y
        // runs up while rows run down, so row -1 uses 0.2 of its height and the row below the last
        // 0.8.
        float fy = 0.5f;
        if (p.x < 0) {
            fx = 0.8f;
        } else if (p.x >= columns) {
            fx = 0.2f;
        } else if (p.y < 0) {
            fy = 0.2f;
        } else if (p.y >= rows) {
            fy = 0.8f;
        }
        positions.push_back({r.x + fx * r.width, r.y + fy * r.height, 0.0f});
    }
    return positions;
}

// Builds a fresh object for each line and hands it to LineAnimation, which destroys it at its end.
// Several lines can therefore run at once without sharing anything.
void GameSceneManager::drawAnimationLine(const std::vector<GridPoint>& lineList) {
    std::vector<Platform::Vector3> positions = LinePositions(lineList);
    Platform::GameObject* lineObject = Platform::GameObject::Create("lineAnimation");
    auto* line = lineObject->AddComponent<Platform::LineRenderer>();
    line->widthMultiplier = kLineWidth;
    line->startColor = ToColor(kLineColor);
    line->endColor = line->startColor;
    line->numCornerVertices = kLineRoundVertices;
    line->numCapVertices = kLineRoundVertices;
    line->sortingOrder = kLineSortingOrder;
    line->material = std::make_shared<Platform::Material>();
    // Gives the renderer its full number of points before the list is moved away; LineAnimation
    // then only moves points that already exist.
    line->SetPositions(positions);
    StartCoroutine(LineAnimation(std::move(positions), line, lineObject));
}

Platform::Routine GameSceneManager::LineAnimation(
    std::vector<Platform::Vector3> pointVectorList,
    Platform::ObjectRef<Platform::LineRenderer> lineRenderer,
    Platform::ObjectRef<Platform::GameObject> lineObject) {
    // The position list is taken by value because the coroutine outlives the call that started it.
    // An empty list leaves here, before the division by count and the call to back().
    const std::size_t count = pointVectorList.size();
    if (count == 0) {
        Platform::GameObject::Destroy(lineObject.get());
        co_return;
    }
    const float duration =
        std::clamp(static_cast<float>(count) * kSecondsPerLinePoint, kShortestLine, kLongestLine);
    // Divided by the points, not by the gaps between them. Four points give 0.04 s in all and 0.01
    // s a segment, so their three segments need 0.03 s, with frame times on top.
    const float segmentDuration = duration / static_cast<float>(count);
    Platform::Log::Info("line animation:" + FloatText(segmentDuration) +
                        " animationDuration:" + FloatText(duration));
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Platform::Vector3 from = pointVectorList[i];
        const Platform::Vector3 to = pointVectorList[i + 1];
        const float segmentStart = Platform::Time::time();
        Platform::Vector3 head = from;
        // Compares squared distance with a tiny tolerance, since rounding may keep head from
        // matching the target exactly. Two equal neighbouring points skip the loop and cost no
        // frame.
        while ((head - to).SqrMagnitude() >= 9.9999994e-11f) {
            // Clamped so that a slow frame stops at the corner instead of running past it. At 60
            // frames a second a 0.01 s segment has t near 0 on its first pass and 1 on the next.
            const float t =
                Platform::Clamp01((Platform::Time::time() - segmentStart) / segmentDuration);
            head = from + (to - from) * t;
            // Fetched anew on each pass, because the line may be destroyed while the routine waits
            // for a frame. The timing and the final explosion go on without it.
            if (Platform::LineRenderer* line = lineRenderer.get()) {
                // Every point not yet reached is moved along with the head. The undrawn rest of
                // the path thus has no length, and the line seems to grow.
                for (std::size_t j = i + 1; j < count; ++j) {
                    line->SetPosition(static_cast<int>(j), head);
                }
            }
            co_await Platform::NextFrame{};
        }
    }
    co_await Platform::Seconds{duration};
    // The explosion for the path's far end, once the line has arrived; ShowPair sets off the one
    // at the first tile as soon as the pair goes.
    PlayExplosion(pointVectorList.back());
    co_await Platform::Seconds{kLineHoldSeconds};
    Platform::GameObject::Destroy(lineObject.get());
}

// Shakes the whole board and not only the two tiles that failed. Four moves of 0.05 s and three
// pauses of 0.01 s make 0.23 s.
void GameSceneManager::PlayShakeAnimation() {
    for (std::vector<BlockTile>& row : tiles_) {
        for (BlockTile& tile : row) {
            const BlockInfo& cell = tile.block();
            Platform::GameObject* object = tile.tileObject();
            // Only filled cells that still show an animal move. The object is tested too, since a
            // cell's tile may have none at the moment.
            if (cell.blockType != BlockType_Fill || cell.removed || !cell.animationName ||
                object == nullptr) {
                continue;
            }
            // Home is the cell's centre, not where the tile is now: a shake that starts while
            // another is running still brings every tile back onto its cell.
            const Platform::Vector2 centre = cell.rect.center();
            // The tile's own z is kept, so the shake does not change which tile is drawn over
            // which.
            const Platform::Vector3 home{centre.x, centre.y, object->transform().position().z};
            const Platform::Vector3 away{home.x - kShakeOffset, home.y + kShakeOffset, home.z};
            Platform::Tween::Sequence(*object)
                .MoveTo(away, kShakeMoveSeconds)
                .Wait(kShakePauseSeconds)
                .MoveTo(home, kShakeMoveSeconds)
                .Wait(kShakePauseSeconds)
                .MoveTo(away, kShakeMoveSeconds)
                .Wait(kShakePauseSeconds)
                .MoveTo(home, kShakeMoveSeconds)
                .Play();
        }
    }
}

void GameSceneManager::PlayExplosion(Platform::Vector3 position) {
    // A scene without an explosion template plays on without the effect.
    if (explosionObject.empty()) {
        return;
    }
    Platform::GameObject* explosion = Platform::Instantiate(explosionObject);
    // Only x and y come from the caller: a tile's position carries its own z, which the effect
    // must not take over.
    explosion->transform().SetPosition({position.x, position.y, 0.0f});
    explosion->transform().SetRotation(0.0f);
    explosion->transform().localScale = {kExplosionScale, kExplosionScale, 1.0f};
    Platform::GameObject::Destroy(explosion, kExplosionSeconds);
}

}  // namespace TesselGame

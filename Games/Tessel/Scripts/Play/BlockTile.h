#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Games/Tessel/Scripts/Board/BlockInfo.h"
#include "Platform/Core/ObjectRef.h"

namespace Platform {
class GameObject;
class Sprite;
}  // namespace Platform

namespace TesselGame {

// The picture of one cell of the live board. The rules' cell knows nothing of the screen, so the
// play screen keeps one of these beside every cell: the cell it shows and its tile object
// ("spirte" + column + row) with the animal and, once selected, the bubble as children.
//
// The tile object can be destroyed at any time (a removal, the end of the scene); every
// operation then simply finds no object and leaves the picture alone.
class BlockTile {
public:
    static constexpr const char* TilePicture = "Images/Icons/Game/Tile/MirelTile";
    static constexpr const char* BubblePicture = "Images/Icons/Game/Blocks/MirelBubble";
    static constexpr const char* AnimalChild = "animationSpriteRender";
    static constexpr const char* BubbleChild = "maskLayerSpriteRender";
    // The squeeze of a selection: down, hold, back up.
    static constexpr float SqueezeSeconds = 0.14f;
    static constexpr float SqueezeHoldSeconds = 0.1f;
    static constexpr float SqueezeScale = 0.75f;
    // Animal and bubble inside the tile's base.
    static constexpr float ChildScale = 0.98f;

    explicit BlockTile(BlockInfo& block) : block_(&block) {}

    BlockInfo& block() const { return *block_; }
    // Null before fillTexture, after a removal, or once the object is gone.
    Platform::GameObject* tileObject() const { return tileObject_.get(); }

    // "Images/Icons/Game/Animals/" + kind + "/MirelEyesOpen".
    static std::string AnimalPicture(const std::string& kind);
    // That picture; null, with the error logged, when the kind has none.
    static std::shared_ptr<Platform::Sprite> AnimalSprite(const std::string& kind);

    // Builds the tile's objects for a filled cell; an empty cell gets none.
    void fillTexture();
    // Shows the animal the cell holds now (after a shuffle).
    void UpdateTexture();
    // The bomb's removal of the cell: its tile is destroyed at the end of the frame.
    void BlockDestroy();
    // Shows or hides the bubble at once; the rules keep the cell's own selection. With animation
    // the tile plays its squeeze and then runs callBack; without, callBack is never run.
    void ShowSelected(bool selected, bool animation, std::function<void()> callBack);

    // The pair removal: the tile goes delaySeconds later and the cell forgets it now.
    void ReleaseTileObject(float delaySeconds);

private:
    // The base's scale that fills the cell less its inset on each side.
    float BaseScale(const Platform::GameObject& tile) const;

    BlockInfo* block_;
    Platform::ObjectRef<Platform::GameObject> tileObject_;
};

}  // namespace TesselGame

/*
 * Builds and changes the sprites of one cell. fillTexture makes the tile with its base at sorting
 * order 0 and the animal at 1; ShowSelected adds the bubble at 2 on first use. Later calls reach
 * the tile through tileObject_ and its children by name, so the child names must stay the same
 * between creation and lookup. Both removals clear tileObject_ at once, after which updates and
 * selections do nothing.
 */
#include "Games/Tessel/Scripts/Play/BlockTile.h"

#include <exception>
#include <memory>
#include <utility>

#include "Platform/Base/Log.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Tween.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"

namespace TesselGame {
namespace {

// The tint that colours the light grey base, (0, 80, 114, 191) in bytes.
constexpr Platform::Color TileTint = Platform::Color::FromBytes(0, 80, 114, 191);

// A missing picture leaves that one drawer empty rather than the whole board unbuilt.
std::shared_ptr<Platform::Sprite> LoadSprite(const std::string& path) {
    try {
        return Platform::Resources::Load<Platform::Sprite>(path);
    } catch (const std::exception& error) {
        Platform::Log::Error(error.what());
        return nullptr;
    }
}

Platform::SpriteRenderer* AddChildSprite(Platform::GameObject& tile, const std::string& name,
                                         const std::string& picture, int order) {
    // The position and scale are relative to the tile, so the child follows the tile's squeeze
    // without a tween of its own.
    Platform::GameObject* child = Platform::GameObject::Create(name, &tile.transform());
    child->transform().localPosition = {0.0f, 0.0f, 0.0f};
    child->transform().localScale = {BlockTile::ChildScale, BlockTile::ChildScale, 1.0f};
    auto* drawer = child->AddComponent<Platform::SpriteRenderer>();
    drawer->sprite = LoadSprite(picture);
    drawer->sortingOrder = order;
    return drawer;
}

Platform::SpriteRenderer* ChildDrawer(Platform::GameObject& tile, const char* name) {
    Platform::Transform* child = tile.transform().Find(name);
    return child != nullptr ? child->gameObject().GetComponent<Platform::SpriteRenderer>()
                            : nullptr;
}

}  // namespace

std::string BlockTile::AnimalPicture(const std::string& kind) {
    return "Images/Icons/Game/Animals/" + kind + "/MirelEyesOpen";
}

std::shared_ptr<Platform::Sprite> BlockTile::AnimalSprite(const std::string& kind) {
    return LoadSprite(AnimalPicture(kind));
}

float BlockTile::BaseScale(const Platform::GameObject& tile) const {
    const auto* base = tile.GetComponentInChildren<Platform::SpriteRenderer>(true);
    // Without a picture or a width there is nothing to divide by, so the scale stays 1.
    if (base == nullptr || base->sprite == nullptr || base->sprite->WorldSize().x <= 0.0f) {
        return 1.0f;
    }
    // A cell 1.0 wide with an inset of 0.05 leaves 0.9; a picture 1.5 wide then gets the scale
    // 0.6. Only the width is measured, and callers use the result for both x and y.
    return (block_->rect.width - 2.0f * block_->paddingWidth) / base->sprite->WorldSize().x;
}

void BlockTile::fillTexture() {
    if (block_->blockType != BlockType_Fill) {
        return;
    }
    // The cell in column 3, row 4 is named "spirte34".
    const std::string name =
        "spirte" + std::to_string(block_->blockIndex.x) + std::to_string(block_->blockIndex.y);
    Platform::GameObject* tile = Platform::GameObject::Create(name);
    tileObject_ = tile;
    auto* base = tile->AddComponent<Platform::SpriteRenderer>();
    base->sprite = LoadSprite(TilePicture);
    base->color = TileTint;
    base->sortingOrder = 0;
    const Platform::Vector2 centre = block_->rect.center();
    tile->transform().SetPosition({centre.x, centre.y, 0.0f});
    // Has to follow the sprite's assignment, because BaseScale measures that picture.
    const float s = BaseScale(*tile);
    tile->transform().localScale = {s, s, 1.0f};
    AddChildSprite(*tile, AnimalChild, AnimalPicture(block_->animationName.value_or("")), 1);
}

void BlockTile::UpdateTexture() {
    // The test for a name also guards the dereference below.
    if (block_->blockType != BlockType_Fill || block_->removed || !block_->animationName) {
        return;
    }
    Platform::GameObject* tile = tileObject_.get();
    if (tile == nullptr) {
        return;
    }
    if (auto* animal = ChildDrawer(*tile, AnimalChild)) {
        // Only the picture changes; the drawer keeps its scale and order, and a kind without a
        // picture leaves it empty.
        animal->sprite = AnimalSprite(*block_->animationName);
    }
}

void BlockTile::BlockDestroy() {
    Platform::GameObject::Destroy(tileObject_.get());
    // Cleared now, though the object lasts until the end of the frame, so tileObject() is null
    // right after the call.
    tileObject_.reset();
}

void BlockTile::ReleaseTileObject(float delaySeconds) {
    Platform::GameObject::Destroy(tileObject_.get(), delaySeconds);
    // The object stays visible for the delay, but this picture can no longer change it. Autoplay
    // takes the null tileObject() as the sign that the pair is gone.
    tileObject_.reset();
}

void BlockTile::ShowSelected(bool selected, bool animation, std::function<void()> callBack) {
    Platform::GameObject* tile = tileObject_.get();
    // Without a tile callBack is not run, even with animation, so a caller must not count on it
    // after a removal.
    if (tile == nullptr) {
        return;
    }
    Platform::SpriteRenderer* bubble = ChildDrawer(*tile, BubbleChild);
    if (!selected) {
        if (bubble != nullptr) {
            // Hidden rather than destroyed, so that the next selection can switch the same bubble
            // on again.
            bubble->enabled = false;
        }
    } else if (bubble == nullptr) {
        Platform::SpriteRenderer* made = AddChildSprite(*tile, "maskLayerSprite", BubblePicture, 2);
        // Renamed to the name ChildDrawer looks for; under the first one each selection would add
        // another bubble.
        made->gameObject().name = BubbleChild;
    } else {
        bubble->enabled = true;
    }
    if (!animation) {
        return;
    }
    // Worked out anew instead of read from the transform, which may be in the middle of an earlier
    // squeeze. For 0.6 the tile shrinks to 0.45 and returns to 0.6, in 0.14 + 0.1 + 0.14 = 0.38
    // seconds.
    const float s = BaseScale(*tile);
    auto sequence = Platform::Tween::Sequence(*tile);
    sequence.ScaleTo({SqueezeScale * s, SqueezeScale * s, 0.0f}, SqueezeSeconds)
        .Wait(SqueezeHoldSeconds)
        .ScaleTo({s, s, 0.0f}, SqueezeSeconds);
    // Added last, so it runs once the tile is back at full size.
    if (callBack) {
        sequence.Call(std::move(callBack));
    }
    sequence.Play();
}

}  // namespace TesselGame

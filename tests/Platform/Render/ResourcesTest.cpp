/*
 * Loads sprites, sounds and materials by path and checks both what comes back and what the error
 * says when nothing can. Tests that need files put bytes in an in-memory data object that lives as
 * long as the test, then load by a path without its extension. Failures go through a helper that
 * turns a ResourceError into its text, so a test can look for the path in it. Materials need no
 * files: they come from definitions, which stay when the cache is cleared.
 */
#include "Platform/Render/Resources.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "RenderTestSupport.h"

namespace Platform {
namespace {

// Other exception types pass through and fail the test. The fallback text contains none of the
// paths searched for, so a load that wrongly succeeds fails the check too.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const ResourceError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Resources, SpriteIsThePngAtTheGivenPathAtOneHundredPixelsPerUnit) {
    Testing::InMemoryData data;
    data.Add("Images/Icons/Game/Tile/MirelTile.png", Testing::PngBytes(128, 64, {1, 0, 0, 1}));
    const std::shared_ptr<Sprite> sprite =
        Resources::Load<Sprite>("Images/Icons/Game/Tile/MirelTile");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 128, 64}));
    // At 100 pixels a unit, 128 x 64 pixels give 1.28 x 0.64 units.
    EXPECT_EQ(sprite->WorldSize(), (Vector2{1.28f, 0.64f}));
    EXPECT_EQ(sprite->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->name, "MirelTile");
    EXPECT_EQ(sprite->texture->GetPixel(3, 3), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Resources::Load<Sprite>("Images/Icons/Game/Tile/MirelTile"), sprite) << "cached";
}

TEST(Resources, MissingOrBrokenResourcesNameTheirPath) {
    Testing::InMemoryData data;
    data.Add("Images/Broken.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    // The base name matches but the extension is not one for sounds, so this file must not be
    // picked up.
    data.Add("Audio/tesselChoose.txt", {1, 2, 3});
    struct Case {
        const char* name;
        std::function<void()> load;
        std::string mentions;
    };
    const Case cases[] = {
        {"missing picture", [] { Resources::Load<Sprite>("Images/Icons/Nothing"); },
         "Images/Icons/Nothing.png"},
        {"broken picture", [] { Resources::Load<Sprite>("Images/Broken"); }, "Images/Broken"},
        {"missing sound", [] { Resources::Load<AudioClip>("Audio/tesselChoose"); },
         "Audio/tesselChoose"},
        {"unknown material", [] { Resources::Load<Material>("Materials/Glow"); }, "Materials/Glow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second call runs only if the check fails, to print the text that was found.
        EXPECT_NE(ErrorOf(c.load).find(c.mentions), std::string::npos) << ErrorOf(c.load);
    }
}

TEST(Resources, NothingMountedIsAnErrorNotACrash) {
    Resources::SetReader(nullptr);
    EXPECT_NE(ErrorOf([] { Resources::Load<Sprite>("Images/A"); }).find("Images/A"),
              std::string::npos);
}

TEST(Resources, SoundsAreFoundAsWavOrOgg) {
    Testing::InMemoryData data;
    // Four signature bytes are enough, since the load is not expected to decode the sound.
    data.Add("Audio/a.ogg", {'O', 'g', 'g', 'S'});
    data.Add("Audio/b.wav", {'R', 'I', 'F', 'F'});
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/a")->name(), "a");
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/b")->name(), "b");
}

TEST(Resources, ADefinedMaterialLoadsWithItsStateAndOutlivesTheCache) {
    // Definitions outlive Clear, so this holds only while nothing in the same process has defined
    // the path.
    EXPECT_NE(ErrorOf([] { Resources::Load<Material>("Materials/Dimmed"); }).find("Dimmed"),
              std::string::npos)
        << "not defined yet";
    Resources::DefineMaterial("Materials/Dimmed", {.color = ColorMode::Grey});
    EXPECT_EQ(Resources::Load<Material>("Materials/Dimmed")->state.color, ColorMode::Grey);
    EXPECT_EQ(Resources::Load<Material>("Materials/Default")->state.color, ColorMode::Normal);
    Resources::Clear();
    EXPECT_EQ(Resources::Load<Material>("Materials/Dimmed")->state.color, ColorMode::Grey);
    // Defined again after it was loaded: the next load sees the new state, not the cached one.
    Resources::DefineMaterial("Materials/Dimmed", {.blend = BlendMode::Opaque});
    // The whole state is compared: the new definition replaces the old one, so Grey must not
    // linger beside Opaque.
    EXPECT_EQ(Resources::Load<Material>("Materials/Dimmed")->state,
              (DrawState{.blend = BlendMode::Opaque}));
}

TEST(Resources, TheOpaqueMaterialDrawsWithoutBlending) {
    EXPECT_EQ(Resources::Load<Material>("Materials/Opaque")->state.blend, BlendMode::Opaque);
    EXPECT_EQ(Resources::Load<Material>("Materials/Default")->state.blend, BlendMode::Alpha);
}

}  // namespace
}  // namespace Platform

/*
 * Checks that batching a draw list joins quads of the same texture, blend and clip into fewer
 * commands without changing what is seen. Record turns short quad descriptions into vertices and
 * indices, Batch regroups them, and the tests read the commands it leaves. A quad may join an
 * earlier command only if it touches nothing recorded between the two. The last test draws through
 * a whole renderer and checks pixels instead.
 */
#include "Platform/Render/DrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Render/Renderer.h"
#include "Platform/Render/Texture.h"
#include "RenderTestSupport.h"

namespace Platform {
namespace {

using Testing::PixelAt;
using Testing::Rgba;
using Testing::ScopedPass;

// Makes a 2x2 opaque picture of one colour; the first batch test spells out each command by the
// name given here.
std::shared_ptr<Texture> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                               const std::string& name) {
    const std::vector<std::uint8_t> pixels = {r, g, b, 255, r, g, b, 255,
                                              r, g, b, 255, r, g, b, 255};
    return Texture::FromPixels(2, 2, pixels, name);
}

// One quad of a picture, as a pass records it.
struct Quad {
    char picture;  // 'A' or 'B'
    Rect rect;
    DrawState state = {};
    std::optional<Rect> clip = std::nullopt;
};

void Record(DrawList& list, const std::vector<Quad>& quads, const std::shared_ptr<Texture>& a,
            const std::shared_ptr<Texture>& b) {
    for (const Quad& quad : quads) {
        const Rect r = quad.rect;
        const Vertex corners[4] = {{{r.x, r.y}, {1, 1, 1, 1}, {0, 0}},
                                   {{r.xMax(), r.y}, {1, 1, 1, 1}, {1, 0}},
                                   {{r.xMax(), r.yMax()}, {1, 1, 1, 1}, {1, 1}},
                                   {{r.x, r.yMax()}, {1, 1, 1, 1}, {0, 1}}};
        // Two triangles share the diagonal from corner 0 to corner 2. The numbers count from the
        // quad's own first corner, so each call passes the same six.
        static constexpr int Indices[6] = {0, 1, 2, 0, 2, 3};
        list.Add(quad.picture == 'A' ? a : b, quad.state, quad.clip, false, corners, Indices);
    }
}

TEST(DrawListBatch, DrawsOfOnePictureGatherOnlyWhereNothingBetweenThemOverlaps) {
    const std::shared_ptr<Texture> a = Solid(255, 0, 0, "A");
    const std::shared_ptr<Texture> b = Solid(0, 0, 255, "B");
    struct Case {
        const char* name;
        std::vector<Quad> quads;
        // Each command: its picture and how many quads it draws.
        std::string expected;
    };
    // In the covered case B spans x 35 to 45 and the later A starts at 40, so it cannot join the
    // first A; in the touching case B ends at exactly 40, and that blocks it too. In the last case
    // the clip holds its whole quad and hides nothing, yet still keeps it apart.
    const Case cases[] = {
        {"a board of tiles",
         {{'A', {0, 0, 10, 10}},
          {'B', {20, 0, 10, 10}},
          {'A', {40, 0, 10, 10}},
          {'B', {60, 0, 10, 10}},
          {'A', {80, 0, 10, 10}}},
         "A3 B2"},
        {"a draw in between covers the later one",
         {{'A', {0, 0, 10, 10}}, {'B', {35, 0, 10, 10}}, {'A', {40, 0, 10, 10}}},
         "A1 B1 A1"},
        {"touching edges count as covering",
         {{'A', {0, 0, 10, 10}}, {'B', {30, 0, 10, 10}}, {'A', {40, 0, 10, 10}}},
         "A1 B1 A1"},
        {"it may pass over a far group to its own",
         {{'A', {0, 0, 10, 10}},
          {'B', {20, 0, 10, 10}},
          {'B', {0, 20, 10, 10}},
          {'A', {40, 0, 10, 10}}},
         "A2 B2"},
        {"another blend or clip is another kind",
         {{'A', {0, 0, 10, 10}},
          {'B', {20, 0, 10, 10}},
          {'A', {40, 0, 10, 10}, {BlendMode::Additive}},
          {'A', {60, 0, 10, 10}, {}, Rect{0, 0, 100, 100}}},
         "A1 B1 A1 A1"},
    };
    for (const Case& c : cases) {
        DrawList list;
        Record(list, c.quads, a, b);
        list.Batch();
        std::string got;
        for (const DrawList::Command& command : list.commands) {
            // A quad has six indices, so a command with 18 of them over picture A reads "A3".
            got += (got.empty() ? "" : " ") + command.texture->name() +
                   std::to_string(command.indexCount / 6);
        }
        EXPECT_EQ(got, c.expected) << c.name;
        // Batching may move quads but neither drops nor doubles one: four vertices each remain.
        EXPECT_EQ(list.vertices.size(), c.quads.size() * 4) << c.name;
    }
}

TEST(DrawListBatch, AGatheredCommandKeepsItsQuadsInTheirOrder) {
    const std::shared_ptr<Texture> a = Solid(255, 0, 0, "A");
    const std::shared_ptr<Texture> b = Solid(0, 0, 255, "B");
    DrawList list;
    Record(list, {{'A', {0, 0, 10, 10}}, {'B', {20, 0, 10, 10}}, {'A', {40, 0, 10, 10}}}, a, b);
    list.Batch();
    ASSERT_EQ(list.commands.size(), 2u);
    const DrawList::Command& first = list.commands[0];
    EXPECT_EQ(list.vertices[first.firstVertex].position.x, 0.0f);
    // Four vertices on is the command's next quad: the A at x 40 now follows the A at x 0, ahead
    // of the B recorded between them.
    EXPECT_EQ(list.vertices[first.firstVertex + 4].position.x, 40.0f);
    // The second quad's corners are numbered after the first's within the command.
    EXPECT_EQ(list.indices[first.firstIndex + 6], 4);
    const DrawList::Command& second = list.commands[1];
    EXPECT_EQ(list.vertices[second.firstVertex].position.x, 20.0f);
    // Indices start again from 0 in each command and count from its firstVertex, so this is not 8.
    EXPECT_EQ(list.indices[second.firstIndex], 0);
}

TEST(DrawListBatch, TheGatheredFrameLooksLikeTheFrameAsRecorded) {
    constexpr int Width = 60;
    constexpr int Height = 20;
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(Width, Height);
    const std::shared_ptr<Texture> red = Solid(255, 0, 0, "red");
    const std::shared_ptr<Texture> blue = Solid(0, 0, 255, "blue");
    // Red, blue, red again over part of the blue, and a red far away that may join the first.
    ScopedPass pass(Renderer::WorldPassOrder, [&](Renderer& r) {
        r.DrawQuad(red, Rect{0, 0, 10, 10}, {1, 1, 1, 1});
        r.DrawQuad(blue, Rect{20, 0, 15, 10}, {1, 1, 1, 1});
        r.DrawQuad(red, Rect{30, 0, 10, 10}, {1, 1, 1, 1});
        // This blue is clear of the red just before it, so it can be drawn with the first blue;
        // that red covers x 30 to 35 of the first blue and has to come after it.
        r.DrawQuad(blue, Rect{50, 10, 10, 10}, {1, 1, 1, 1});
    });
    ASSERT_TRUE(renderer->DrawFrame({0, 0, 0, 1}));
    const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    auto at = [&](int x, int y) { return PixelAt(pixels, Width, Height, x, y); };
    EXPECT_EQ(at(5, 5), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(25, 5), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(32, 5), (Rgba{255, 0, 0, 255})) << "the later red stays over the blue";
    EXPECT_EQ(at(55, 15), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(45, 5), (Rgba{0, 0, 0, 255}));
}

}  // namespace
}  // namespace Platform

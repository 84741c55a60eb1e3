/*
 * Checks font loading, measuring and drawing with the fonts in the build's data folder. Each test
 * first puts a BuildData in place, whose reader serves those files until the test ends. Drawn runs
 * are judged by counting pixels, and widths and heights by comparison, so the tests don't depend
 * on exact glyph shapes.
 */
#include "Platform/Render/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "RenderTestSupport.h"

namespace Platform {
namespace {

// How far a pixel is from grey: the spread of its channels.
int Saturation(Color c) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    return static_cast<int>((high - low) * 255);
}

TEST(Font, ColourEmojiKeepItsColours) {
    Testing::BuildData data;
    const std::shared_ptr<Font> emoji = Font::Load(Font::EmojiPath, Font::EmojiStrikeSize);
    ASSERT_TRUE(emoji->HasGlyph(U'\U0001F431'));
    const std::shared_ptr<Texture> cat = emoji->RenderRun("\U0001F431", {1, 1, 1, 1});
    ASSERT_NE(cat, nullptr);
    int colourful = 0;
    for (int y = 0; y < cat->height(); ++y) {
        for (int x = 0; x < cat->width(); ++x) {
            const Color c = cat->GetPixel(x, y);
            // White text drawn without colour has equal channels and a spread of 0, so only really
            // coloured, mostly opaque pixels are counted. A tenth of the picture must be such
            // pixels.
            colourful += c.a > 0.5f && Saturation(c) > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(colourful, cat->width() * cat->height() / 10)
        << "the cat face came out grey: the colour bitmap strike was not used";
}

TEST(Font, TheDefaultFaceDrawsChineseAndLatin) {
    Testing::BuildData data;
    const std::shared_ptr<Font> font = Font::Load(Font::DefaultPath, 32);
    EXPECT_TRUE(font->HasGlyph(U'关'));
    EXPECT_TRUE(font->HasGlyph(U'A'));
    EXPECT_EQ(Font::Load(Font::DefaultPath, 32), font) << "one face per path and size";
    const int latin = font->MeasureWidth("Level");
    const int mixed = font->MeasureWidth("Level 关卡");
    EXPECT_GT(latin, 0);
    // At size 32 the two glyphs add roughly 64 pixels; asking for just 32 leaves room for
    // differences between faces.
    EXPECT_GT(mixed, latin + 32) << "two CJK glyphs are about a square each";
    EXPECT_GT(font->MeasureWidth("Level", true), latin) << "bold is wider";
    const std::shared_ptr<Texture> run = font->RenderRun("关卡 Level", {1, 0, 0, 1});
    ASSERT_NE(run, nullptr);
    int red = 0;
    for (int y = 0; y < run->height(); ++y) {
        for (int x = 0; x < run->width(); ++x) {
            const Color c = run->GetPixel(x, y);
            red += c.a > 0.5f && c.r > 0.9f && c.g < 0.1f ? 1 : 0;
        }
    }
    EXPECT_GT(red, 0) << "the run is drawn in its colour";
    // An empty text has no picture: the result is null, which a caller must check before using it.
    EXPECT_EQ(font->RenderRun("", {1, 1, 1, 1}), nullptr);
}

TEST(Font, SizesOfOneFileShareAFaceAndEachKeepsItsOwnSize) {
    Testing::BuildData data;
    const auto small = Font::Load(Font::DefaultPath, 20);
    const int smallHeight = small->LineHeight();
    const int smallWidth = small->MeasureWidth("Level 12");
    const auto large = Font::Load(Font::DefaultPath, 40);
    // Twice the size should nearly double the height; a factor of 1.5 leaves room for rounding.
    EXPECT_GT(large->LineHeight(), smallHeight * 3 / 2);
    EXPECT_GT(large->MeasureWidth("Level 12", true), smallWidth * 3 / 2);
    // The large font has just measured in bold, so the small one must set its own size and weight
    // again on the shared face.
    EXPECT_EQ(small->LineHeight(), smallHeight) << "used after the large size";
    EXPECT_EQ(small->MeasureWidth("Level 12"), smallWidth) << "and in its own weight";
    const auto run = small->RenderRun("Level 12", {1, 1, 1, 1});
    ASSERT_NE(run, nullptr);
    EXPECT_LT(run->height(), large->LineHeight());
}

TEST(Font, MissingFontIsAResourceError) {
    Testing::BuildData data;
    EXPECT_THROW(Font::Load("Fonts/none.ttf", 20), ResourceError);
}

}  // namespace
}  // namespace Platform

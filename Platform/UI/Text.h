#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Render/Font.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RichText.h"
#include "Platform/UI/TextLayout.h"

namespace Platform {

class Texture;

// A label: text in its object's rectangle, with the markup of RichText (colours, bold, links)
// unless richText is off. fontSize is in canvas units; the text is drawn at the pixel size of
// the output (the phone's screen, or the window showing it), so it stays sharp at any size.
// Characters the font lacks come from the colour emoji face when it has them.
//
// Lines are laid out again only when something that moves them changes (the text, the font,
// its size, the rectangle, the alignment, the colour), and a run of text is drawn into a picture
// only when it is new: an unchanged label costs no text rendering per frame.
class Text : public Graphic {
public:
    std::string text;
    std::string font = Font::DefaultPath;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool bold = false;
    bool wrap = true;

    // The link under a point of the screen (pixels, origin bottom left): its index in text order,
    // or -1 when the point is on no link.
    int LinkIndexAt(Vector2 screenPixel);
    // The id of a link by index ("<link=2>" has id "2"); empty for an index out of range.
    std::string LinkId(int index);
    // How many runs of text were drawn into pictures so far.
    int renderCount() const { return renderCount_; }

    void Draw(const UIDrawContext& context) override;
    // "alignment" is an integer: 0 upper left, 1 upper centre, ... 4 middle centre, ... 8 lower
    // right.
    void Fields(FieldVisitor& visitor) override;

private:
    struct LayoutKey {
        std::string text;
        std::string font;
        int pixelSize = 0;
        float width = 0.0f;
        float height = 0.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1.0f;
        bool richText = true;
        bool bold = false;
        bool wrap = true;
        Color color;
        bool operator==(const LayoutKey&) const = default;
    };
    // text, bold, emoji, pixel size
    using RunKey = std::tuple<std::string, bool, bool, int>;

    // Lays the text out in its rectangle for the canvas's pixel scale; false when there is
    // nothing to draw.
    bool EnsureLayout(float pixelScale, Rect rect);
    std::shared_ptr<Texture> RunTexture(const PlacedRun& run);
    // Opened on first need; null when the emoji face cannot be read.
    const Font* EmojiFace();

    bool laidOut_ = false;
    float layoutScale_ = 1.0f;  // pixels per canvas unit of the layout in runs_
    LayoutKey key_;
    RichTextDocument document_;
    std::vector<PlacedRun> runs_;
    std::shared_ptr<Font> face_;
    std::shared_ptr<Font> emojiFace_;
    bool emojiMissing_ = false;
    std::map<RunKey, std::shared_ptr<Texture>> textures_;
    std::string reportedFailure_;
    int renderCount_ = 0;
};

}  // namespace Platform

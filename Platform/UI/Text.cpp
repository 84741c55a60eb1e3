/*
 * Turns a label's string into textured quads. Draw and LinkIndexAt both go through EnsureLayout,
 * which rebuilds runs_ when its key differs from the last one and discards pictures that no run
 * uses any more. RunTexture then renders missing pictures on demand; it reads key_ and face_, so
 * it may run only after EnsureLayout has returned true. Boxes in runs_ are in output pixels, and
 * both callers convert between those and the label's own units with the scale of that layout.
 */
#include "Platform/UI/Text.h"

#include <cmath>
#include <exception>
#include <functional>
#include <utility>

#include "Platform/Base/Log.h"
#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {
namespace {

// The emoji face is megabytes: it is opened only for a label with a character the face lacks.
class FaceMeasure : public TextMeasure {
public:
    FaceMeasure(const Font& face, std::function<const Font*()> emoji)
        : face_(face), emoji_(std::move(emoji)) {}

    int LineHeight() const override { return face_.LineHeight(); }
    // With a text line height of 30 and an emoji line height of 120, an emoji run measuring 136
    // counts as 34 pixels. Without an emoji face the run is measured in the text face.
    int Width(std::string_view utf8, bool bold, bool emoji) const override {
        if (const Font* emojiFace = emoji ? emoji_() : nullptr) {
            // The emoji face is drawn scaled down from its bitmap strike to the line height.
            float scale = static_cast<float>(face_.LineHeight()) / emojiFace->LineHeight();
            return static_cast<int>(std::lround(emojiFace->MeasureWidth(utf8) * scale));
        }
        return face_.MeasureWidth(utf8, bold);
    }
    bool DrawsAsEmoji(char32_t codepoint) const override {
        if (face_.HasGlyph(codepoint)) {
            return false;
        }
        const Font* emojiFace = emoji_();
        return emojiFace != nullptr && emojiFace->HasGlyph(codepoint);
    }

private:
    const Font& face_;
    std::function<const Font*()> emoji_;
};

}  // namespace

bool Text::EnsureLayout(float pixelScale, Rect r) {
    // Sizes are keyed in output pixels: fontSize 40 at scale 1.5 asks for a 60 pixel face. The
    // colour's alpha is fixed at 1, so a fade changes no key and causes no new layout; Draw
    // applies the real alpha.
    LayoutKey key{text,
                  font,
                  static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelScale)),
                  r.width * pixelScale,
                  r.height * pixelScale,
                  alignment,
                  lineSpacing,
                  richText,
                  bold,
                  wrap,
                  {color.r, color.g, color.b, 1.0f}};
    // A failed font load also leaves its key here with runs_ empty, so the same request returns
    // false without trying the file again.
    if (laidOut_ && key == key_) {
        return !runs_.empty();
    }
    key_ = key;
    laidOut_ = true;
    layoutScale_ = pixelScale;
    runs_.clear();
    if (key.text.empty() || key.pixelSize <= 0) {
        textures_.clear();
        return false;
    }
    try {
        face_ = Font::Load(key.font, key.pixelSize);
    } catch (const std::exception& error) {
        // Logged once, not every frame, until the label asks for something else.
        if (reportedFailure_ != error.what()) {
            reportedFailure_ = error.what();
            Log::Error("label " + gameObject().name + ": " + reportedFailure_);
        }
        face_.reset();
        textures_.clear();
        return false;
    }
    if (richText) {
        document_ = RichText::Parse(key.text);
    } else {
        // Plain text becomes a single span with no colour of its own, not bold and on no link, so
        // the layout below needs no separate path.
        document_ = RichTextDocument{{RichTextSpan{key.text, std::nullopt, false, -1}}, {}};
    }
    TextLayoutOptions options;
    options.width = key.width;
    options.height = key.height;
    options.alignment = alignment;
    options.lineSpacing = lineSpacing;
    options.wrap = wrap;
    options.color = key.color;
    options.bold = bold;
    runs_ = TextLayout::Arrange(document_, options,
                                FaceMeasure(*face_, [this] { return EmojiFace(); }));

    // Pictures of runs that are still there are kept; the others go.
    std::map<RunKey, std::shared_ptr<Texture>> kept;
    // When two runs share a key, the first moves the picture to `kept` and the second finds
    // nothing left to move, which is harmless because the entry is already there. The pixel size
    // is part of the key, so a change of size drops every old picture.
    for (const PlacedRun& run : runs_) {
        RunKey runKey{run.text, run.bold, run.emoji, key.pixelSize};
        if (auto found = textures_.find(runKey); found != textures_.end()) {
            kept.insert(std::move(*found));
            textures_.erase(found);
        }
    }
    textures_ = std::move(kept);
    return !runs_.empty();
}

// A failed load sets emojiMissing_, so it is tried only once per label. The size is fixed, so the
// face survives any change of the label's size.
const Font* Text::EmojiFace() {
    if (!emojiFace_ && !emojiMissing_) {
        try {
            emojiFace_ = Font::Load(Font::EmojiPath, Font::EmojiStrikeSize);
        } catch (const std::exception& error) {
            emojiMissing_ = true;
            TESSEL_LOG_DEBUG(std::string("labels draw without emoji: ") + error.what());
        }
    }
    return emojiFace_.get();
}

std::shared_ptr<Texture> Text::RunTexture(const PlacedRun& run) {
    // Colour is not in the key: the same word in two colours shares one picture.
    RunKey runKey{run.text, run.bold, run.emoji, key_.pixelSize};
    auto found = textures_.find(runKey);
    if (found != textures_.end()) {
        return found->second;
    }
    const Font* face = run.emoji && emojiFace_ ? emojiFace_.get() : face_.get();
    // Drawn white and tinted when drawn, so a colour or a fade never draws the text again.
    std::shared_ptr<Texture> texture =
        face->RenderRun(run.text, {1.0f, 1.0f, 1.0f, 1.0f}, run.bold);
    ++renderCount_;
    textures_.emplace(runKey, texture);
    return texture;
}

void Text::Draw(const UIDrawContext& context) {
    Color base = DrawnColor(context.alpha);
    Rect r = context.rect;
    // Laid out and drawn at the pixel size of the output: sharp in a small window, and no
    // bigger pictures than are shown.
    const float pixelScale = context.pixelScale * context.renderer.OutputScale();
    // The alpha test comes first, so a fully faded label is not even laid out.
    if (base.a <= 0.0f || !EnsureLayout(pixelScale, r)) {
        return;
    }
    // A pixelScale of 0 never gets here: the pixel size rounds to 0 and EnsureLayout returns
    // false.
    float toLocal = 1.0f / pixelScale;
    Color state = stateTint();
    for (const PlacedRun& run : runs_) {
        std::shared_ptr<Texture> texture = RunTexture(run);
        if (!texture || texture->width() <= 0 || texture->height() <= 0) {
            continue;
        }
        Rect box;  // pixels, in the label's rectangle
        Color tint;
        if (run.emoji) {
            // Keeps the picture's proportions and centres it in the line. A 136 by 128 picture in
            // a box 34 wide and 40 high becomes 32 high, 4 pixels above the bottom of the box.
            float height = run.box.width * texture->height() / texture->width();
            box = {run.box.x, run.box.y + (run.box.height - height) * 0.5f, run.box.width, height};
            // The run's colour is left out, so emoji keep their own colours under coloured markup.
            tint = {state.r, state.g, state.b, base.a};
        } else {
            float height = static_cast<float>(texture->height());
            // The picture keeps its rendered size and hangs from the top of the line box: one 44
            // high in a 40 high box starts 4 pixels below it.
            box = {run.box.x, run.box.yMax() - height, static_cast<float>(texture->width()),
                   height};
            tint = {run.color.r * state.r, run.color.g * state.g, run.color.b * state.b,
                    run.color.a * base.a};
        }
        Rect local{r.x + box.x * toLocal, r.y + box.y * toLocal, box.width * toLocal,
                   box.height * toLocal};
        const Affine2D& m = context.screenFromLocal;
        // Each corner is transformed on its own, so a rotated label stays correct.
        context.renderer.DrawQuad(
            texture,
            {m.Apply({local.x, local.y}), m.Apply({local.xMax(), local.y}),
             m.Apply({local.xMax(), local.yMax()}), m.Apply({local.x, local.yMax()})},
            tint);
    }
}

int Text::LinkIndexAt(Vector2 screenPixel) {
    RectTransform& rectTransform = this->rectTransform();
    Canvas* canvas = rectTransform.rootCanvas();
    // At the scale it was last drawn at, so a tap does not lay the label out afresh.
    float pixelScale = laidOut_ ? layoutScale_ : (canvas != nullptr ? canvas->scaleFactor() : 1.0f);
    std::optional<Vector2> local = rectTransform.ScreenPointToLocalPoint(screenPixel);
    Rect r = rectTransform.rect();
    if (!local || !EnsureLayout(pixelScale, r)) {
        return -1;
    }
    // Boxes are measured from the rectangle's corner in pixels: with r.x at -100 and scale 2, a
    // local x of -40 becomes 120.
    Vector2 inLabel{(local->x - r.x) * pixelScale, (local->y - r.y) * pixelScale};
    for (const PlacedRun& run : runs_) {
        if (run.link >= 0 && run.box.Contains(inLabel)) {
            return run.link;
        }
    }
    return -1;
}

// Reads the document that EnsureLayout stored last and does not lay out again, so an index from
// LinkIndexAt should be looked up before the text changes.
std::string Text::LinkId(int index) {
    if (index < 0 || index >= static_cast<int>(document_.linkIds.size())) {
        return {};
    }
    return document_.linkIds[index];
}

void Text::Fields(FieldVisitor& visitor) {
    Graphic::Fields(visitor);
    visitor.Field("text", text);
    visitor.Field("font", font);
    visitor.Field("fontSize", fontSize);
    visitor.Field("alignment", alignment);
    visitor.Field("lineSpacing", lineSpacing);
    visitor.Field("richText", richText);
    visitor.Field("bold", bold);
    visitor.Field("wrap", wrap);
}

}  // namespace Platform

#pragma once

#include <memory>

#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/NineSlice.h"

namespace Platform {

// A picture stretched over its object's rectangle, tinted by color; without a sprite, the
// rectangle filled with the colour. A Filled image shows only part of the picture, fillAmount
// of it: a clock hand's sweep (Radial360, from fillOrigin 0 bottom, 1 right, 2 top, 3 left) or a
// bar growing from one side (Horizontal from 0 left or 1 right, Vertical from 0 bottom or 1 top).
// Sliced ("imageType": 1): "border": [left, top, right, bottom] sprite pixels stay unstretched.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

    std::shared_ptr<Sprite> sprite;
    // Null draws the picture as it is; a grey material draws it desaturated.
    std::shared_ptr<Material> material;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 2;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    // Fits the picture inside the rectangle at its own aspect instead of stretching it. A
    // Sliced image is made to stretch and ignores it.
    bool preserveAspect = false;
    // Of a Sliced image: the frame in sprite pixels, drawn at one canvas unit a pixel divided by
    // pixelsPerUnitMultiplier (one that is not positive shows the picture unsliced); fillCenter
    // false leaves the middle empty.
    SliceBorder border;
    float pixelsPerUnitMultiplier = 1.0f;
    bool fillCenter = true;

    void Draw(const UIDrawContext& context) override;
    // "sprite" and "material" are packaged paths; type (the layout's "imageType", since "type"
    // names the component there) and fillMethod are integers as above; "border" is four numbers.
    void Fields(FieldVisitor& visitor) override;

private:
    Rect DrawnRect(Rect rect);
    void DrawSliced(const UIDrawContext& context, Color tint, DrawState state);
    void DrawLinearFill(const UIDrawContext& context, const std::shared_ptr<const Texture>& texture,
                        Rect local, Rect uv, Color tint, DrawState state);
};

}  // namespace Platform

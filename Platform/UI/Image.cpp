/*
 * Draws an image into a UI rectangle. Draw works out the tint and render state, then takes one
 * path: sliced quads, a single quad, a linear fill or the triangles of a radial fill. Each path
 * works in the object's own frame and maps to screen pixels last. Where a fill cuts the rectangle,
 * the texture coordinates are cut by the same share, or the picture would be squeezed.
 */
#include "Platform/UI/Image.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/ResourceField.h"
#include "Platform/Render/Resources.h"
#include "Platform/UI/RadialFill.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {
namespace {

// The corners go round the rectangle from (x, y), not row by row.
std::array<Vector2, 4> ScreenCorners(const Affine2D& screenFromLocal, Rect local) {
    return {screenFromLocal.Apply({local.x, local.y}),
            screenFromLocal.Apply({local.xMax(), local.y}),
            screenFromLocal.Apply({local.xMax(), local.yMax()}),
            screenFromLocal.Apply({local.x, local.yMax()})};
}

// The length in output pixels of the rim a clock hand sweeps over the rectangle: the circle
// inside it, the ring of a timer.
float RimPixels(const Affine2D& screenFromLocal, Rect local, float outputScale) {
    const Vector2 corner = screenFromLocal.Apply({local.x, local.y});
    const float across =
        std::sqrt((screenFromLocal.Apply({local.xMax(), local.y}) - corner).SqrMagnitude());
    const float up =
        std::sqrt((screenFromLocal.Apply({local.x, local.yMax()}) - corner).SqrMagnitude());
    // The sides were measured after the transform, so scale and rotation are already in them.
    // Sides of 100 and 60 pixels at an output scale of 2 give pi * 60 * 2, about 377.
    return std::numbers::pi_v<float> * std::min(across, up) * outputScale;
}

}  // namespace

Rect Image::DrawnRect(Rect r) {
    // Empty sizes leave early too, since the aspect ratios below divide by these heights and by
    // the sprite's aspect.
    if (!preserveAspect || !sprite || sprite->rect.width <= 0.0f || sprite->rect.height <= 0.0f ||
        r.width <= 0.0f || r.height <= 0.0f) {
        return r;
    }
    float spriteAspect = sprite->rect.width / sprite->rect.height;
    Vector2 pivot = rectTransform().pivot;
    // The sprite is wider in shape than the rectangle, so it keeps the full width. A 200 by 100
    // sprite in a 100 by 100 rectangle gets height 50, and pivot y 0.5 moves it by 25.
    if (spriteAspect > r.width / r.height) {
        float height = r.width / spriteAspect;
        return {r.x, r.y + (r.height - height) * pivot.y, r.width, height};
    }
    // Otherwise the full height is kept and pivot x shares out the spare width; equal aspects
    // leave none to share.
    float width = r.height * spriteAspect;
    return {r.x + (r.width - width) * pivot.x, r.y, width, r.height};
}

void Image::Draw(const UIDrawContext& context) {
    Color tint = DrawnColor(context.alpha);
    if (tint.a <= 0.0f) {
        return;
    }
    DrawState state = material ? material->state : DrawState{};
    // Sliced images use the whole rectangle, so preserveAspect has no effect on them. Without a
    // sprite the type falls through to the single quad below.
    if (type == Type::Sliced && sprite) {
        DrawSliced(context, tint, state);
        return;
    }
    Rect local = DrawnRect(context.rect);
    Rect uv = sprite ? sprite->UvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<const Texture> texture = sprite ? sprite->texture : nullptr;

    if (type != Type::Filled) {
        context.renderer.DrawQuad(texture, ScreenCorners(context.screenFromLocal, local), tint, uv,
                                  state);
        return;
    }
    if (fillMethod != FillMethod::Radial360) {
        DrawLinearFill(context, texture, local, uv, tint, state);
        return;
    }
    // Measured on the rectangle after the aspect fit, so it belongs to the ring that is really
    // drawn.
    const float rim = RimPixels(context.screenFromLocal, local, context.renderer.OutputScale());
    // The mask with 3 folds the origin into the range 0 to 3, so a 5 from a layout becomes 1.
    FillGeometry fill =
        RadialFill::Build(local, uv, tint, RadialFill::VisibleAmount(fillAmount, rim),
                          static_cast<FillOrigin360>(fillOrigin & 3), fillClockwise);
    // The geometry was built in the object's own frame; only the positions are mapped, and the
    // texture coordinates stay as built.
    for (Vertex& vertex : fill.vertices) {
        vertex.position = context.screenFromLocal.Apply(vertex.position);
    }
    if (!fill.indices.empty()) {
        context.renderer.DrawTriangles(texture, fill.vertices, fill.indices, state);
    }
}

// Needs a sprite, which Draw has tested before it calls this.
void Image::DrawSliced(const UIDrawContext& context, Color tint, DrawState state) {
    std::vector<SliceQuad> quads =
        NineSlice::Build(context.rect, sprite->UvRect(), {sprite->rect.width, sprite->rect.height},
                         border, 1.0f / pixelsPerUnitMultiplier, fillCenter);
    for (const SliceQuad& quad : quads) {
        context.renderer.DrawQuad(sprite->texture,
                                  ScreenCorners(context.screenFromLocal, quad.rect), tint, quad.uv,
                                  state);
    }
}

void Image::DrawLinearFill(const UIDrawContext& context,
                           const std::shared_ptr<const Texture>& texture, Rect local, Rect uv,
                           Color tint, DrawState state) {
    float amount = Clamp01(fillAmount);
    // Nothing filled means nothing to draw; the negated test turns NaN away as well.
    if (!(amount > 0.0f)) {
        return;
    }
    bool fromFarSide = fillOrigin == 1;  // right, or top
    if (fillMethod == FillMethod::Horizontal) {
        if (fromFarSide) {
            // The shift has to come before the width shrinks, as it uses the full width. With
            // width 200 and amount 0.25, x moves by 150 and the width becomes 50, so the right
            // edge stays put.
            local.x += local.width * (1.0f - amount);
            uv.x += uv.width * (1.0f - amount);
        }
        local.width *= amount;
        uv.width *= amount;
    } else {
        // The same cut along the height, for a fill method that is neither Radial360 nor
        // Horizontal.
        if (fromFarSide) {
            local.y += local.height * (1.0f - amount);
            uv.y += uv.height * (1.0f - amount);
        }
        local.height *= amount;
        uv.height *= amount;
    }
    context.renderer.DrawQuad(texture, ScreenCorners(context.screenFromLocal, local), tint, uv,
                              state);
}

void Image::Fields(FieldVisitor& visitor) {
    Graphic::Fields(visitor);
    ResourceField(visitor, "sprite", sprite, &Sprite::resourcePath);
    ResourceField(visitor, "material", material, &Material::name);
    visitor.Field("imageType", type);
    visitor.Field("fillMethod", fillMethod);
    visitor.Field("fillOrigin", fillOrigin);
    visitor.Field("fillClockwise", fillClockwise);
    visitor.Field("fillAmount", fillAmount);
    visitor.Field("preserveAspect", preserveAspect);
    // The layout reader has no four-number field of its own; its colour takes four numbers as
    // they stand.
    std::array<float, 4> sides{border.left, border.top, border.right, border.bottom};
    // The array starts out with the current border, so a visitor that leaves the field alone
    // leaves the border as it was after the copy back.
    visitor.Field("border", sides);
    border = {sides[0], sides[1], sides[2], sides[3]};
    visitor.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    visitor.Field("fillCenter", fillCenter);
}

}  // namespace Platform

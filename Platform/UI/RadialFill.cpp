/*
 * Builds the triangles for a picture partly uncovered by a turning hand. Build works in angles on
 * a square from -1 to 1, gathers the outline points there, and MakeVertex carries each one over to
 * the rectangle and the texture alike. VisibleAmount is a separate step that rounds an amount
 * beforehand.
 */
#include "Platform/UI/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Radians, counter-clockwise from the right. A value outside the enum starts at the right too.
float StartAngle(FillOrigin360 origin) {
    switch (origin) {
        case FillOrigin360::Bottom:
            return -0.5f * std::numbers::pi_v<float>;
        case FillOrigin360::Right:
            return 0.0f;
        case FillOrigin360::Top:
            return 0.5f * std::numbers::pi_v<float>;
        case FillOrigin360::Left:
            return std::numbers::pi_v<float>;
    }
    return 0.0f;
}

// Where a ray from the centre at `angle` leaves the square [-1, 1]^2.
Vector2 SquareEdgePoint(float angle) {
    Vector2 d{std::cos(angle), std::sin(angle)};
    // At least about 0.7 for any angle, so the division holds. At 30 degrees (0.87, 0.5) becomes
    // (1, 0.58).
    float reach = std::max(std::abs(d.x), std::abs(d.y));
    return d * (1.0f / reach);
}

Vertex MakeVertex(Vector2 unit, Rect rect, Rect uv, Color color) {
    Vector2 t{(unit.x + 1.0f) * 0.5f, (unit.y + 1.0f) * 0.5f};
    return {{rect.x + t.x * rect.width, rect.y + t.y * rect.height},
            color,
            {uv.x + t.x * uv.width, uv.y + t.y * uv.height}};
}

}  // namespace

float RadialFill::VisibleAmount(float amount, float rimPixels) {
    if (!(amount > 0.0f) || amount >= 1.0f || !(rimPixels >= 1.0f)) {
        return amount;
    }
    const float steps = std::ceil(rimPixels);
    // On a rim of 10 pixels 0.33 gives 0.3, 0.01 is lifted to 0.1 and 0.97 rounds up to 1.
    return std::max(1.0f, std::round(amount * steps)) / steps;
}

FillGeometry RadialFill::Build(Rect rect, Rect uv, Color color, float amount, FillOrigin360 origin,
                               bool clockwise) {
    FillGeometry out;
    if (!(amount > 0.0f)) {  // also rejects NaN
        return out;
    }
    if (amount >= 1.0f) {
        for (Vector2 corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
            out.vertices.push_back(MakeVertex(corner, rect, uv, color));
        }
        out.indices = {0, 1, 2, 0, 2, 3};
        return out;
    }

    float start = StartAngle(origin);
    float sweep = amount * TwoPi;
    float direction = clockwise ? -1.0f : 1.0f;

    // The outline runs from the start ray over every corner the hand passes to the end ray.
    std::vector<float> turns{0.0f};
    for (int k = 0; k < 4; ++k) {
        float cornerAngle = std::numbers::pi_v<float> * (0.25f + 0.5f * k);
        // How far the hand turns before reaching this corner. Clockwise from the top, the corner
        // at 45 degrees comes after 45, the one at 135 after 315.
        float turned = std::fmod((cornerAngle - start) * direction, TwoPi);
        if (turned <= 0.0f) {
            turned += TwoPi;
        }
        // A corner exactly at the sweep is left out, as the end ray adds that point.
        if (turned < sweep) {
            turns.push_back(turned);
        }
    }
    std::sort(turns.begin(), turns.end());
    turns.push_back(sweep);

    out.vertices.push_back(MakeVertex({0.0f, 0.0f}, rect, uv, color));
    for (float turned : turns) {
        Vector2 edge = SquareEdgePoint(start + direction * turned);
        out.vertices.push_back(MakeVertex(edge, rect, uv, color));
    }
    // A fan around the centre, vertex 0. A quarter from the top has turns 0, 45 and 90 degrees,
    // hence two triangles.
    for (int i = 1; i + 1 < static_cast<int>(out.vertices.size()); ++i) {
        out.indices.insert(out.indices.end(), {0, i, i + 1});
    }
    return out;
}

}  // namespace Platform

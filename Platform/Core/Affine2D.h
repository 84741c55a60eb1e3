#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "Platform/Base/Math.h"

namespace Platform {

// A 2-D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Enough for translation, rotation
// about z and scale, which is all a flat scene needs.
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // Scale first, then rotate counter-clockwise by degrees, then translate.
    static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y,
                cosine * scale.y, translation.x,  translation.y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // this after inner: (this * inner).Apply(p) == this->Apply(inner.Apply(p)).
    Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    float Determinant() const { return a * d - b * c; }

    // None when the map squashes the plane (a scale of zero on some axis).
    std::optional<Affine2D> Inverse() const {
        const float det = Determinant();
        if (std::abs(det) < 1e-12f || !std::isfinite(det)) {
            return std::nullopt;
        }
        const float inv = 1.0f / det;
        return Affine2D{
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
};

}  // namespace Platform

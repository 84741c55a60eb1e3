#pragma once

namespace Platform {

// A component whose drawn opacity a tween can fade (images, sprites, labels).
class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Platform

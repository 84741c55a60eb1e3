#pragma once

#include "Platform/Core/Component.h"

namespace Platform {

// Fades an object and everything under it together: the alphas of nested groups multiply.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace Platform

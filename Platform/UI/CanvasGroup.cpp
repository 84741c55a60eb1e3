/*
 * Lets a layout set the alpha that CanvasWalk multiplies down the tree.
 */
#include "Platform/UI/CanvasGroup.h"

#include "Platform/Core/FieldVisitor.h"

namespace Platform {

void CanvasGroup::Fields(FieldVisitor& visitor) {
    visitor.Field("alpha", alpha);
}

}  // namespace Platform

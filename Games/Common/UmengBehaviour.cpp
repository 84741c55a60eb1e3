/*
 * Exposes pageName to the visitor, so that a layout can set it.
 */
#include "Games/Common/UmengBehaviour.h"

#include "Platform/Core/FieldVisitor.h"

void UmengBehaviour::Fields(Platform::FieldVisitor& visitor) {
    visitor.Field("pageName", pageName);
}

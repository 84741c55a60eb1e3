/*
 * Answers with a string literal, so the returned view stays valid.
 */
#include "Platform/App/DeviceKind.h"

namespace Platform {

std::string_view DeviceKind() {
    return "desktop";
}

}  // namespace Platform

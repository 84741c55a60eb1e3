// The device on the web: a browser's page.

#include "Platform/App/DeviceKind.h"

namespace Platform {

std::string_view DeviceKind() {
    return "web";
}

}  // namespace Platform

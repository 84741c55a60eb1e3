#pragma once

#include <string>

namespace Platform {

// Names a template layout ("Templates/WinPopup") that Instantiate copies (Layout.h).
struct TemplateRef {
    std::string layout;

    bool empty() const { return layout.empty(); }
    bool operator==(const TemplateRef&) const = default;
};

}  // namespace Platform

#pragma once

#include <string>

namespace Platform {

// The desktop's clipboard. Without a window (headless runs) the text is kept in the program, so
// it can still be read back.
class Clipboard {
public:
    // Safe from any thread.
    static void SetText(const std::string& text);
    static std::string Text();
};

}  // namespace Platform

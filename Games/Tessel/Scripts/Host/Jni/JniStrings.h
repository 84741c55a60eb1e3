#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "Games/Tessel/Scripts/Host/Jni/JniRefs.h"

namespace TesselGame {

// The game's UTF-8 texts as Java strings and back. Java's own "modified UTF-8" differs for
// characters past U+FFFF (emoji in a nickname) and for NUL, so the texts go through UTF-16.
class JniStrings {
public:
    JniStrings() = delete;

    // Broken UTF-8 arrives as U+FFFD. Throws JniError when the VM has no memory for it.
    static LocalRef<jstring> ToJava(JNIEnv* env, std::string_view text);
    // A null string is empty; a lone surrogate reads as U+FFFD.
    static std::string FromJava(JNIEnv* env, jstring text);
};

}  // namespace TesselGame

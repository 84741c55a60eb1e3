#include "Games/Tessel/Scripts/Host/Jni/JniStrings.h"

#include <vector>

#include "Platform/Base/Utf8.h"

namespace TesselGame {
namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

LocalRef<jstring> JniStrings::ToJava(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t character = Platform::Utf8::Decode(text, i);
        // Only a character of the planes above the first takes a surrogate pair; anything
        // else that is no character is written as U+FFFD, never as a lone surrogate.
        if (character > 0x10FFFF || IsHighSurrogate(character) || IsLowSurrogate(character)) {
            character = Platform::Utf8::Replacement;
        }
        if (character >= 0x10000) {
            const char32_t offset = character - 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (offset >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (offset & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(character));
        }
    }
    const jchar none = 0;
    LocalRef<jstring> string(env, env->NewString(units.empty() ? &none : units.data(),
                                                 static_cast<jsize>(units.size())));
    JniError::ThrowIfPending(env, "making a Java string");
    return string;
}

std::string JniStrings::FromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return "";
    }
    const jsize length = env->GetStringLength(text);
    if (length == 0) {
        return "";
    }
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    if (env->ExceptionCheck()) {
        // Not described: describing the exception reads a Java string too.
        env->ExceptionClear();
        throw JniError("reading a Java string failed");
    }
    std::string utf8;
    utf8.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
            Platform::Utf8::Append(utf8,
                                   0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half is used up too; read again, it would count as a lone surrogate.
            ++i;
        } else {
            Platform::Utf8::Append(utf8, unit);  // a lone surrogate becomes U+FFFD
        }
    }
    return utf8;
}

}  // namespace TesselGame

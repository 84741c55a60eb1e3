#pragma once

#include <map>
#include <string>

#include "Games/Tessel/Scripts/Host/HostActivity.h"
#include "Platform/Base/Math.h"

namespace Platform {
class GameObject;
}

namespace TesselGame {

// Small services every screen uses: one-shot sound effects, the shared way to show a popup, and
// the conversions of what goes to the host and comes back from it.
class GameCommon {
public:
    GameCommon() = delete;

    // Plays "Audio/" + audioName once at full volume; the global sound volume applies. The caller
    // does not change the playback. A missing clip is logged and plays nothing.
    static void PlayAudioClip(const std::string& audioName, const Platform::GameObject* caller);

    // Shows a popup that the caller has made and filled: activates it at scale 0, puts it under
    // "PopupCanvas" keeping its local placement, and opens it through its PopupObject. Without
    // "PopupCanvas" or without a PopupObject the error is logged and the popup is not opened.
    static void ShowPopupObject(Platform::GameObject& popupObj);

    // The fields of a server post as the host takes them: a key given twice keeps its first
    // place and its last value, as a Java map would hold it. On a phone the host turns the list
    // into its java.util.HashMap.
    static HostFields CreateJavaMapFromDictainary(const HostFields& parameters);
    // A server's reply as a flat table: every value without children (empty objects and arrays
    // included) under its path from the root, member names joined by "." and array elements as
    // "[index]" ("response.list[0]"). Strings give their characters, whole numbers their digits,
    // other values their JSON text. Throws std::invalid_argument for a text that is not a JSON
    // object or nests deeper than MaxReplyDepth.
    static std::map<std::string, std::string> ConvertToDictionary(const std::string& jsonString);
    static constexpr int MaxReplyDepth = 64;
    // The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
    static std::string MD5EncryptString(const std::string& str);
    // "RRGGBBAA" in upper case: each channel times 255 to the nearest integer (a half to the
    // even one), at least two digits, so a channel above 1 gives more.
    static std::string ColorToHex(Platform::Color color);
    // The first eight characters as four hexadecimal bytes, each divided by 255; the rest is
    // ignored. Throws std::invalid_argument for a shorter text or a piece that is not
    // hexadecimal ("#" included).
    static Platform::Color HexToColor(const std::string& hex);
};

}  // namespace TesselGame

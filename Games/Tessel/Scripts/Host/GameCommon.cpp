/*
 * Holds stateless helpers that each work from their arguments alone: playing a sound, opening a
 * popup, and converting data between the game's and the host's forms. A server reply is parsed
 * under a depth limit, checked to be an object and flattened by a recursive walk into path and
 * text pairs. Malformed replies and colours are reported as std::invalid_argument, while a sound
 * that fails to play is only logged.
 */
#include "Games/Tessel/Scripts/Host/GameCommon.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "Games/Tessel/Scripts/Popup/PopupObject.h"
#include "Games/Tessel/Scripts/Popup/PopupOpening.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Md5.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Resources.h"

namespace TesselGame {
namespace {

using Json = nlohmann::ordered_json;

// Depth first, each value before its children; only values without children are kept.
void Flatten(const Json& value, const std::string& path, std::map<std::string, std::string>& flat) {
    // Builds the path on the way down: {"a":{"b":[1,"x"]}} gives "a.b[0]" = "1" and "a.b[1]" =
    // "x". An empty object or array falls through to the last branch and is kept as "{}" or "[]".
    if (value.is_object() && !value.empty()) {
        for (const auto& [name, member] : value.items()) {
            Flatten(member, path.empty() ? name : path + "." + name, flat);
        }
    } else if (value.is_array() && !value.empty()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            Flatten(value[i], path + "[" + std::to_string(i) + "]", flat);
        }
    } else {
        // Strings are taken without quotes, whereas dump() would add them and escape characters.
        // Two values that reach the same path share one entry, and the later one stays.
        flat[path] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

}  // namespace

void GameCommon::PlayAudioClip(const std::string& audioName, const Platform::GameObject* caller) {
    TESSEL_LOG_DEBUG("sound effect: " + audioName);
    // A missing sound must not end the move that asked for it.
    try {
        auto clip = Platform::Resources::Load<Platform::AudioClip>("Audio/" + audioName);
        const Platform::Camera* camera = Platform::Camera::main();
        // Without a main camera the clip plays at a default Vector3 instead of being skipped.
        const Platform::Vector3 at =
            camera != nullptr ? camera->transform().position() : Platform::Vector3{};
        Platform::AudioSource::PlayClipAtPoint(clip, at, 1.0f);
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("cannot play sound effect ") + audioName + ": " +
                             error.what());
    }
}

void GameCommon::ShowPopupObject(Platform::GameObject& popupObj) {
    PopupOpening::Show(popupObj, Platform::GameObject::Find(PopupObject::PopupCanvasName));
}

HostFields GameCommon::CreateJavaMapFromDictainary(const HostFields& parameters) {
    HostFields map;
    for (const auto& [key, value] : parameters) {
        // A name of its own: clang before 16 cannot capture a structured binding.
        const std::string& name = key;
        // A linear search keeps the list in order of first appearance: (a,1), (b,2), (a,3) becomes
        // (a,3), (b,2).
        const auto same = std::find_if(map.begin(), map.end(),
                                       [&name](const auto& entry) { return entry.first == name; });
        if (same != map.end()) {
            same->second = value;
        } else {
            map.emplace_back(key, value);
        }
    }
    return map;
}

std::map<std::string, std::string> GameCommon::ConvertToDictionary(const std::string& jsonString) {
    // A reply is outside input: its nesting is bounded before anything walks it.
    const Json::parser_callback_t depthLimit = [](int depth, Json::parse_event_t, Json&) {
        // The root opens at depth 0 and the count grows by one per level. Throwing from the
        // callback stops the parse at once, so the recursion in Flatten is bounded by the same
        // limit.
        if (depth > MaxReplyDepth) {
            throw std::invalid_argument("the reply nests deeper than " +
                                        std::to_string(MaxReplyDepth) + " levels");
        }
        return true;
    };
    Json root;
    try {
        root = Json::parse(jsonString, depthLimit);
    } catch (const Json::exception& error) {
        throw std::invalid_argument(std::string("the reply is no JSON: ") + error.what());
    }
    if (!root.is_object()) {
        throw std::invalid_argument("the reply is no JSON object");
    }
    std::map<std::string, std::string> flat;
    Flatten(root, "", flat);
    // An empty root is a value without children, but no path names it.
    flat.erase("");
    return flat;
}

std::string GameCommon::MD5EncryptString(const std::string& str) {
    return Platform::Md5::HexDigest(str);
}

std::string GameCommon::ColorToHex(Platform::Color color) {
    std::string text;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // nearbyint rounds a half to the even neighbour (the default rounding mode).
        const auto value = static_cast<long long>(std::nearbyint(channel * 255.0f));
        char digits[24];
        // The cast to 32 bits limits the text to eight digits, well within the buffer. A negative
        // channel wraps around: -1.0 gives -255 and prints as "FFFFFF01".
        std::snprintf(digits, sizeof digits, "%02llX",
                      static_cast<unsigned long long>(static_cast<std::uint32_t>(value)));
        text += digits;
    }
    return text;
}

Platform::Color GameCommon::HexToColor(const std::string& hex) {
    std::optional<Platform::Color> color;
    // The length is tested first so that a short text leaves color empty and ends in the same
    // exception as one FromHex rejects.
    if (hex.size() >= 8) {
        color = Platform::Color::FromHex(std::string_view(hex).substr(0, 8));
    }
    if (!color) {
        throw std::invalid_argument("not a colour of eight hexadecimal digits: \"" + hex + "\"");
    }
    return *color;
}

}  // namespace TesselGame

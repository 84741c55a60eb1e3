/*
 * Finds toasts by the name of their root object in the active scene and reads the label inside, so
 * tests need no handle from the code that showed them.
 */
#pragma once

#include <string>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/UI/Text.h"

namespace TesselGame::Testing {

// The toasts on screen, oldest first.
inline std::vector<Platform::GameObject*> Toasts() {
    std::vector<Platform::GameObject*> toasts;
    for (Platform::GameObject* root : Platform::SceneManager::activeScene().GetRootGameObjects()) {
        // An object already asked to be destroyed can still be among the roots, so it is left out.
        if (root->name == "Message" && !root->destroyRequested()) {
            toasts.push_back(root);
        }
    }
    return toasts;
}

// The toast must have this label path with a Text on it; nothing here checks for a missing one.
inline std::string ToastText(Platform::GameObject& toast) {
    return toast.transform()
        .Find("Panel/Content/Label")
        ->gameObject()
        .GetComponent<Platform::Text>()
        ->text;
}

// The texts of the toasts on screen, oldest first.
inline std::vector<std::string> ToastTexts() {
    std::vector<std::string> texts;
    for (Platform::GameObject* toast : Toasts()) {
        texts.push_back(ToastText(*toast));
    }
    return texts;
}

}  // namespace TesselGame::Testing

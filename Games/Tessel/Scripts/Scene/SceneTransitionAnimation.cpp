/*
 * Loads the next scene from a coroutine on an object made for that one change, asking for the load
 * and then waiting a frame at a time until it is done.
 */
#include "Games/Tessel/Scripts/Scene/SceneTransitionAnimation.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/SceneManager.h"

namespace TesselGame {

void SceneTransitionAnimation::LoadLevel(const std::string& sceneName) {
    Platform::GameObject* transition = Platform::GameObject::Create(ObjectName);
    transition->AddComponent<SceneTransitionAnimation>()->StartFade(sceneName);
    transition->transform().SetAsLastSibling();
}

void SceneTransitionAnimation::StartFade(const std::string& sceneName) {
    StartCoroutine(LoadSceneRoutine(sceneName));
}

// Takes the name by value: a coroutine keeps a reference parameter as a mere reference.
Platform::Routine SceneTransitionAnimation::LoadSceneRoutine(std::string sceneName) {
    const Platform::AsyncOperation load = Platform::SceneManager::LoadSceneAsync(sceneName);
    while (!load.isDone()) {
        co_await Platform::NextFrame{};
    }
}

}  // namespace TesselGame

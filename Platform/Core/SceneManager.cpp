/*
 * Static front for World, which holds the scenes and takes load requests; the async form wraps the
 * state RequestLoad returns so callers can poll it.
 */
#include "Platform/Core/SceneManager.h"

#include "Platform/Core/World.h"

namespace Platform {

void SceneManager::LoadScene(std::string name) {
    World::Get().RequestLoad(std::move(name));
}

AsyncOperation SceneManager::LoadSceneAsync(std::string name) {
    return AsyncOperation(World::Get().RequestLoad(std::move(name)));
}

Scene& SceneManager::activeScene() {
    return World::Get().activeScene();
}

Scene& SceneManager::persistentScene() {
    return World::Get().persistentScene();
}

}  // namespace Platform

#pragma once

#include <gtest/gtest.h>

#include "Games/Tessel/Scripts/Host/ScriptedHost.h"
#include "Games/Tessel/Scripts/Play/GameSceneManager.h"
#include "Games/Tessel/Scripts/Popup/PackagedGame.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"

namespace TesselGame::Testing {

// A headless screen on the packaged game (PackagedGame.h) with a camera and the popup layer
// "PopupCanvas".
class GameScreenTest : public ::testing::Test, protected PackagedGame {
protected:
    GameScreenTest() {
        Platform::GameObject::Create("MainCamera")->AddComponent<Platform::Camera>();
        popupCanvas = Platform::GameObject::Create("PopupCanvas");
        popupCanvas->AddComponent<Platform::Canvas>();
    }

    // "GameDataObject" with a play screen controller that neither starts nor updates, so only
    // the popups change its status. Its setup fails without the play screen's layout (logged).
    GameSceneManager* AddPlayScreen() {
        Platform::GameObject* object = Platform::GameObject::Create("GameDataObject");
        auto* controller = object->AddComponent<GameSceneManager>();
        controller->enabled = false;
        controller->gameStatus = GameStatus::Normal;
        return controller;
    }

    void Step(int frames = 1) { loop.Run(frames); }
    // Steps until at least `seconds` of game time have passed.
    void StepSeconds(double seconds) {
        const double until = Platform::Time::timeAsDouble() + seconds;
        while (Platform::Time::timeAsDouble() < until) {
            loop.Step(Platform::FrameLoop::DefaultStep);
        }
    }

    Platform::FrameLoop loop;  // first of the members: it starts the engine afresh
    ScopedScriptedHost host{"zh_cn"};
    Platform::GameObject* popupCanvas = nullptr;
};

}  // namespace TesselGame::Testing

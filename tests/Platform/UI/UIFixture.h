#pragma once

#include <gtest/gtest.h>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Input.h"
#include "Platform/Core/Screen.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace Platform::Testing {

// A 1080 x 1920 screen, so a canvas unit is a screen pixel, under a camera that shows 100
// pixels per world unit, centred on the world's origin.
class UITest : public ::testing::Test {
protected:
    UITest() {
        Screen::SetSize(1080, 1920);
        GameObject* cameraObject = GameObject::Create("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 9.6f;
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    ~UITest() override { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }

    // A rectangle under parent (the canvas when null), its lower-left corner at `lowerLeft` of
    // the parent's lower-left corner.
    GameObject* Box(const char* name, Vector2 lowerLeft, Vector2 size,
                    GameObject* parent = nullptr) {
        GameObject* object =
            GameObject::Create(name, &(parent != nullptr ? parent : canvasObject)->transform());
        RectTransform& rect = RectTransform::Of(*object);
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.pivot = {0.0f, 0.0f};
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(lowerLeft);
        return object;
    }
    // The same with an image that takes the pointer.
    GameObject* ImageBox(const char* name, Vector2 lowerLeft, Vector2 size,
                         GameObject* parent = nullptr) {
        GameObject* object = Box(name, lowerLeft, size, parent);
        object->AddComponent<Image>();
        return object;
    }

    void Step(int frames = 1) { loop.Run(frames); }
    void Press(Vector2 at) {
        Input::FeedPointerDown(at);
        Step();
    }
    void MoveTo(Vector2 at) {
        Input::FeedPointerMove(at);
        Step();
    }
    void Release(Vector2 at) {
        Input::FeedPointerUp(at);
        Step();
    }
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }

    FrameLoop loop;  // first: it starts the engine afresh
    Camera* camera = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace Platform::Testing

/*
 * Reads the screen's size afresh at each call and replaces the default half-height only when a
 * camera is given.
 */
#include "Games/Tessel/Scripts/Scene/RunningView.h"

#include "Platform/Core/Screen.h"
#include "Platform/Render/Camera.h"

namespace TesselGame {

ViewMetrics RunningView(const Platform::Camera* camera) {
    ViewMetrics view;
    if (camera != nullptr) {
        view.orthographicSize = camera->orthographicSize;
    }
    view.screenWidth = Platform::Screen::width();
    view.screenHeight = Platform::Screen::height();
    return view;
}

}  // namespace TesselGame

/*
 * Draws one frame into an offscreen renderer of the asked size and writes it to a PNG; the
 * renderer lives only as long as the call.
 */
#include "Platform/Render/Screenshot.h"

#include <exception>
#include <memory>

#include "Platform/Base/Log.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

bool Screenshot::Save(const std::string& path, int screenWidth, int screenHeight) {
    std::unique_ptr<Renderer> renderer;
    try {
        renderer = Renderer::CreateOffscreen(screenWidth, screenHeight);
    } catch (const std::exception& error) {
        Log::Error("cannot save " + path + ": " + error.what());
        return false;
    }
    // A scene without a main camera is still drawn, with opaque black as its background colour.
    const Camera* camera = Camera::main();
    renderer->DrawFrame(camera != nullptr ? camera->backgroundColor
                                          : Color{0.0f, 0.0f, 0.0f, 1.0f});
    if (!renderer->SavePng(path)) {
        return false;
    }
    Log::Info("screenshot saved to " + path);
    return true;
}

}  // namespace Platform

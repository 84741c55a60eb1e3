#pragma once

#include <chrono>
#include <string>

#include "Platform/Render/Renderer.h"
#include "Platform/Render/Resources.h"
#include "Platform/Render/Texture.h"

// The least a frame costs: one picture over the whole screen, drawn `draws` times. The
// benchmarks of whole screens report their time over this one, measured in the same run.
inline double BareDrawSeconds(Platform::Renderer& renderer, const std::string& picture, float width,
                              float height, int draws) {
    using namespace Platform;
    auto background = Resources::Load<Texture>(picture);
    const int pass =
        Renderer::AddPass(Renderer::WorldPassOrder, [&background, width, height](Renderer& r) {
            r.DrawQuad(background, Rect{0.0f, 0.0f, width, height}, Color{});
        });
    renderer.DrawFrame();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < draws; ++i) {
        renderer.Invalidate();
        renderer.DrawFrame();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    Renderer::RemovePass(pass);
    return spent.count() / draws;
}

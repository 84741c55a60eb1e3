/*
 * Draws the UI by walking each root canvas with a visitor that hands the graphics to the renderer
 * and mirrors the walk's clips and scrolled contents there as pushes and pops.
 */
#include "Platform/UI/CanvasPass.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/StepGuard.h"
#include "Platform/Render/Renderer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasWalk.h"
#include "Platform/UI/Graphic.h"

namespace Platform {
namespace {

// Zero until Install has run; the result of AddPass is kept here so that later calls skip
// registering.
int installed = 0;

class DrawVisitor : public UIVisitor {
public:
    explicit DrawVisitor(Renderer& renderer) : renderer_(renderer) {}

    void VisitGraphic(Graphic& graphic, const UINode& node) override {
        // Masks that don't overlap leave a clip of zero width or height, where nothing could show.
        // No clip at all means unmasked, and the graphic is drawn.
        if (node.clip && (node.clip->width <= 0.0f || node.clip->height <= 0.0f)) {
            return;
        }
        UIDrawContext context{renderer_, node.rect, node.screenFromLocal, node.alpha,
                              node.pixelScale};
        // A label whose font is missing must not take the rest of the screen with it.
        RunStep("Draw", graphic.gameObject().name, [&] { graphic.Draw(context); });
    }
    void EnterClip(Rect screenRect) override { renderer_.PushClipRect(screenRect); }
    void LeaveClip() override { renderer_.PopClipRect(); }
    void EnterScrolled(Vector2 origin) override { renderer_.PushScrollLayer(origin); }
    void LeaveScrolled() override { renderer_.PopScrollLayer(); }

private:
    Renderer& renderer_;
};

void DrawCanvases(Renderer& renderer) {
    DrawVisitor visitor(renderer);
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        WalkCanvas(*canvas, visitor);
    }
}

}  // namespace

void CanvasPass::Install() {
    if (installed == 0) {
        installed = Renderer::AddPass(Renderer::CanvasPassOrder, DrawCanvases);
    }
}

}  // namespace Platform

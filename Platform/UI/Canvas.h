#pragma once

#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Core/Affine2D.h"
#include "Platform/Core/Behaviour.h"

namespace Platform {

// The root of a tree of UI objects, drawn over the world. Layouts are made in canvas units for
// a reference screen of 1080 x 1920; on another screen the canvas scales by the geometric
// blend of the width and height ratios (matchWidthOrHeight 0 follows the width only, 1 the
// height only, 0.5 both equally), so a taller phone gets a slightly taller canvas rather than
// stretched pictures. The canvas covers the main camera's view: its object is placed and scaled
// so that a canvas unit maps into world units, which makes UI rectangles measurable in the
// world (RectTransform::GetWorldCorners) and lossyScale the canvas-to-world scale.
//
// Canvases draw by sortingOrder, then in hierarchy order; inside one, objects draw in
// hierarchy (sibling) order, so the last sibling is on top. A Canvas below another one is just
// a rectangle of its parent's tree.
class Canvas : public Behaviour {
public:
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;

    Vector2 referenceResolution{ReferenceWidth, ReferenceHeight};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    ~Canvas() override;

    bool isRootCanvas() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The whole screen in canvas units.
    Vector2 size() const;
    // Places the canvas over the camera's view for the current screen and camera.
    void Refresh();

    // The main camera's map from world units to screen pixels; without a camera, world units
    // are screen pixels.
    static Affine2D ScreenFromWorld();
    // The awake root canvases that are active, in drawing order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    void Awake() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& visitor) override;

private:
    void Unregister();
};

}  // namespace Platform

#pragma once

#include <optional>

#include "Platform/Base/Math.h"
#include "Platform/Core/Affine2D.h"

namespace Platform {

class Canvas;
class GameObject;
class Graphic;

// Where one graphic of a canvas ends up on the screen.
struct UINode {
    GameObject& object;
    Rect rect;  // the object's rectangle in its own frame
    Affine2D screenFromLocal;
    float alpha = 1.0f;        // of the canvas groups above and at the object
    std::optional<Rect> clip;  // screen pixels, the masks above the object together
    float pixelScale = 1.0f;   // screen pixels per canvas unit
};

class UIVisitor {
public:
    virtual ~UIVisitor() = default;
    virtual void VisitGraphic(Graphic& graphic, const UINode& node) = 0;
    // A mask starts cutting what follows, until the matching LeaveClip.
    virtual void EnterClip(Rect screenRect) {}
    virtual void LeaveClip() {}
    // A scroll view's content starts, its corner at `origin` on the screen; it moves as one
    // until the matching LeaveScrolled.
    virtual void EnterScrolled(Vector2 origin) {}
    virtual void LeaveScrolled() {}
};

// Lays out a root canvas and goes over its enabled graphics in drawing order: objects active in
// the hierarchy, each before its children, siblings in order. Drawing and pointer routing both
// go through here, so what the pointer hits is what the player sees.
void WalkCanvas(Canvas& canvas, UIVisitor& visitor);

}  // namespace Platform

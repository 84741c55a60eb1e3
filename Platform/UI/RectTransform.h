#pragma once

#include <array>
#include <optional>

#include "Platform/Base/Math.h"
#include "Platform/Core/Affine2D.h"
#include "Platform/Core/Component.h"

namespace Platform {

class Canvas;
class GameObject;

// The rectangle of a UI object, in canvas units, laid out in its parent's rectangle:
//   anchorMin, anchorMax  where the rectangle's corners are pinned, as fractions of the
//                         parent's rectangle (equal anchors pin a point, apart they stretch)
//   sizeDelta             the size beyond the distance between the anchors
//   pivot                 the point of the rectangle (fractions of it) that its position names,
//                         and about which it scales and turns
//   anchoredPosition      the pivot's offset from the anchors' reference point
// The object's Transform.localPosition follows from these and the parent's rectangle. It can
// also be set directly (by code, a tween, a layout's "position"): the rectangle then stays
// where it was put. A layout that gives "anchoredPosition" places the object by its anchors,
// which is what keeps a bar at the top of a canvas whose height follows the screen.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // In the object's own frame: the pivot is the origin.
    Rect rect() const;
    // The rectangle of the parent it is laid out in; a point at the origin when the parent has
    // no RectTransform.
    Rect parentRect() const;

    // The rectangle's corners in world units: lower left, upper left, upper right, lower right.
    // Lays out the canvas and the objects above this one first.
    std::array<Vector3, 4> GetWorldCorners();
    // Screen pixels (origin bottom left) from the object's own frame, and the way back; none
    // when the object is squashed to nothing (a popup at scale 0).
    Affine2D ScreenFromLocal();
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPixel);
    // The canvas the object is drawn on: the outermost Canvas at or above it, or null.
    Canvas* rootCanvas() const;

    // Where the pivot lies in the parent's frame: the anchors' reference point plus
    // anchoredPosition. Pure layout arithmetic, shared by the tests.
    static Vector2 AnchorReference(Rect parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                   Vector2 pivot);
    static Rect LocalRect(Vector2 parentSize, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                          Vector2 sizeDelta);

    // Writes the object's localPosition from its layout (see above). The canvas calls it down
    // its tree, parents first, before it draws or routes the pointer, handing each object its
    // parent's rectangle.
    void ApplyLayout();
    void ApplyLayout(Rect parentRect);
    // rect() for a given parent rectangle.
    Rect RectIn(Rect parentRect) const;

    void Fields(FieldVisitor& visitor) override;

private:
    // Lays out every rectangle from the canvas down to this one.
    void ApplyLayoutFromCanvas();

    std::optional<Vector2> anchored_;  // none until given or first laid out
    Vector2 written_;  // the localPosition last written, to notice a move made elsewhere
    bool laidOut_ = false;
};

}  // namespace Platform

#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Core/Component.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/WorldDrawable.h"

namespace Platform {

// A stroke through a list of points, widthMultiplier world units wide, with round joins and
// ends of numCornerVertices and numCapVertices extra vertices (see LineMesh).
class LineRenderer : public Component, public WorldDrawable {
public:
    float widthMultiplier = 1.0f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    int numCornerVertices = 0;
    int numCapVertices = 0;
    int sortingOrder = 0;
    // Points in world units, or relative to the object when false.
    bool useWorldSpace = true;
    std::shared_ptr<Material> material;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; extra ones are dropped.
    void SetPositionCount(int count);
    // Throws std::out_of_range for an index outside 0 .. positionCount() - 1.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    int drawingOrder() const override { return sortingOrder; }
    void Draw(Renderer& renderer, const Camera& camera) const override;
    // Points are "positionCount" and "position0", "position1", ...
    void Fields(FieldVisitor& visitor) override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace Platform

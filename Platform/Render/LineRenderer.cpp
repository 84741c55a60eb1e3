/*
 * Holds the points of a stroke, draws it, and exposes its settings to a field visitor. Draw brings
 * the points into world units, has LineMesh build the stroke there, and only then takes the
 * finished corners to the screen through the camera, so the width is in world units too. An
 * object's own transform moves the points but does not scale the width.
 */
#include "Platform/Render/LineRenderer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

#include "Platform/Core/FieldVisitor.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineMesh.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Resources.h"

namespace Platform {
namespace {

// Enough for any path the game draws and far below what would exhaust memory.
constexpr int MostPositions = 100000;

// Field names live as long as the program, whatever a visitor keeps of them.
const std::string& PositionFieldName(int index) {
    // A deque, because appending to it leaves references to earlier names valid; a vector would
    // move them.
    static std::deque<std::string> names;
    while (static_cast<int>(names.size()) <= index) {
        names.push_back("position" + std::to_string(names.size()));
    }
    return names[static_cast<std::size_t>(index)];
}

}  // namespace

// A negative count empties the list and one above MostPositions is cut to it, so a count read from
// data cannot ask for unbounded memory.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::clamp(count, 0, MostPositions)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("line position " + std::to_string(index) + " of " +
                                std::to_string(positionCount()));
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        throw std::out_of_range("line position " + std::to_string(index) + " of " +
                                std::to_string(positionCount()));
    }
    return positions_[static_cast<std::size_t>(index)];
}

// Points past MostPositions are left out without an error.
void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(),
                      positions.begin() + std::min<std::size_t>(positions.size(), MostPositions));
}

void LineRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    std::vector<Vector2> points;
    points.reserve(positions_.size());
    for (const Vector3& p : positions_) {
        // The stroke is flat: z is dropped here and given as 0 to the camera below.
        points.push_back(useWorldSpace ? Vector2{p.x, p.y}
                                       : transform().TransformPoint({p.x, p.y}));
    }
    LineGeometry mesh = LineMesh::Build(points, widthMultiplier, startColor, endColor,
                                        numCornerVertices, numCapVertices);
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = camera.WorldToScreenPoint({vertex.position.x, vertex.position.y, 0.0f});
    }
    // With no texture the triangles show the corner colours alone; with no material they blend by
    // alpha.
    renderer.DrawTriangles(nullptr, mesh.vertices, mesh.indices,
                           material ? material->state : DrawState{});
}

void LineRenderer::Fields(FieldVisitor& visitor) {
    visitor.Field("widthMultiplier", widthMultiplier);
    visitor.Field("startColor", startColor);
    visitor.Field("endColor", endColor);
    visitor.Field("numCornerVertices", numCornerVertices);
    visitor.Field("numCapVertices", numCapVertices);
    visitor.Field("sortingOrder", sortingOrder);
    visitor.Field("useWorldSpace", useWorldSpace);
    visitor.Field("enabled", enabled);
    // The visitor may change the count, so it works on a copy that is applied before the points
    // are visited, giving each of them a place. The loop asks positionCount() again because the
    // count may have been clamped.
    int count = positionCount();
    visitor.Field("positionCount", count);
    SetPositionCount(count);
    for (int i = 0; i < positionCount(); ++i) {
        visitor.Field(PositionFieldName(i), positions_[static_cast<std::size_t>(i)]);
    }
    // The material travels as its name. It is loaded only when the visitor changed that name, so a
    // visitor that merely reads leaves the pointer alone; an empty name removes the material.
    std::string materialPath = material ? material->name : "";
    visitor.Field("material", materialPath);
    if (materialPath != (material ? material->name : "")) {
        material = materialPath.empty() ? nullptr : Resources::Load<Material>(materialPath);
    }
}

}  // namespace Platform

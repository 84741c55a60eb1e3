#pragma once

// Layouts: scenes and templates as JSON, read through a reader hook by name ("GameScene",
// "Templates/Explosion"; the app maps a name to "Layouts/<name>.json" in the packaged data).
//
// A file is either one object (a template) or {"objects": [object, ...]} (a scene, or a
// template with one top-level object). An object:
//
//     {
//       "name": "TopBar",                  required
//       "active": true,                    default true
//       "layer": 0,                        default 0
//       "position": [x, y] or [x, y, z],   local, default 0
//       "scale": [x, y], [x, y, z] or s,   local, default 1
//       "rotation": degrees,               about z, default 0
//       "components": [ {"type": "SpriteRenderer", "<field>": value, ...}, ... ],
//       "children": [ object, ... ]
//     }
//
// An object may instead be a copy of a template: {"template": "Templates/ToolButton", ...}. The
// template's top-level object is built with its own references; "name", "active", "layer",
// "position", "scale" and "rotation" given beside "template" replace the template's, and
// "components" and "children" are added to its own.
//
// Component fields are those the component declares in Fields (FieldVisitor.h):
//   int, float, bool, string   JSON number, number, true/false, string; enums as integers
//   Vector2, Vector3           [x, y] / [x, y, z] (a Vector3 may omit z)
//   Color                      [r, g, b] or [r, g, b, a] in 0 .. 1, or "#RRGGBB" / "#RRGGBBAA"
//   object reference           a path: "/Canvas/TopBar" from the layout's top-level objects,
//                              "TopBar/Level" from the component's own object, ".." for its
//                              parent; null for none
//   component reference        a path to an object; the first component of the field's type
//   TemplateRef                a layout name, "Templates/WinPopup"
//
// Unknown keys and fields are errors, so a misspelt name is reported, not ignored. Every error
// names the layout, the object path and the field:
//     layout "MainScene": /Controller ScoreBoard.bottomBar: no object at "/Canvas/Bar"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/TemplateRef.h"

namespace Platform {

class GameObject;
class Transform;

class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Layout {
public:
    // Answers a layout's text, or nothing when there is no such layout.
    using Reader = std::function<std::optional<std::string>(const std::string& layoutName)>;
    static void SetReader(Reader reader);

    // Copies a template: its top-level object goes under parent (keeping its local placement)
    // or at the end of the active scene's top level. Awake runs before this returns. Throws
    // LayoutError when the template is missing or malformed; nothing is added then.
    static GameObject* Instantiate(std::string_view layoutName, Transform* parent = nullptr);

    // Builds the top-level objects of a layout, not yet in any scene and not yet awoken (the
    // scene manager places them). Throws LayoutError.
    static std::vector<std::unique_ptr<GameObject>> Build(std::string_view layoutName);
    // Awake, in document order, for the built objects once they are placed.
    static void AwakeAll(const std::vector<GameObject*>& roots);
};

// Copies a template named by a layout field.
GameObject* Instantiate(const TemplateRef& templateRef, Transform* parent = nullptr);

}  // namespace Platform

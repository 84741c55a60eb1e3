#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Platform/Base/Math.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObjectRef.h"
#include "Platform/Core/TemplateRef.h"

namespace Platform {

// What a component shows of itself to a layout. A component lists its fields by name:
//
//     void Fields(FieldVisitor& v) override {
//         v.Field("targetPlayTime", targetPlayTime);
//         v.Field("bottomBar", bottomBar);          // GameObject*: a path
//         v.Field("scoreLabel", scoreLabel);        // Text*: the first Text at a path
//         v.Field("winTemplateObject", winPopup);   // TemplateRef: a layout name
//     }
//
// A field missing from the layout keeps the value it has. Object and component references are
// resolved once the whole layout has been built, before any Awake.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vector2& value) = 0;
    virtual void Field(std::string_view name, Vector3& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    // Four numbers in order, such as the left, top, right and bottom borders of a sliced picture.
    virtual void Field(std::string_view name, std::array<float, 4>& value) = 0;
    virtual void Field(std::string_view name, TemplateRef& value) = 0;

    // Enumerations are written as their integer values.
    template <class E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        int number = static_cast<int>(value);
        Field(name, number);
        value = static_cast<E>(number);
    }

    void Field(std::string_view name, GameObject*& value) {
        ObjectField(name, typeid(GameObject), [&value](GameObject* object) {
            value = object;
            return true;
        });
    }
    void Field(std::string_view name, ObjectRef<GameObject>& value) {
        ObjectField(name, typeid(GameObject), [&value](GameObject* object) {
            value = object;
            return true;
        });
    }
    template <class T>
    requires std::derived_from<T, Component>
    void Field(std::string_view name, T*& value) {
        ObjectField(name, typeid(T), [&value](GameObject* object) {
            value = object != nullptr ? object->GetComponent<T>() : nullptr;
            return object == nullptr || value != nullptr;
        });
    }
    template <class T>
    requires std::derived_from<T, Component>
    void Field(std::string_view name, ObjectRef<T>& value) {
        ObjectField(name, typeid(T), [&value](GameObject* object) {
            T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
            value = component;
            return object == nullptr || component != nullptr;
        });
    }

protected:
    // assign gets the object at the field's path (null for an empty reference) once the layout
    // is complete, and answers false when that object lacks the wanted component.
    using Assign = std::function<bool(GameObject* object)>;
    virtual void ObjectField(std::string_view name, const std::type_info& wanted,
                             Assign assign) = 0;
};

}  // namespace Platform

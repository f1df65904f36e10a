#pragma once

#include <optional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/node.h"

namespace engine {

/// Where a new object goes. What is not given is the original's own, taken against the new parent.
struct Placement {
    std::optional<Vec2> position;
    std::optional<float> angle;
    Ref<GameObject> parent;
};

/// Copies an object deeply, pointing the references inside it at the copy. Its create and enable steps have run on
/// return; its start steps come later, so fields can still be set.
GameObject& Copy(GameObject& original, const Placement& placement = {});

/// The object or component that content names as a template.
Object* ReadTemplate(const TypeInfo& type, const Node& node, GameObject* origin);

/// Something to create objects from, known by a component of its root. Its fields can be read through it, which also
/// makes a template the home of a designer's data. Creating from an empty one gives nothing.
template <class T>
class TemplateOf : public Ref<T> {
public:
    TemplateOf() = default;
    /// Any object can serve as one.
    TemplateOf(Ref<T> original) : Ref<T>(original) {}

    static TemplateOf FromContent(const Node& node, GameObject* origin) {
        TemplateOf found;
        static_cast<Handle&>(found) = Handle(ReadTemplate(TypeOf<T>(), node, origin));
        return found;
    }

    Ref<T> Create() const { return Create(Placement()); }
    Ref<T> CreateAt(Vec2 position) const { return Create({.position = position}); }
    Ref<T> CreateUnder(Ref<GameObject> parent) const { return Create({.parent = parent}); }

    Ref<T> Create(const Placement& placement) const {
        if (!*this) return nullptr;
        if constexpr (std::same_as<T, GameObject>) {
            return Copy(**this, placement);
        } else {
            return Copy((*this)->Owner(), placement).template Get<T>();
        }
    }
};

using Template = TemplateOf<GameObject>;

/// Empty when there is none of that name.
Template FindTemplate(std::string_view name);

}  // namespace engine

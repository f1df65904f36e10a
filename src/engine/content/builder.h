#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/node.h"

namespace engine {

/// Turns resolved definitions into dormant objects, in two passes so that a field can name any of them.
class Builder {
public:
    /// Gives an object the pose, components and children of its definition.
    void Shape(GameObject& object, const Node& definition);
    void ShapeChildren(GameObject& parent, const Node& children);
    /// Sets the components' fields, and lets each check them.
    void Finish();

private:
    struct Pending {
        Component* component;
        Node fields;
    };

    void AddComponent(GameObject& object, const Node::Entry& entry);

    std::vector<Pending> pending;
};

/// Adds what the `map` and `legend` of a scene or an object place, below `holder`.
void PlaceMap(Builder& builder, GameObject& holder, const Node& definition);

/// Builds a scene's objects, those of its map included, below one dormant holder.
GameObject& BuildScene(const Node& definition);

}  // namespace engine

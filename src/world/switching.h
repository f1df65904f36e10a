#pragma once

#include <vector>

#include "engine/core/game_object.h"

// For the fields of switches, which a designer may leave empty.

namespace game {

inline void Activate(engine::Ref<engine::GameObject> object) {
    if (object) object->SetActive(true);
}

inline void Deactivate(engine::Ref<engine::GameObject> object) {
    if (object) object->SetActive(false);
}

inline void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace game

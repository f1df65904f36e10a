#pragma once

#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/contact_book.h"
#include "engine/physics/internal/simulation.h"

namespace engine::physics {

/// The workings of the `Physics` system, kept out of its header so that Box2D stays out of the game.
struct Space {
    ColliderIndex index;
    Simulation simulation;
    ContactBook contacts{index};

    static Space& Current();

    void Step();
    void Remove(Presence& presence);
    /// Has the next step ask again what a collider may touch.
    void Refilter(Presence& presence);
};

}  // namespace engine::physics

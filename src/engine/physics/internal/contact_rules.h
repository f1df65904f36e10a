#pragma once

#include <box2d/box2d.h>

namespace engine::physics {

/// Decides for Box2D which solids collide: layers, ignored pairs, chains, one-way platforms and floor seams.
class ContactRules : public b2ContactFilter, public b2ContactListener {
private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
};

/// Whether two solids are pressed together at the moment.
bool IsPressing(const b2Contact& contact);

/// Whether one of a contact's two bodies stands on the other.
bool StandsOn(const b2Body& rider, const b2Contact& contact);

}  // namespace engine::physics

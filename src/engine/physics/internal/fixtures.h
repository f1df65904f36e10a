#pragma once

#include <vector>

#include "engine/physics/internal/presence.h"

namespace engine::physics {

/// Gives a Box2D body the solid form of a collider. `pose` is the collider's, relative to that body.
/// Pieces too small or too thin for Box2D are left out.
std::vector<b2Fixture*> MakeFixtures(const Presence& presence, b2Body& host, const b2Transform& pose);

Presence& OwnerOf(b2Fixture* fixture);
/// Whether this is the box between the two circles of a round capsule.
bool IsWaistOfCapsule(b2Fixture* fixture);

/// Spreads a mass evenly over a body's fixtures.
void SetMass(b2Body& body, float mass);

}  // namespace engine::physics

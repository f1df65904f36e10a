#pragma once

#include "engine/physics/body.h"
#include "engine/physics/internal/piece.h"

namespace engine::physics {

/// The Box2D twin of a `Body`. Between steps the component and its object hold the truth and the game changes them
/// freely; the twin copies them before a step and writes its results back after it.
class Rigid {
public:
    Rigid(Body& body, b2World& world);
    ~Rigid();
    Rigid(const Rigid&) = delete;
    Rigid& operator=(const Rigid&) = delete;

    /// Copies type and pose. Returns how far the game has moved the body since the last step.
    b2Vec2 Place();
    /// Copies mass, velocity and forces. The fixtures must be up to date.
    void Launch();
    void WriteBack();

    Body& body;
    b2Body& twin;
    bool needsMass = true;   ///< Box2D forgets the mass whenever fixtures or type change.
    bool wasLifted = false;  ///< Its height was set from outside the simulation for this step.

private:
    void RememberPose();

    float appliedMass = 0;
    Vec2 knownPosition;
    float knownAngle = 0;
};

}  // namespace engine::physics

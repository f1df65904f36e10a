#pragma once

#include <memory>
#include <vector>

#include "engine/physics/internal/contact_rules.h"
#include "engine/physics/internal/presence.h"
#include "engine/physics/internal/rigid.h"

namespace engine {
class Hinge;
}

namespace engine::physics {

/// The Box2D world: bodies, solid colliders and hinges. No game code runs while Box2D is at work.
class Simulation : private b2DestructionListener {
public:
    Simulation();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Hinge& hinge);
    void Remove(Hinge& hinge);
    void Remove(Presence& presence);

    /// Has the next step ask again which solids this one may touch.
    void Refilter(const Presence& presence);

    /// Advances by one step, given the colliders that have changed since the last one.
    void Step(float seconds, const std::vector<Presence*>& changed);
    /// The sorted pairs of solids that touch.
    std::vector<Pair> Collisions();

private:
    struct Link {
        Hinge* hinge = nullptr;
        b2Joint* joint = nullptr;
        bool hadPartner = false;  ///< It was joined to a body, and must not take hold of the world once that is gone.
    };

    struct Descent {
        b2Body* floor;
        float drop;
    };

    void UpdateSolid(Presence& presence);
    void MakeSolid(Presence& presence, Rigid* rigid, const b2Transform& poseOnHost);
    void NoteShift(b2Body& body, b2Vec2 shift);
    void LowerRiders();
    void Join(Link& link);
    void WriteBack();
    static Rigid* RigidOf(const Body* body);

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    ContactRules rules;
    b2World world;
    b2Body* anchorOfWorld = nullptr;
    std::vector<Link> links;
    std::vector<Descent> descents;
    std::vector<std::unique_ptr<Rigid>> rigids;  ///< Last, because their going calls back into all of the above.
};

}  // namespace engine::physics

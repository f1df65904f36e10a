#pragma once

#include <vector>

#include "engine/core.h"

namespace game {

/// One of the birds that circle Brisel's room. Touched by the hero, it flies into her and makes her change her aura.
class BriselGorvBird : public engine::Component {
public:
    /// Empty while it circles.
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Vec2> points;
    int currentPoint = 0;
    float flySpeed = 8;
    /// The percentage of the way round to its goal that it turns in each step.
    float rotSpeed = 4;
    /// Shown where it ends.
    engine::Template effect;
    /// How long it has to reach her.
    float lifeTime = 5;
    /// It dawdles while this runs.
    float timeSlowBirds = 0;

    void KillBird();
    void ShotLayer();
    void NonShotLayer();

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// True once it has arrived.
    bool FlyTo(engine::Vec2 goal);
    void Circle();
    void FlyIntoBoss();
};

}  // namespace game

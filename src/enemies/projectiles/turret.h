#pragma once

#include "enemies/projectiles/targeted_bullet.h"

namespace game {

/// A turret: fires along its own up for as long as the hero is within `distance`.
class BulletRepeater : public engine::Component {
public:
    engine::TemplateOf<TargetedBullet> bulletPreff;
    /// Seconds between shots.
    float timeRepeater = 2;
    /// Seconds until the next shot. Set it to put a row of turrets out of step.
    float delayRepeater = 0;
    float distance = 20;
    bool isActivated = false;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
};

}  // namespace game

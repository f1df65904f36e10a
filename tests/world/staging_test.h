#pragma once

#include "engine/physics/body.h"
#include "level_test.h"

/// The yard, with ways to put the hero and shots just where a test wants them.
class StagingTest : public LevelTest {
protected:
    static engine::Ref<engine::GameObject> Place(std::string_view name, engine::Vec2 position) {
        return engine::FindTemplate(name).CreateAt(position);
    }

    void MoveHero(engine::Vec2 position, float wait = 0.1f) {
        Hero().SetPosition(position);
        Hero().physics->SetVelocity({});
        Wait(wait);
    }

    /// A projectile that stands still.
    engine::Ref<engine::GameObject> Shot(engine::Vec2 position, const std::string& tag = "Monster") {
        return Spawn("{extends: bullet, tag: " + tag + ", Body: {type: Kinematic}, TargetedBullet: {speed: 0}}",
                     position);
    }
};

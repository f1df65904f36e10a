#pragma once

#include <vector>

#include "enemies/enemy.h"
#include "engine/render/picture.h"

namespace game {

class BulletHandler;
class Character;

/// Sends a flame along the ground towards the hero, step by step. Nothing staggers it, but any hit puts the flame out.
class EnemyKelvarinShot : public Enemy {
public:
    int attackDamage = 5;
    /// How long a cast may last, and its countdown.
    float actionTime = 4;
    float actionDelay = 0;
    /// From the start of one cast to the next, and the countdown of that.
    float cooldownTime = 6;
    float cooldownDelay = 0;
    /// The wind-up.
    float handPush = 0.6f;

    // The flame.
    engine::TemplateOf<BulletHandler> bulletPreff;
    /// Its looks from the first step to the last. Without any, it keeps its own.
    std::vector<engine::Picture> bulletSprites;
    /// Where its path begins.
    engine::Ref<engine::GameObject> pointY;
    /// The length of a step, and what each multiplies its size by.
    float offsetX = 1;
    float sizeMult = 0.01f;
    float stepTime = 1;
    float stepDelay = 0;
    /// It goes out at this step, counting from 1.
    int stepMax = 3;
    int stepCurrent = 0;
    /// Left where it touches the hero.
    engine::Template effect;
    engine::Ref<BulletHandler> activeBullet;
    engine::Ref<engine::Sprite> bulletGraph;
    /// The cast has lit its flame.
    bool triggered = false;

    /// Starts a cast.
    void TriggerSpellID1();
    void LateAttack();
    /// The flame has touched the hero.
    void OnBulletCallback(Character& character);

    void TakeDamage(int count) override;
    void TakeDamagePunch(int count) override;
    void TakeStun(float time, engine::Vec2 pos) override;
    void TakeStun(float time, engine::Vec2 pos, float force) override;

private:
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void Decide() override;
    void OnDestroyEnemy() override;

    void Ranger();
    void StepUpdate();
    void DressFlame();
    void EndCast();
    void PutOutFlame();
};

/// The flame, which tells its caster when it has touched the hero.
class BulletHandler : public engine::Component {
public:
    engine::Ref<EnemyKelvarinShot> shotHandler;
    /// It has nothing more to tell.
    bool handle = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

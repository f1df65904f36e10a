#pragma once

#include "engine/core.h"

namespace engine {
class Animator;
class Box;
class Image;
class Text;
}  // namespace engine

namespace game {

class Enemy;

/// The health bar that floats over a wounded enemy, and goes when the enemy does.
class UIEnemyHealth : public engine::Component {
public:
    engine::Ref<engine::Animator> damageAnim;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> healText;
    engine::Ref<engine::Image> healthBar;
    engine::Color innormal;   ///< At full health.
    engine::Color outnormal;  ///< At none.
    engine::Ref<engine::Text> healthtext;
    engine::Ref<engine::Box> healthLine;
    engine::Ref<engine::Box> rect;
    float lineWidth = 0;

    float targetWidth = 0;
    engine::Ref<Enemy> localEnemy;

    void StartEnemy(engine::Ref<Enemy> enemy);
    /// A point of the world.
    void SetPosition(engine::Vec2 position);
    void Health(float healthMax, float healthCur);
    void PushDamage(int damage);
    void PushHeal(int heal);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

/// Hands out the enemies' health bars.
class UIEnemyData : public engine::Component {
public:
    static inline engine::Ref<UIEnemyData> data;

    engine::TemplateOf<UIEnemyHealth> preff;

    /// A new bar; none in a scene without this service.
    static engine::Ref<UIEnemyHealth> GetHealthBar();

private:
    void OnCreate() override { data = this; }
};

}  // namespace game

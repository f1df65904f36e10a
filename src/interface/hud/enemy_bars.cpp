/*
 * Runs the health bar of one enemy. The bar comes from UIEnemyData, is bound by StartEnemy and is
 * then told of position, health, damage and healing. Health sets only a target width, towards
 * which the physics step eases the line. StartEnemy has to come before the first physics step,
 * since a bar without an enemy destroys itself.
 */
#include "interface/hud/enemy_bars.h"

#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/smart_math.h"

namespace game {
using namespace engine;

namespace {

constexpr Vec2 kOutOfSight{999999, 999999};
/// The share of the remaining way that the line goes in each physics step.
constexpr float kEasing = 0.25f;

}  // namespace

void UIEnemyHealth::OnCreate() {
    // The line starts full, so the first wound is seen to drain it.
    targetWidth = lineWidth;
    healthLine->size.x = lineWidth;
}

void UIEnemyHealth::StartEnemy(Ref<Enemy> enemy) {
    localEnemy = enemy;
}

void UIEnemyHealth::SetPosition(Vec2 position) {
    // Following the enemy keeps the bar as smooth as the figure is drawn between physics steps.
    if (localEnemy) {
        rect->Follow(localEnemy->Owner(), position - localEnemy->Position());
    } else {
        rect->PlaceInWorld(position);
    }
}

void UIEnemyHealth::Health(float healthMax, float healthCur) {
    const float left = std::max(healthCur, 0.0f);
    // With 30 of 120 left and a `lineWidth` of 80, 25 percent gives a target of 20.
    targetWidth = SmartMath::Percent(healthMax, left) * lineWidth * 0.01f;
    healthtext->text = fmt::format("{}", left);
}

void UIEnemyHealth::PushDamage(int damage) {
    damageText->text = fmt::format("-{}", damage);
    damageAnim->Play("RiseRed");
}

void UIEnemyHealth::PushHeal(int heal) {
    healText->text = fmt::format("+{}", heal);
    damageAnim->Play("RiseGreen");
}

void UIEnemyHealth::OnPhysicsStep() {
    if (!localEnemy) return Owner().Destroy();
    // A dead enemy's bar is only moved away; it is destroyed once the enemy is gone.
    if (localEnemy->health <= 0) rect->PlaceInWorld(kOutOfSight);

    // From 80 towards 40, the line goes to 70, then 62.5, in ever smaller steps.
    healthLine->size.x = Lerp(healthLine->size.x, targetWidth, kEasing);
    // The colour goes by the target, so it changes at once while the line is still moving.
    healthBar->color = Lerp(outnormal, innormal, SmartMath::Percent(lineWidth, targetWidth) * 0.01f);

    const Ref<GameObject> group = localEnemy->Owner().Parent();
    // An enemy whose parent object is switched off loses its bar too.
    if (group && !group->IsActive()) Owner().Destroy();
}

Ref<UIEnemyHealth> UIEnemyData::GetHealthBar() {
    return data ? data->preff.CreateUnder(data->Owner()) : nullptr;
}

DESCRIBE(UIEnemyHealth,
         FIELDS(damageAnim, damageText, healText, healthBar, innormal, outnormal, healthtext, healthLine, rect,
                lineWidth),
         STATE(targetWidth, localEnemy));
DESCRIBE(UIEnemyData, FIELDS(preff), STATICS(data));

}  // namespace game

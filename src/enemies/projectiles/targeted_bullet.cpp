/*
 * Flies a bullet along its own up and settles contacts in a fixed order: breakables, ground, then
 * hero and monsters in the order that `priority` sets. A contact that ends the bullet leads to
 * Release, and the `released` flag turns away later frames and contacts. Two further components
 * act on bullets from outside: one pops those that touch it, the other redirects its own bullet
 * after a shield has turned it back.
 */
#include "enemies/projectiles/targeted_bullet.h"

#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "foundation/sound/mixer.h"
#include "hero/character.h"
#include "world/breakables/destructable.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGroundDelayRate = 4;
constexpr float kStunTime = 2;
constexpr float kHalfTurn = 180;
/// Hit effects take turns through this many orders, so that they never climb over the scenery in front.
constexpr int kEffectOrders = 5;

}  // namespace

DESCRIBE(TargetedBullet, BASE(AbstractBullet),
         FIELDS(parent, damage, speed, lifeTime, oneShot, instantDamage, stunAddition, isBulletKiller, ignoreBullets,
                ignoreNPC, ignoreHero, ignoreGround, ignoreGroundDelay, useGraph, inverseGraph, graph, riseSound,
                prespawnEffect, effPreff, effOnDeathPreff, effectGroundPreff),
         STATE(released), STATICS(totalPushCurrentLayer), METHODS(KillBullet));
DESCRIBE(BulletKiller);
DESCRIBE(BulletTriggerBullet, FIELDS(bullet), STATE(isTriggered));
DESCRIBE(BulletTriggerWalls);

void TargetedBullet::OnEnable() {
    Owner().SetLayer(kDefaultLayer);
    if (riseSound) TotalSound::PlayAround("BulletRise", riseSound);
}

void TargetedBullet::OnStart() {
    if (parent) Owner().name += "[" + parent->name + "]";
    if (const Ref<GameObject> flash = prespawnEffect.CreateAt(Position())) {
        flash->SetLocalScale(flash->LocalScale() * kSmallEffect);
    }
}

void TargetedBullet::OnFrame() {
    if (released || IsPlaySuspended()) return;
    // Only the sign matters, so it may go on falling below zero. A delay of 1 at rate 4 lets the
    // bullet through the ground for a quarter of a second.
    ignoreGroundDelay -= kGroundDelayRate * Time::Delta();
    Owner().Translate(kUp * speed * Time::Delta());
    if (useGraph) graph->flipY = !inverseGraph;

    lifeTime -= Time::Delta();
    if (lifeTime > 0) return;
    LeaveEffect(effOnDeathPreff);
    Release();
}

void TargetedBullet::OnTriggerEnter(Collider& other) {
    if (released || IsPlaySuspended()) return;
    // Comes before the layer test, so a breakable on the ignored layer still stops a hero's
    // bullet.
    if (IsStoppedByBreakable(other)) return KillBullet();
    if (other.Owner().Layer() == kIgnoreRaysLayer) return;
    if (IsTagged(other, kGroundTag) && !ignoreGround && ignoreGroundDelay <= 0) return StrikeGround();
    if (!IsNewContact(other) || IsTagged(other, kItemTag)) return;

    // An NPC bullet tries the hero first, a HERO bullet the monsters first. Both methods test
    // `released`, so if the first one ends the bullet, the second does nothing with the same
    // contact.
    if (priority == BulletPriority::NPC) MeetHero(other);
    MeetMonster(other);
    if (priority == BulletPriority::HERO) MeetHero(other);
}

bool TargetedBullet::IsStoppedByBreakable(const Collider& other) const {
    if (!BelongsToHero()) return false;
    const Ref<Destructable> breakable = FindBreakable(other.Owner());
    // A breakable with "ShieldDestroyer" in its name does not stop the bullet here; the contact
    // goes on to the later tests.
    return breakable && breakable->Owner().name.find("ShieldDestroyer") == std::string::npos;
}

void TargetedBullet::StrikeGround() {
    if (effectGroundPreff) {
        // Detached first, so that it is no longer a child of the bullet when the bullet is
        // deleted.
        effectGroundPreff->SetParent(nullptr);
        effectGroundPreff->SetActive(true);
    }
    KillBullet();
}

void TargetedBullet::MeetHero(Collider& other) {
    if (released || ignoreHero) return;
    const Ref<Character> hero = other.Get<Character>();
    if (hero && parent != &hero->Owner()) {
        hero->CutHealth(Truncate(damage), true);
        EffectPush();
        Release();
    } else if (IsParriedBy(other)) {
        // A parried bullet goes back the way it came: a local angle of 30 becomes 210. Clearing
        // `ignoreNPC` lets it hurt enemies on the way.
        Owner().SetLocalAngle(Owner().LocalAngle() + kHalfTurn);
        ignoreNPC = false;
    }
}

void TargetedBullet::MeetMonster(Collider& other) {
    if (released || !IsTagged(other, kMonsterTag)) return;
    if (const Ref<TargetedBullet> bullet = other.Get<TargetedBullet>(); bullet && isBulletKiller) bullet->KillBullet();
    // Only a one-shot NPC bullet pops against another bullet; one that pierces, or that has HERO
    // priority, flies on. The line above works whatever the priority.
    if (!ignoreBullets && priority == BulletPriority::NPC && oneShot && other.Get<AbstractBullet>()) KillBullet();
    if (const Ref<Enemy> enemy = other.Get<Enemy>(); enemy && !ignoreNPC) Hurt(*enemy);
}

void TargetedBullet::Hurt(Enemy& enemy) {
    if (instantDamage) {
        enemy.TakeInstantDamage(Truncate(damage));
    } else {
        enemy.TakeDamage(Truncate(damage));
    }
    if (stunAddition) enemy.TakeStun(kStunTime, Position(), 0);
    // A bullet that ends here leaves two effects, this one and `effOnDeathPreff`; one that pierces
    // leaves only this one.
    EffectPush();
    if (!oneShot && !enemy.isEnemyBoss) return;
    LeaveEffect(effOnDeathPreff);
    Release();
}

void TargetedBullet::KillBullet() {
    // Other bullets and BulletKiller call this too, so one that has already ended must not leave a
    // second effect.
    if (released) return;
    PushSmall();
    Release();
}

void TargetedBullet::PushSmall() {
    LeaveEffect(effPreff, kSmallEffect);
}

void TargetedBullet::EffectPush() {
    const Ref<GameObject> effect = LeaveEffect(effPreff);
    if (!effect) return;
    // The counter is shared by all these bullets and adds 0 to 4: the fifth effect gets 4 and the
    // sixth starts again at 0.
    if (const Ref<Sprite> sprite = effect->Get<Sprite>()) sprite->order += totalPushCurrentLayer % kEffectOrders;
    ++totalPushCurrentLayer;
}

void TargetedBullet::Release() {
    released = true;
    Character::DeleteObject(Owner());
}

void BulletKiller::OnTriggerEnter(Collider& other) {
    if (const Ref<TargetedBullet> bullet = other.Get<TargetedBullet>()) bullet->KillBullet();
}

void BulletTriggerBullet::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() == kIgnoreRaysLayer) return;
    // Stays set after the shield is left, so the oncoming bullet may come at any later contact.
    if (IsHeroShield(other)) isTriggered = true;
    if (!isTriggered || !IsTagged(other, kMonsterTag) || !other.Get<TargetedBullet>()) return;

    const Ref<BulletTriggerBullet> oncoming = other.Get<BulletTriggerBullet>();
    // A bullet that has met the shield itself is passed over, so two returning bullets do not
    // redirect each other.
    if (!oncoming || oncoming->isTriggered) return;
    bullet->Owner().SetUp(other.Owner().Up());
    // The redirection happens once.
    RemoveComponent();
}

}  // namespace game

/*
 * Takes in what happens to an enemy: blows, stuns, heals, buffs and death. Ordinary blows pass
 * through Resisted into TakeBlow, while TakeInstantDamage skips resistance and stagger; both end
 * in Perish once health is used up. Perish zeroes the health and hands over to Die, which does its
 * bookkeeping once, guarded by isDead, and leaves the removal of the object to a delayed LateDie.
 * Buffs sit in one list with a record per kind, and AgeBuffs applies and expires them.
 */
#include <algorithm>
#include <utility>

#include "bosses/summon.h"
#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "hero/character_ability.h"
#include "interface/hud/damage_numbers.h"
#include "interface/hud/enemy_bars.h"
#include "interface/results/level_end.h"
#include "interface/results/level_info.h"
#include "survival/survival.h"
#include "world/effects/color_blink.h"
#include "world/items/loot.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kNumberOffset{0, 0.8f};
constexpr float kFullResistance = 100;
constexpr float kCorpseTime = 1.5f;
constexpr int kKillStatistic = 1;

void RemoveEffect(const Enemy::EnemyBuff& buff) {
    // A buff that content presets may name a template, which is never active and has to stay.
    if (buff.effect && buff.effect->IsActive()) buff.effect->Destroy();
}

int SurvivalAward() {
    const bool isGolden = CharacterAbility::IsBuff(SurvivalBuff::Gold);
    return isGolden ? RoundToInt(CharacterAbility::GetBuffValue(SurvivalBuff::Gold)) : 1;
}

}  // namespace

// Resistance leaves a fraction that is floored here and rounded for a punch: 7 against a
// resistance of 20 gives 5.6, so 5 from a blow and 6 from a punch. A boss takes the full count.
void Enemy::TakeDamage(int count) {
    TakeBlow(isEnemyBoss ? count : FloorToInt(Resisted(count)));
}

void Enemy::TakeDamagePunch(int count) {
    TakeBlow(isEnemyBoss ? count : RoundToInt(Resisted(count)));
}

float Enemy::Resisted(int count) const {
    // Resistance is a percentage, and the clamp keeps it from healing above 100 or adding damage
    // below 0.
    const float resistance = Clamp(damageResistance + GetBuffValue(EnemyBuffs::Armor), 0.0f, kFullResistance);
    const float damage = static_cast<float>(count);
    return damage + resistance * -0.01f * damage;
}

void Enemy::TakeBlow(int amount) {
    if (isDead) return;
    UIDamageNumbers::CreateDamageFrame(amount, Position() + kNumberOffset);
    LoseHealth(amount);
    // The stagger comes before Perish, whose Die state has to be the last one set.
    if (!isEnemyBoss) {
        takeDamageTick = takeDamageDelay;
        Stagger();
    }
    ShowHealth();
    if (health <= 0) Perish();
}

void Enemy::TakeInstantDamage(int count) {
    if (isDead) return;
    LoseHealth(count);
    takeDamageTick = takeDamageDelay;
    ShowHealth();
    if (health <= 0) {
        NonShotLayer();
        Perish();
    } else if (healthBar) {
        healthBar->PushDamage(count);
    }
}

void Enemy::LoseHealth(int amount) {
    health -= amount;
    if (amount > 0) PlayShot("Damage", true);
    if (health > 0 && blink) blink->BlinkLikeDamage();
}

void Enemy::Stagger() {
    takeDamageTrigger = true;
    SetState(EnemyAnimaStates::Damage);
    if (isGrounded && !IsAnimation("Damage")) SetAnimation("Damage");
}

void Enemy::TakeStun(float time, Vec2 pos) {
    // The qualified call skips virtual dispatch, so an override of the longer form does not run
    // from here.
    Enemy::TakeStun(time, pos, kStunPush);
}

void Enemy::TakeStun(float time, Vec2 pos, float force) {
    Stun(time, (Position() - pos).Normalized() * force);
}

void Enemy::TakeInstaStun(float time) {
    Stun(time, {});
}

void Enemy::Stun(float time, Vec2 push) {
    if (isDead) return;
    stunTime = time;
    if (blink) blink->BlinkLikeImmortal();
    rb->AddImpulse(push);
    Stagger();
}

void Enemy::TakeHeal(int count) {
    if (isDead || health <= 0) return;
    health = std::min(health + count, maxHealth);
    // A negative number marks healing, and none appears when the heal reaches maxHealth: 95 plus
    // 10 out of 100 stops at 100 without one.
    if (count > 0 && health != maxHealth) UIDamageNumbers::CreateDamageFrame(-count, Position() + kNumberOffset);
    ShowHealth();
}

void Enemy::SetHealth(int value) {
    health = value;
    TakeHealthBar();
}

void Enemy::TakeBuff(const EnemyBuff& buff) {
    if (isDead) return;
    const auto running = std::ranges::find(buffs, buff.buff, &EnemyBuff::buff);
    if (running == buffs.end()) return buffs.push_back(buff);

    running->value = buff.value;
    running->time = buff.time;
    // Clearing used lets a repeated Heal buff heal again.
    running->used = false;
    if (running->effect) {
        RemoveEffect(buff);
    } else {
        running->effect = buff.effect;  // Kept with the record, so that it goes when the buff does.
    }
}

float Enemy::GetBuffValue(EnemyBuffs buffType) const {
    const auto running = std::ranges::find(buffs, buffType, &EnemyBuff::buff);
    if (running != buffs.end()) return running->value;
    // Armor is added to a resistance, so its neutral value is 0; MotionSpeed and JumpSpeed are
    // factors, hence 1.
    return buffType == EnemyBuffs::Armor ? 0 : 1;
}

void Enemy::AgeBuffs() {
    for (EnemyBuff& buff : buffs) {
        // A heal acts once, and before the expiry below, so one that runs out in this very step
        // still counts.
        if (buff.buff == EnemyBuffs::Heal && !std::exchange(buff.used, true)) TakeHeal(Truncate(buff.value));
        if (buff.time != EnemyBuff::kPermanent) buff.time -= Time::Delta();
    }
    std::erase_if(buffs, [](const EnemyBuff& buff) {
        const bool hasExpired = buff.time != EnemyBuff::kPermanent && buff.time <= 0;
        if (hasExpired) RemoveEffect(buff);
        return hasExpired;
    });
}

void Enemy::BreakAllBuffs() {
    std::ranges::for_each(buffs, RemoveEffect);
    buffs.clear();
}

void Enemy::Kill() {
    Log::Info("KILL");
    Perish();
}

void Enemy::Perish() {
    health = 0;
    anim->Play("Die");
    Die();
}

void Enemy::Die() {
    if (isDead) return;
    std::erase(allEnemies, this);
    ReportDeath();
    isDead = true;
    OnDestroyEnemy();
    Owner().SetLayer(kIgnoreRaysLayer);
    BreakAllBuffs();
    SetState(EnemyAnimaStates::Die);
    if (blink) blink->BlinkLikeDamage();
    PlayShot("Death", true);
    // Drops the delayed hits of an attack under way. It has to precede CallAfter, or it would
    // cancel LateDie as well.
    CancelCalls();
    CallAfter("LateDie", kCorpseTime);
}

void Enemy::ReportDeath() {
    if (Survival::isSurvivalLevel()) {
        Survival::AddCoins(SurvivalAward());
    } else {
        const Ref<NPCLoot> loot = Get<NPCLoot>();
        // The exchange comes last, so lootDroped is only set when loot really drops.
        if (loot && !Get<AISummon>() && !std::exchange(lootDroped, true)) loot->RiseLoot();
        UILevelInfo::AddData(kKillStatistic, 1);
    }
    if (Get<SurvivalUnit>()) Survival::ReduceSurvivalUnits();
}

void Enemy::LateDie() {
    if (isEndsLevel) UILevelEnd::ShowStatistics();
    Owner().Destroy();
}

}  // namespace game

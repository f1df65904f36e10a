/*
 * Sets an enemy up and keeps what its other code leans on: the registry, the state and animation,
 * sounds, the health bar, the target, the ray layer and contacts. OnCreate finds the parts, and
 * OnStart registers the enemy and starts the wait for a hero to pass through. Contacts with the
 * world then mark it as grounded, while those with actors are switched off. The registry and its
 * open flag are shared by all enemies.
 */
#include "enemies/enemy.h"

#include <algorithm>
#include <array>

#include "enemies/conditions.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "foundation/snapshot/level_packer.h"
#include "foundation/sound/mixer.h"
#include "hero/character.h"
#include "interface/hud/enemy_bars.h"
#include "world/effects/color_blink.h"
#include "world/platforms/walkable_platform.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHeroSearchPeriod = 1;
// IsAttacking takes an animation missing from this list for an attack, so a new harmless animation
// has to be added here.
constexpr std::array<std::string_view, 5> kStandardAnimations{"Idle", "Jump", "Walk", "Damage", "Die"};

}  // namespace

DESCRIBE_ENUM(Enemy::EnemyAnimaStates, Idle, Walk, Jump, Die, Spell1, Spell2, Damage, Spell3, Spell4, Spell5, Spell6,
              Spell7, Spell8, Spell9, Spell10, Spell11, Spell12);
DESCRIBE_ENUM(Enemy::EnemyBuffs, None, Damage, AttackSpeed, MotionSpeed, Armor, JumpSpeed, Heal);
DESCRIBE(Enemy::EnemyBuff, FIELDS(buff, value, time, effect));
DESCRIBE(Enemy::EnemySound, FIELDS(name, clip, playAround, randoms));
DESCRIBE(Enemy,
         FIELDS(maxHealth, damageResistance, speed, jumpForce, isEnemyBoss, isEndsLevel, checkDebugState,
                healthBarOffset, sounds, col, buffs, target, isTriggered, isFreezed),
         STATE(health, isDead, isGrounded, facedRight, stunTime, takeDamageTick, State),
         STATICS(allEnemies, pauseAction, isRegistryOpen),
         METHODS(PlayShot, SetTriggered, Freeze, Unfreeze, RestartEnum, IsAllDead, TakeDamage, TakeDamagePunch,
                 TakeInstantDamage, TakeInstaStun, TakeHeal, GetBuffValue, SetHealth, Kill, LateDie));

void Enemy::OnCreate() {
    OpenRegistry();
    rb = Get<Body>();
    aud = Get<AudioSource>();
    sp = Owner().GetInChildren<Sprite>();
    anim = Owner().GetInChildren<Animator>();
    blink = Owner().GetInChildren<ColorBlink>();
    health = maxHealth;
    facedRight = sp && sp->flipX;
    // The qualified call runs this class's version even where a type overrides ShotLayer.
    Enemy::ShotLayer();
}

void Enemy::OnEnable() {
    PassThroughHero();
}

void Enemy::OnStart() {
    // FillMe is public and may have run before this, and an enemy that is already dead stays out
    // of the list.
    if (!isFilled && !isDead) FillMe();
    if (!isEnemyBoss) Owner().Add<SmartPackerHandler>()->Begin(true, Position());
    RestartEnum();
}

void Enemy::OnFrame() {
    UpdateHealthBar();
}

void Enemy::FillMe() {
    OpenRegistry();
    RemoveDestroyed(allEnemies);  // Or it would grow with every level played.
    // The flag keeps a second call from listing the same enemy twice, which would make GetAtPoint
    // return it twice.
    if (!isFilled) allEnemies.emplace_back(this);
    isFilled = true;
}

std::vector<Ref<Enemy>> Enemy::GetAtPoint(Vec2 point, float distance) {
    std::vector<Ref<Enemy>> found;
    for (const Ref<Enemy>& enemy : allEnemies) {
        if (enemy && Distance(enemy->Position(), point) <= distance) found.push_back(enemy);
    }
    return found;
}

// Once the registry is open, an empty list counts as all dead, and so does an entry whose enemy
// was removed.
bool Enemy::IsAllDead() {
    return isRegistryOpen &&
           std::ranges::all_of(allEnemies, [](const Ref<Enemy>& enemy) { return !enemy || enemy->isDead; });
}

void Enemy::SetState(EnemyAnimaStates value) {
    state = value;
    // The state is stored even if the animator is missing or disabled, so State() still answers
    // with the latest value.
    if (anim && anim->IsEnabled()) anim->SetState(static_cast<int>(value));
}

void Enemy::SetStateIfGrounded(EnemyAnimaStates value) {
    if (isGrounded) SetState(value);
}

void Enemy::SetAnimation(const std::string& name) {
    if (!isDead) return anim->Play(name);
    // Play starts from the beginning, so a repeated call would hold the death at its first frames
    // without this test.
    if (!IsAnimation("Die")) anim->Play("Die");
}

bool Enemy::IsAnimation(std::string_view name) const {
    return anim->IsPlaying(name);
}

bool Enemy::StandartAnims() const {
    return std::ranges::any_of(kStandardAnimations, [this](std::string_view name) { return IsAnimation(name); });
}

void Enemy::Pose(EnemyAnimaStates value, const std::string& animation) {
    SetState(value);
    // The test makes Pose fit to be called in every step, as the animation is not restarted.
    if (!IsAnimation(animation)) SetAnimation(animation);
}

Sound Enemy::EnemySound::GetClip() const {
    return randoms.empty() ? clip : randoms[Random::Range(0, static_cast<int>(randoms.size()) - 1)];
}

void Enemy::PlayShot(const std::string& name, bool breakOther) {
    // This silences the enemy even if no sound of that name follows. Without an audio source,
    // sounds that go through the mixer still play.
    if (breakOther && aud) aud->Stop();
    for (const EnemySound& sound : sounds) {
        if (sound.name != name) continue;
        if (sound.playAround) {
            TotalSound::PlayAround(name, sound.GetClip());
        } else if (aud) {
            aud->PlayOnce(sound.GetClip());
        }
    }
}

void Enemy::ShowHealth() {
    TakeHealthBar();
    UpdateHealthBar();
}

void Enemy::TakeHealthBar() {
    // An unhurt enemy takes no bar. If none was to be had, healthBar stays empty and the next
    // ShowHealth asks again.
    if (health == maxHealth || healthBar || isEnemyBoss) return;
    healthBar = UIEnemyData::GetHealthBar();
    if (healthBar) healthBar->StartEnemy(this);
}

void Enemy::UpdateHealthBar() {
    if (!healthBar || health <= 0) return;
    healthBar->Health(static_cast<float>(maxHealth), static_cast<float>(health));
    healthBar->SetPosition(Position() + healthBarOffset);
}

void Enemy::SetTriggered() {
    if (isDead || !Character::activeCharacter) return;
    target = Character::activeCharacter->Owner();
    isTriggered = true;
}

void Enemy::SetTarget(Ref<GameObject> newTarget) {
    // An awake enemy ignores newTarget, but the call still moves it on to whoever is the active
    // hero now.
    if (isTriggered) return SetTriggered();
    if (!isDead) target = newTarget;
}

void Enemy::ShotLayer() {
    Owner().SetLayer(isEnemyBoss ? kDefaultLayer : kLayer);
}

void Enemy::NonShotLayer() {
    Owner().SetLayer(kIgnoreRaysLayer);
}

void Enemy::RestartEnum() {
    StartRoutine(PassThroughHeroLater());
}

/// The enemies of a level are there before its hero is.
Routine Enemy::PassThroughHeroLater() {
    // The wait comes before the test, so even a hero who is there already is handled a period
    // late. OnEnable covers that gap by trying at once.
    do {
        co_await RealSeconds(kHeroSearchPeriod);
    } while (!Character::activeCharacter);
    PassThroughHero();
}

// This pairs only the colliders the hero has at this moment. One that he gains later is dealt with
// by PassThrough at its first contact.
void Enemy::PassThroughHero() {
    if (!Character::activeCharacter || !col) return;
    for (const Ref<Collider>& collider : Character::activeCharacter->Owner().GetAll<Collider>()) {
        Physics::IgnoreCollision(*collider, *col);
    }
}

// Enemies pass through each other as well as through the hero. The answer is true for an actor
// even if col is unset and nothing could be ignored.
bool Enemy::PassThrough(Collider& other) {
    const bool isActor = IsTagged(other, kHeroTag) || IsTagged(other, kMonsterTag);
    if (isActor && col) Physics::IgnoreCollision(other, *col);
    return isActor;
}

void Enemy::OnTriggerEnter(Collider& other) {
    // Whatever is no actor, no item and not on the enemy's own object counts as ground here,
    // whatever its tag.
    if (!PassThrough(other) && !IsTagged(other, kItemTag) && &other.Owner() != &Owner()) isGrounded = true;
}

void Enemy::OnCollisionEnter(Collider& other) {
    // PassThrough goes first so that contact with an actor is switched off even for an enemy that
    // is dead or busy.
    if (PassThrough(other) || !IsTagged(other, kGroundTag)) return;
    // Ground whose position is level with the enemy or higher is taken for a wall or ceiling. A
    // hurt, stunned or attacking enemy is left alone, or the idle pose would cut its animation
    // short.
    if (isDead || IsHurtOrStunned() || IsAttacking() || other.Position().y >= Position().y) return;
    // On a walkable platform the enemy becomes grounded too, but keeps its pose.
    if (!other.Get<WalkablePlatform>()) Pose(EnemyAnimaStates::Idle, "Idle");
    isGrounded = true;
}

}  // namespace game

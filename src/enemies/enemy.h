#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"
#include "engine/physics/layers.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class Sprite;
struct Hit;
}  // namespace engine

namespace game {

class ColorBlink;
class UIEnemyHealth;

/// What every enemy and boss is built on. Its origin is 0.75 above its feet.
///
/// A type overrides `Decide`, which runs in each physics step in which the enemy is awake, unhurt and free to act.
/// All times are seconds, and a countdown runs while it is above zero.
class Enemy : public engine::Component {
public:
    /// The animator's "State".
    enum class EnemyAnimaStates {
        Idle,
        Walk,
        Jump,
        Die,
        Spell1,
        Spell2,
        Damage,
        Spell3,
        Spell4,
        Spell5,
        Spell6,
        Spell7,
        Spell8,
        Spell9,
        Spell10,
        Spell11,
        Spell12,
    };

    /// `Armor` adds to the resistance, and the others multiply. The last kind does two things: it heals by its value
    /// once, and multiplies the speed of a jump for as long as it lasts.
    enum class EnemyBuffs { None, Damage, AttackSpeed, MotionSpeed, Armor, JumpSpeed, Heal = JumpSpeed };

    struct EnemyBuff {
        static constexpr float kPermanent = -999;

        EnemyBuffs buff = EnemyBuffs::None;
        float value = 0;
        float time = 0;
        /// On a buffed enemy, the object that shows the buff; in a caster's list, what that object is made from.
        engine::Template effect;
        /// It has healed.
        bool used = false;
    };

    struct EnemySound {
        std::string name;
        engine::Sound clip;
        /// Plays through the mixer at the hero, not from the enemy.
        bool playAround = false;
        /// Variants that stand in for `clip`. The last of several is never picked.
        std::vector<engine::Sound> randoms;

        engine::Sound GetClip() const;
    };

    /// What a walker finds ahead of it.
    enum class Path { Free, Wall, NoHero, Stuck };

    static constexpr int kLayer = 11;
    static constexpr float kStunPush = 5;

    /// The living enemies, oldest first. One that was removed without dying reads as empty.
    static inline std::vector<engine::Ref<Enemy>> allEnemies;
    /// No enemy decides anything while this is set.
    static inline bool pauseAction = false;

    // Tuning.
    int maxHealth = 5;
    /// In percent.
    float damageResistance = 0;
    float speed = 2;
    float jumpForce = 16;
    /// A boss feels no resistance, is not staggered by blows, and leaves its health bar to its room.
    bool isEnemyBoss = false;
    /// The results screen opens when its body is removed.
    bool isEndsLevel = false;
    /// Logs the countdowns that keep it from acting.
    bool checkDebugState = false;
    engine::Vec2 healthBarOffset;
    std::vector<EnemySound> sounds;

    // Parts. Content sets `col`; the rest are found on creation.
    engine::Ref<engine::Collider> col;
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::AudioSource> aud;
    engine::Ref<engine::Sprite> sp;
    engine::Ref<engine::Animator> anim;
    engine::Ref<ColorBlink> blink;
    engine::Ref<UIEnemyHealth> healthBar;

    // Status.
    int health = 5;
    std::vector<EnemyBuff> buffs;
    engine::Ref<engine::GameObject> target;
    bool isTriggered = false;  ///< Awake.
    bool isFreezed = false;    ///< Held idle, awake or not.
    bool isDead = false;
    bool isGrounded = false;
    bool facedRight = false;  ///< True when it looks to the LEFT, with its sprite flipped.
    bool isFilled = false;    ///< It has entered the registry.
    bool lootDroped = false;
    float stunTime = 0;
    bool takeDamageTrigger = false;  ///< It has yet to recover from a hurt or a stun.
    float takeDamageDelay = 0.35f;   ///< How long a hurt lasts.
    float takeDamageTick = 0;        ///< Countdown of a hurt.

    int CurHealth() const { return health; }
    int MaxHealth() const { return maxHealth; }
    float damageTime() const { return takeDamageTick; }
    bool IsFacedRight() const { return facedRight; }
    bool IsHurtOrStunned() const { return takeDamageTick > 0 || stunTime > 0; }

    // enemy.cpp

    void FillMe();
    /// A list of its own, so the caller may kill whoever is on it.
    static std::vector<engine::Ref<Enemy>> GetAtPoint(engine::Vec2 point, float distance);
    /// False until there has been an enemy or a hero.
    static bool IsAllDead();
    /// Lets `IsAllDead` speak of a level that has had no enemy yet.
    static void OpenRegistry() { isRegistryOpen = true; }
    static void PauseEnemyAction(bool pause) { pauseAction = pause; }

    EnemyAnimaStates State() const { return state; }
    void SetState(EnemyAnimaStates value);
    /// Plays an animator state from its beginning. A dead enemy plays nothing but "Die".
    void SetAnimation(const std::string& name);
    bool IsAnimation(std::string_view name) const;
    /// Whether the animator shows anything but an attack or a spell.
    bool StandartAnims() const;
    /// Plays every sound of that name; `breakOther` first silences the enemy.
    void PlayShot(const std::string& name, bool breakOther);

    void SetTriggered();
    /// An enemy that is awake keeps the hero.
    void SetTarget(engine::Ref<engine::GameObject> newTarget);
    void Freeze() { isFreezed = true; }
    void Unfreeze() { isFreezed = false; }
    /// Waits for a hero anew, to pass through him.
    void RestartEnum();

    /// Shows the enemy to rays and projectiles, and hides it from them.
    virtual void ShotLayer();
    virtual void NonShotLayer();
    /// Whether the hero's raised shield stuns it now.
    virtual bool OnShieldReaction() { return false; }
    /// Whether a spawner that belongs to it may run now.
    virtual bool CanSpawnEnemy() { return false; }

    // enemy_intake.cpp

    /// What resistance leaves of it is rounded down.
    virtual void TakeDamage(int count);
    /// What resistance leaves of it is rounded to the nearest.
    virtual void TakeDamagePunch(int count);
    /// Ignores resistance.
    virtual void TakeInstantDamage(int count);
    /// A stun replaces the one that is running. These two push the enemy away from `pos`.
    virtual void TakeStun(float time, engine::Vec2 pos);
    virtual void TakeStun(float time, engine::Vec2 pos, float force);
    virtual void TakeInstaStun(float time);
    virtual void TakeHeal(int count);
    /// Refreshes the buff of that kind, if there is one.
    virtual void TakeBuff(const EnemyBuff& buff);
    /// Without such a buff, the value that changes nothing.
    float GetBuffValue(EnemyBuffs buffType) const;
    void BreakAllBuffs();
    void SetHealth(int value);
    void Kill();
    virtual void Die();
    void LateDie();

    // enemy_step.cpp

    /// The upkeep of every physics step: bounds, tints, countdowns and buffs.
    void FixedStep();
    /// Whether the enemy must skip its decisions in this step. It also gives it the pose for that.
    bool BreakStage();

    // enemy_motion.cpp

    /// One unit the way it looks.
    engine::Vec2 Forward() const { return facedRight ? engine::kLeft : engine::kRight; }
    void FaceToTarget();
    /// Turns towards a point.
    void FaceToDirection(engine::Vec2 dir);
    virtual void Walk(engine::Vec2 dir);
    virtual void Jump(engine::Vec2 dir);
    /// Probes for a wall. The third time that it meets one from the same spot, the enemy gives up and stands.
    Path IsNearGround(engine::Vec2 side);

    static inline bool isRegistryOpen = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collider& other) override;

    virtual void Decide() {}
    /// Runs once, as it dies.
    virtual void OnDestroyEnemy() {}

    // enemy.cpp

    /// Sets the state, and plays the animation unless that is playing already.
    void Pose(EnemyAnimaStates value, const std::string& animation);
    void SetStateIfGrounded(EnemyAnimaStates value);
    /// Takes a health bar if one is due, and brings it up to date.
    void ShowHealth();

    // enemy_step.cpp

    void Tint();
    /// Stops the animator and the body while a window covers the game, and lets them go afterwards.
    bool HoldWhileCovered();
    void SenseGround();

    // enemy_motion.cpp

    float DistanceToTarget() const;
    /// The distance to the target along x alone.
    float GapToTarget() const;
    /// Walks on, or jumps at a wall.
    void Advance(Path path);
    /// Advances until the target is less than `gap` away along x.
    void Approach(float gap);
    /// A ray that does not meet the enemy itself.
    engine::Hit Look(engine::Vec2 origin, engine::Vec2 direction, float length,
                     engine::LayerMask mask = engine::kRayLayers);

    // enemy_attacks.cpp

    /// With the `Damage` buff.
    float Buffed(float damage) const;
    /// The target's chest.
    engine::Vec2 AimPoint() const;
    /// Starts an attack by state, and by name too if one is given.
    void BeginAttack(EnemyAnimaStates attack, const std::string& animation = {});
    /// An attack is showing, or will as soon as the animator has had its turn.
    bool IsAttacking() const;
    /// Counts a cooldown and an attack's hold down side by side. True while the attack holds the enemy.
    bool HoldsDuringCooldown(float& cooldown, float& hold);
    /// Counts the hold down first, ending it in the state `rest`, and the cooldown only then.
    bool HoldsBeforeCooldown(float& cooldown, float& hold, EnemyAnimaStates rest = EnemyAnimaStates::Idle);
    /// Whether the cooldown is over. If it is not, and no attack holds the enemy any more, it stands idle.
    bool MayAttack(float cooldown, float hold);
    /// Takes this step off a timer, stopping at zero.
    static void CountDown(float& timer);
    /// Whether the hero stands near the point that far ahead.
    bool ReachesHero(float ahead) const;
    /// A blow that goes by where the hero stands, so no shield stops it. True when it lands.
    bool Punch(float damage);
    /// Punches and goes idle, unless something has replaced the blow's animation.
    void FinishPunch(std::string_view animation, float damage);
    /// What a blow straight ahead meets of the hero: his body, his shield or nothing.
    engine::Hit Swing() const;
    /// Hurts the hero if the swing met his body, which it answers, and rings on his shield otherwise.
    bool LandSwing(const engine::Hit& swing, float damage) const;
    /// Swings, unless something has replaced the animation "Spell1".
    void FinishSwing(float damage);

private:
    // enemy.cpp
    engine::Routine PassThroughHeroLater();
    void PassThroughHero();
    /// False for what is no actor.
    bool PassThrough(engine::Collider& other);
    void TakeHealthBar();
    void UpdateHealthBar();

    // enemy_intake.cpp
    float Resisted(int count) const;
    void TakeBlow(int amount);
    void LoseHealth(int amount);
    void Stagger();
    void Stun(float time, engine::Vec2 push);
    void AgeBuffs();
    void Perish();
    void ReportDeath();

    // enemy_step.cpp
    bool HasLeftArena() const;
    void LimitVelocity();
    bool IsWorldWaiting() const;
    void LogCountdowns() const;
    EnemyAnimaStates RestingState() const;
    /// Takes the resting pose, unless its animation is playing.
    void Rest();

    EnemyAnimaStates state = EnemyAnimaStates::Idle;
    std::int64_t attackFrame = -1;
    /// Where it last met a wall, and how often it has met one there since.
    engine::Vec2 samePosJumps;
    int samePosJumpsLimiter = 0;
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"
#include "hero/char_handler.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class Camera;
class Sprite;
}  // namespace engine

namespace game {

class CharSpell;
class ColorBlink;

/// The hero. Its origin is at the feet. It stands on a circle, meets walls with a capsule, and feels for ground with
/// a trigger under both.
///
/// character.cpp holds the start and the frame; each other group of methods below has a file of its own.
/// All times are seconds, and a countdown runs while it is above zero.
class Character : public engine::Component {
public:
    /// The animator's "State". `Death` is the pose of a stun too.
    enum class CharacterState {
        Idle,
        Run,
        Jump,
        Fall,
        Damage,
        Death,
        SpellID1,
        SpellID2,
        SpellID3,
        SpellID4,
        SpellID5,
        SpellID6,
        SpellID7,
        SpellID8,
        SpellID9,
    };

    /// A sound that is played by name.
    struct SoundData {
        std::string name;
        engine::Sound clip;
        /// When there are any, one of these plays in place of `clip`.
        std::vector<engine::Sound> randoms;
        int randomID = 0;
        float volume = 1;
        /// Goes through the mixer as a sound object, not through the hero's own source.
        bool playAround = false;

        engine::Sound NextClip();
    };

    static constexpr int kBodySounds = 0;
    static constexpr int kSpellSounds = 1;
    static constexpr int kLayer = 9;
    static constexpr int kBaseMaximum = 100;
    static constexpr float kUsualGravity = 3;
    /// The share of his speed that the hero has in the air.
    static constexpr float kAirControl = 0.75f;

    static inline engine::Ref<Character> activeCharacter;
    /// The live hero's interface canvas.
    static inline engine::Ref<engine::GameObject> totalUI;

    // Parts.
    CharChoice::Char characterInfo = CharChoice::Char::ZORUN;
    engine::Template characterUIPreff;
    engine::Ref<engine::GameObject> graphics;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<ColorBlink> blinks;
    engine::Ref<engine::Body> physics;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> soundLayer;
    engine::Ref<engine::AudioSource> spellLayer;
    engine::Ref<engine::Camera> characterCamera;
    /// A scene camera that stands in for the hero's while it is set.
    engine::Ref<engine::Camera> tempCamera;
    std::vector<SoundData> sounds;
    std::vector<engine::Ref<CharSpell>> spellList;

    // Tuning.
    int maxHealth = kBaseMaximum;
    int maxEnergy = kBaseMaximum;
    float speed = 3;
    float jumpForce = 15;
    float jumpTheshold = 0.1f;     ///< Between two attempts to jump.
    float phantomJumpTime = 0.5f;  ///< A jump still works this long after walking off a ledge.
    float platformExitTime = 0.1f;
    float fallVelocityLimit = -25;
    float sliceMax = 4.5f;             ///< Full momentum on ice.
    float iceJumpChance = 10;          ///< The percentage of jumps from a slide that end in a tumble.
    float ghostTime = 3;               ///< The fade-in after a respawn.
    float cooldownTreckerSave = 0.1f;  ///< Between two records of the last safe place.

    // Counters and status.
    int health = 0;
    int energy = 0;
    int coins = 0;  ///< Collected in this level.
    int lastTakenDamage = 0;
    bool isDead = false;
    bool lockPlayer = false;
    float damageTime = 0;
    float stunTime = 0;
    float immortalTime = 0;
    float silenceTime = 0;
    float slowRate = 0;  ///< Countdown of running at half speed.
    float timeSmooth = 0;
    float smoothRate = 0;  ///< Divides the running speed while `timeSmooth` runs.
    float fullWalkFreezeTime = 0;
    float ghostDelay = 0;
    engine::Ref<CharSpell> activeSpell;

    // Motion.
    float horizontal = 0;            ///< This frame's steering, from -1 to 1.
    bool isGrounded = false;         ///< The feet touch something.
    bool isColliderGrounded = true;  ///< The body touches something.
    bool isFalling = false;          ///< Gliding, held by the companion.
    bool sliceEnabled = false;       ///< Standing on ice.
    float sliceIce = 0;              ///< Momentum on ice.
    engine::Vec2 lastVector;         ///< The way that momentum carries.
    float phantomJump = 0;
    engine::Vec2 lastCharacterGround;
    engine::Vec2 startPosition;

    CharacterState characterState() const;
    CharacterState GetState() const { return characterState(); }
    engine::Ref<CharSpell> usableSpell() const { return activeSpell; }
    engine::Vec2 velocity() const;
    bool facedRight() const;
    /// One unit the way the hero looks.
    engine::Vec2 Facing() const { return facedRight() ? engine::kRight : engine::kLeft; }
    bool isMoving() const { return horizontal != 0; }
    bool isImmortal() const { return immortalTime > 0; }
    bool isStunned() const { return stunTime > 0 || lockPlayer; }
    bool isSilent() const { return silenceTime > 0; }
    engine::Vec2 cameraPos() const;
    /// The origin of the parallax background.
    engine::Vec2 startPos() const;

    // character_movement.cpp

    /// Notes the place in `lastCharacterGround` when it is true.
    bool grounded();
    void Run();
    void RunSide(engine::Vec2 direction);
    /// What the running speed is divided by.
    float SpeedDivisor() const;
    void Jump();
    /// Caps the speed of a fall and picks the pose in the air.
    void CheckGround();
    /// Whether there is ground close ahead, looking down from the chest.
    bool CheckWall(engine::Vec2 direction);
    void SetGround(bool ground) { isGrounded = ground; }
    void SetGroundIce(bool isIce) { sliceEnabled = isIce; }
    /// Whether the hero is far above or below any level.
    bool CheckBorders() const;

    // character_status.cpp

    /// With `blink` the hit flashes and immortality stops it; without, it goes through.
    void CutHealth(int amount, bool blink);
    void SetHealth(int value);
    void CutEnergy(int amount);
    void SetEnergy(int value);
    void AddCoins(int count);
    void SetCoins(int value);
    void CutCoins(int count);
    /// A stun never lengthens one that is running.
    void SetStun(float time);
    void SetStunWithPush(float time, engine::Vec2 dir, float force);
    void SetSlow(float time) { slowRate = time; }
    void SetSmooth(float time, float rate);
    void SetSilence(float time);
    void SetImmortality(float time);
    /// For this long a run only turns the hero.
    void SetFullFreezeTime(float time) { fullWalkFreezeTime = time; }

    // character_death.cpp

    void Death();
    /// Comes back at the checkpoint, and resets the level to it.
    void Restart();
    /// Comes back where the hero last stood safely.
    void SpecialRestart();
    void CatchCheckPoint(engine::Vec2 checkpoint);

    // character_spells.cpp

    void TriggerSpellByID(int ID);
    /// A spell calls this as it starts, to become the active one.
    void CallBackSpell(engine::Ref<CharSpell> spell);
    void ExitSpell(engine::Ref<CharSpell> spell);
    void BreakSpell(engine::Ref<CharSpell> spell);
    void BreakSpells();

    // character_services.cpp

    /// A locked hero stands still and cannot be hurt, and no enemy acts.
    void LockPlayer(bool lockIt);
    void ToggleLock() { LockPlayer(!lockPlayer); }
    /// There is a hero, and he is locked.
    static bool IsActiveLocked() { return activeCharacter && activeCharacter->lockPlayer; }
    void HidePlayer(bool hideIt);
    void ToggleHide();
    /// True faces left.
    void Flip(bool flip);
    /// Does nothing to a dead hero.
    void SetState(CharacterState state);
    /// Plays a state from its beginning. Dead, locked or stunned, the hero takes none but "Die".
    void SetAnimation(const std::string& name);
    bool IsAnimation(std::string_view name) const;
    /// Hides the hero from rays, until `ShotLayer`.
    void NonShotLayer();
    void ShotLayer();
    static void DeleteObject(engine::Ref<engine::GameObject> obj);

    // character_sounds.cpp

    void SetSound(int layer, const std::string& name, bool breakOther, float time);
    void BreakSound(int layer);
    /// Null when there is no such sound.
    SoundData* GetClipByName(std::string_view name);
    void LeftStep();
    void RightStep();

private:
    /// What the active spell forbids in this frame.
    struct Blocks {
        bool run = false;
        bool jump = false;
        bool spell = false;
    };

    // character.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void ApplySurvivalAbilities();
    void AnchorBackground();
    engine::Routine FinishFirstFrame();
    void CountDown();
    void FadeIn();
    void DrawBars() const;
    void ReadWindowKeys();
    /// Each is true when it takes up the rest of the frame.
    bool HoldWhileSuspended();
    bool HoldWhileLocked();
    bool HoldWhileHurt();
    void ObeyPlayer();

    // character_movement.cpp
    void ChooseGravity();
    void SlideOnIce();
    void GatherIceMomentum(engine::Vec2 direction);
    void Stand();
    bool SlipsOnIce();
    void LeavePlatform();
    void StopHorizontally();
    /// Stops dead on the ground, and drops straight down in the air.
    void Halt();
    void PoseFalling();

    // character_contacts.cpp
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collider& other) override;
    void OnCollisionStay(engine::Collider& other) override;
    void OnCollisionExit(engine::Collider& other) override;
    bool CountsAsGround(const engine::Collider& other) const;

    // character_status.cpp
    int SoftenInSurvival(int amount) const;
    bool Dodges();
    bool ResistsStun(float time) const;
    void BeginStun(float time);

    // character_death.cpp
    void Die();
    void ReportDeath() const;
    void Revive(engine::Vec2 place, float immortality);
    void TrackSafePlace();

    // character_spells.cpp
    Blocks ActiveBlocks() const;
    void ScanSpells(bool blocked);
    /// No spell is active, or only one that leaves the hero's poses alone.
    bool MovesFreely() const;

    // character_services.cpp
    void WriteState(CharacterState state);
    /// Sets the state, and plays its animation unless that is playing already.
    void Pose(CharacterState state, const std::string& animation);

    float jumpLatent = 0;
    float jumpPressed = 0;
    float platformExit = 0;
    float enterFalling = 0.05f;
    bool enterJump = false;
    float delayTreckerSave = 0;
    float damageSoundDelay = 0;
};

// The three heroes differ in their content alone.
class Zorun final : public Character {};
class Sivi final : public Character {};
class Dovan final : public Character {};

}  // namespace game

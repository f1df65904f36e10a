/*
 * Starts the hero and runs his frame. The start builds his interface, readies his spells and keeps
 * the enemies paused until the first frame ends. A frame first updates countdowns, gravity, fade
 * and bars, then passes a row of checks for death, hidden graphics, suspended play, a lock and
 * injury. The first check that holds him ends the frame, so steering, spells and jumps are read
 * only when none does.
 */
#include "hero/character.h"

#include "enemies/conditions.h"
#include "enemies/enemy.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/input/input_manager.h"
#include "foundation/smart_math.h"
#include "hero/character_ability.h"
#include "hero/death_trecker.h"
#include "hero/spells/char_spell.h"
#include "interface/backdrop/parallax.h"
#include "interface/hud/bars.h"
#include "interface/hud/intro.h"
#include "interface/hud/inventory.h"
#include "interface/menus/pause_manager.h"

namespace game {

using namespace engine;

DESCRIBE_ENUM(Character::CharacterState, Idle, Run, Jump, Fall, Damage, Death, SpellID1, SpellID2, SpellID3, SpellID4,
              SpellID5, SpellID6, SpellID7, SpellID8, SpellID9);
DESCRIBE(Character::SoundData, FIELDS(name, clip, randoms, volume, playAround));
DESCRIBE(Character,
         FIELDS(characterInfo, characterUIPreff, graphics, sprite, blinks, animator, soundLayer, spellLayer,
                characterCamera, sounds, spellList, health, maxHealth, energy, maxEnergy, coins, speed, jumpForce,
                phantomJumpTime, iceJumpChance, damageTime, stunTime, immortalTime),
         STATE(isDead, lockPlayer, lastTakenDamage, silenceTime, slowRate, ghostDelay, activeSpell, tempCamera,
               horizontal, isGrounded, isColliderGrounded, isFalling, sliceEnabled, sliceIce, phantomJump,
               characterState, grounded, velocity, facedRight, isMoving, isImmortal, isStunned, isSilent, cameraPos),
         METHODS(CutHealth, SetHealth, CutEnergy, SetEnergy, AddCoins, SetCoins, CutCoins, SetStun, SetStunWithPush,
                 SetSlow, SetSmooth, SetSilence, SetImmortality, Restart, SpecialRestart, CatchCheckPoint,
                 TriggerSpellByID, BreakSpells, LockPlayer, ToggleLock, HidePlayer, ToggleHide, Flip, SetState,
                 SetAnimation, IsAnimation),
         STATICS(activeCharacter, totalUI));
DESCRIBE(Zorun, BASE(Character));
DESCRIBE(Sivi, BASE(Character));
DESCRIBE(Dovan, BASE(Character));

namespace {

constexpr float kFaintestGhost = 0.25f;
constexpr float kStickDeadZone = 0.1f;

/// The stick or an on-screen button wins over the keys, and the right key over the left one.
float ReadSteering() {
    // A touch of 0.05 lies in the dead zone and leaves the choice to the keys, while 0.3 is
    // returned as it is and gives a slower run than a key's full 1.
    const float touchSide = UIInputManager::GetHorizontal();
    if (std::abs(touchSide) >= kStickDeadZone) return Clamp(touchSide, -1.0f, 1.0f);
    if (UIInputManager::GetKey(KeyCodeID::RunRight)) return 1;
    return UIInputManager::GetKey(KeyCodeID::RunLeft) ? -1 : 0;
}

}  // namespace

void Character::OnCreate() {
    activeCharacter = this;
    physics = Get<Body>();
}

void Character::OnStart() {
    Owner().SetLayer(kLayer);
    if (!activeCharacter) activeCharacter = this;
    totalUI = characterUIPreff.CreateUnder(Owner());
    if (CharacterAbility::IsEnabled()) ApplySurvivalAbilities();
    Enemy::OpenRegistry();
    // FinishFirstFrame lifts this pause; without that routine the enemies would stay idle.
    Enemy::PauseEnemyAction(true);
    Owner().SetSiblingIndex(0);
    if (totalUI) totalUI->SetSiblingIndex(0);
    for (const Ref<CharSpell>& spell : spellList) spell->Initialize(*this);
    AnchorBackground();
    if (!CharacterAbility::IsEnabled()) UIIntro::PushIntro();
    StartRoutine(FinishFirstFrame());
}

void Character::OnDestroy() {
    Log::Info("Why me?");
}

void Character::ApplySurvivalAbilities() {
    // An ability value of 30 makes both the maximum and the current health 130, so the hero starts
    // with a full bar.
    health = maxHealth = kBaseMaximum + Truncate(CharacterAbility::GetAbilityValue(AbilityType::Health));
    energy = maxEnergy = kBaseMaximum + Truncate(CharacterAbility::GetAbilityValue(AbilityType::Energy));
    DrawBars();
}

void Character::AnchorBackground() {
    UIParallaxManager::SetPosition(Position());
    startPosition = Position();
}

/// Whatever starts after the hero may still move him.
Routine Character::FinishFirstFrame() {
    co_await EndOfFrame();
    Enemy::PauseEnemyAction(false);
    AnchorBackground();
}

void Character::OnFrame() {
    if (!UIPauseManager::isPaused()) CountDown();
    ChooseGravity();
    FadeIn();
    if (health <= 0 && !isDead) return Die();
    DrawBars();
    // With his graphics hidden the hero ignores window keys and steering alike, though his bars
    // are still drawn.
    if (!graphics->IsActive()) return;

    characterCamera->Owner().SetActive(!tempCamera);
    ReadWindowKeys();
    DeathTrecker::Ensure();
    if (isDead) return Halt();
    // The suspension check goes first because it also restores the body and the animator once play
    // resumes, which a locked hero needs too.
    if (HoldWhileSuspended() || HoldWhileLocked()) return;

    TrackSafePlace();
    SlideOnIce();
    if (!HoldWhileHurt()) ObeyPlayer();
}

// These run on below zero, so test them for being above zero, not for being different from it. The
// stun, damage, silence and immortality times are counted in HoldWhileHurt instead, and so stand
// still while the hero is locked or play is suspended.
void Character::CountDown() {
    for (float* countdown : {&phantomJump, &jumpPressed, &jumpLatent, &sliceIce, &slowRate, &ghostDelay,
                             &damageSoundDelay, &fullWalkFreezeTime}) {
        *countdown -= Time::Delta();
    }
}

void Character::FadeIn() {
    if (ghostDelay <= 0) return;
    // The time gone by is `ghostTime` less `ghostDelay`, so a fresh fade has no progress and
    // begins at the faintest alpha, 0.25.
    const float progress = SmartMath::Percent(ghostTime, ghostTime - ghostDelay) / 100;
    sprite->color = sprite->color.WithAlpha(progress + kFaintestGhost);
}

void Character::DrawBars() const {
    UIHealthBar::UpdateBar(health);
    UIEnergyBar::UpdateBar(energy);
}

// OnFrame calls this ahead of its later holds, so the windows still answer while the hero is dead
// or locked, or play is suspended.
void Character::ReadWindowKeys() {
    if (UIInputManager::GetKeyDown(KeyCodeID::Menu) && UIPauseManager::manager) UIPauseManager::manager->ToggleWindow();

    const Ref<UIGameInventory> bag = UIGameInventory::gameInventory;
    if (!UIInputManager::GetKeyDown(KeyCodeID::Baggage) || !bag) return;
    if (UIGameInventory::IsActive()) {
        bag->HideInventory();
    } else {
        bag->ShowInventory();
    }
}

bool Character::HoldWhileSuspended() {
    if (IsPlaySuspended()) {
        animator->speed = 0;
        physics->SetType(BodyType::Static);
        SetAnimation("Idle");
        return true;
    }
    // Only the walk follows the input's speed; other animations return to normal, which also
    // undoes the zero set during a suspension.
    animator->speed = IsAnimation("Walk") ? UIInputManager::inputSpeed() : 1;
    physics->SetType(BodyType::Dynamic);
    return false;
}

bool Character::HoldWhileLocked() {
    if (!lockPlayer) return false;
    Halt();
    if (grounded()) {
        Pose(CharacterState::Idle, "Idle");
    } else {
        // A hero locked in mid-air still falls, so his fall speed and pose need their usual care.
        CheckGround();
    }
    return true;
}

// A stun comes before damage, and the damage time waits for it: a stun of 0.5 with a damage time
// of 0.3 holds the hero for about 0.8 seconds. An active spell keeps the damage time from holding
// him or running down.
bool Character::HoldWhileHurt() {
    timeSmooth -= Time::Delta();
    silenceTime -= Time::Delta();
    if (immortalTime > 0) immortalTime -= Time::Delta();

    // Unlike the damage branch this does not halt him, so the push of SetStunWithPush can carry
    // him.
    if (stunTime > 0) {
        WriteState(CharacterState::Death);
        stunTime -= Time::Delta();
        return true;
    }
    if (damageTime > 0 && !activeSpell) {
        WriteState(CharacterState::Damage);
        damageTime -= Time::Delta();
        Halt();
        return true;
    }
    return false;
}

void Character::ObeyPlayer() {
    // Taken once, before the spells are scanned: a spell that becomes active in this scan blocks
    // running and jumping from the next frame on.
    const Blocks blocks = ActiveBlocks();
    ScanSpells(blocks.spell);

    horizontal = ReadSteering();
    const bool runs = isMoving() && !blocks.run;
    if (runs) {
        Run();
    } else {
        Stand();  // Also when a spell blocks the run, or the hero would skate on through whatever he strikes at.
    }

    const bool jumps = UIInputManager::GetKeyDown(KeyCodeID::Jump) && !blocks.jump;
    if (jumps) Jump();

    CheckGround();
    // The feet may still touch the ground in the frame of a jump, so without the test of `jumps`
    // Idle could replace the jump's state. `activeSpell` is read afresh here, which spares the
    // state of a spell that has just begun.
    if (grounded() && !activeSpell && !runs && !jumps) WriteState(CharacterState::Idle);
}

}  // namespace game

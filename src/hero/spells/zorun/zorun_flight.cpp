#include "hero/spells/zorun/zorun_flight.h"

#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "world/breakables/destructable.h"

namespace game {

using namespace engine;
using enum Character::CharacterState;

DESCRIBE(ZorunTaranHook, FIELDS(isDamageHook), STATE(isGrounded));
DESCRIBE(ZorunFlight, BASE(TimedSpell),
         FIELDS(attackTime, punchDelay, cooldown, flightDamage, minDistance, ghObject, ghRight, ghLeft, flightTaran,
                effectPush),
         STATE(target), METHODS(LatePunch));

namespace {

constexpr Vec2 kSightOffset{0, 0.5f};
constexpr float kSearchAhead = 2;
constexpr float kHookTilt = 45;

constexpr Vec2 kLandingOffset{0, -0.45f};
constexpr float kBlastRadius = 5;
constexpr float kBreakableRadius = 1.5f;
constexpr int kBreakableDamage = 1;
constexpr float kHitSoundStart = 0.3f;

bool IsScenery(const Collider& collider) {
    const std::string& tag = collider.Owner().tag;
    return tag != "Character" && tag != "Monster" && tag != "Item";
}

}  // namespace

void ZorunTaranHook::OnTriggerEnter(Collider& other) {
    if (!isDamageHook && IsScenery(other)) isGrounded = true;
}

void ZorunTaranHook::OnTriggerStay(Collider& other) {
    if (IsScenery(other)) isGrounded = true;
}

void ZorunTaranHook::OnTriggerExit(Collider& other) {
    if (IsScenery(other)) isGrounded = false;
}

void ZorunFlight::TriggerOn() {
    if (!CanCast(energyUsage) || !owner->grounded()) return;
    Begin(attackTime, cooldown);

    owner->NonShotLayer();
    target = FindTarget();
    owner->ShotLayer();
    if (target) owner->Flip(target->Position().x < owner->Position().x);

    // Only after the turn, or a ram at an enemy behind him would hold its hook out on the wrong side.
    ShowFlight();
    Pose(SpellID7, "Spell 1");
    CallAfter("LatePunch", punchDelay);
}

/// Whatever monster is first met on looking towards each enemy in turn, be it that enemy or one in front of it.
/// He looks from his chest straight at the enemy: a line drawn from his feet instead would pass over a short one.
Ref<Enemy> ZorunFlight::FindTarget() const {
    const Vec2 origin = owner->Position() + kSightOffset;
    for (const Ref<Enemy>& candidate : Enemy::GetAtPoint(origin + owner->Facing() * kSearchAhead, minDistance)) {
        const Hit hit = Physics::Raycast(origin, candidate->Position() - origin, minDistance);
        if (hit && hit.collider->Owner().tag == "Monster") return hit.collider->Get<Enemy>();
    }
    return nullptr;
}

void ZorunFlight::ShowFlight() const {
    GameObject& hook = ghObject->Owner();
    hook.SetPosition(Ahead(ghRight, ghLeft).Position());
    hook.SetLocalAngle(kHookTilt * owner->Facing().x);
    hook.SetActive(true);
    flightTaran->SetActive(true);
}

void ZorunFlight::LatePunch() {
    owner->CutEnergy(energyUsage);
    if (target) owner->SetPosition(target->Position() + kLandingOffset);
    const Vec2 landing = owner->Position();

    owner->SetSound(Character::kBodySounds, "ComboDamage", false, kHitSoundStart);
    for (const Ref<Enemy>& enemy : Enemy::GetAtPoint(landing, kBlastRadius)) enemy->TakeDamage(flightDamage);
    effectPush.CreateAt(landing);
    Destructable::TakeDamageSplash(kBreakableDamage, landing, kBreakableRadius);
    Pose(Idle, "Idle");
}

void ZorunFlight::OnEnded() {
    flightTaran->SetActive(false);
    ghObject->Owner().SetActive(false);
}

}  // namespace game

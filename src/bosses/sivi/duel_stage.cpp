// Sivi's shadow down to three quarters of her health: swords from below, and a dash to the hero's side.

#include <algorithm>

#include "bosses/sivi/markers.h"
#include "bosses/sivi/sivi.h"
#include "bosses/sivi/swords.h"
#include "enemies/conditions.h"
#include "engine/physics/physics.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kUnderfoot{0, -0.25f};
constexpr Vec2 kOverHero{0, 1.35f};
constexpr float kInFront = 0.9f;
constexpr float kBehind = 0.75f;
constexpr Vec2 kFootingProbe{0, -1.2f};
constexpr float kFootingDepth = 1.5f;
constexpr float kWallProbeRadius = 0.1f;
constexpr float kStrikeTime = 0.5f;
constexpr float kStrikeImpact = 0.25f;
constexpr float kStrikeAhead = 2.0f / 3;
constexpr float kCloseEnough = 1;

bool HasFooting(Vec2 spot) {
    return IsTagged(Physics::Raycast(spot + kFootingProbe, kDown, kFootingDepth).collider, kGroundTag);
}

bool IsInWall(Vec2 spot) {
    return std::ranges::any_of(Physics::OverlapCircleAll(spot, kWallProbeRadius),
                               [](const Ref<Collider>& collider) { return IsTagged(collider, kGroundTag); });
}

/// In front of the hero if she can stand there, and otherwise behind him. She would never get out of a wall.
Vec2 SpotBeside(const Character& hero) {
    const Vec2 above = hero.Position() + kOverHero;
    const Vec2 front = above + hero.Facing() * kInFront;
    const Vec2 behind = above - hero.Facing() * kBehind;
    if (HasFooting(front) && !IsInWall(front)) return front;
    return IsInWall(behind) ? above : behind;
}

}  // namespace

void BossSivi::RunDuelStage() {
    _shadowStepDelay -= Time::Delta();
    _lightSwordDelay -= Time::Delta();
    if (IsAnimation("Spell2")) return;
    if (shadowWalk) return ContinueShadowStep();

    if (_lightSwordDelay <= 0 && Hero().grounded()) CallSword();
    if (_shadowStepDelay <= 0 && SiviRoom::IsInArea(Hero().Position()) && Hero().grounded()) return BeginShadowStep();
    // The strike may have begun in this very frame, and the animator does not show it yet.
    if (!IsPoseHeld()) CloseIn();
}

void BossSivi::CallSword() {
    lightSword.CreateAt(Hero().Position() + kUnderfoot);
    _lightSwordDelay = lightSwordDelay;
}

void BossSivi::BeginShadowStep() {
    PlayShot("Dvegenee", true);
    FaceToTarget();
    BeginDash(SpotBeside(Hero()));
    shadowWalk = true;
}

void BossSivi::ContinueShadowStep() {
    PlayUnlessPlaying("Spell4");
    if (!Dash()) return;
    shadowWalk = false;
    FaceToTarget();
    HoldPose(EnemyAnimaStates::Spell2, kStrikeTime);
    BeginAttack(EnemyAnimaStates::Spell2, "Spell2");
    CallAfter("Damage", kStrikeImpact);
}

void BossSivi::Damage() {
    FaceToTarget();
    if (!IsAnimation("Spell2")) return;
    if (ReachesHero(kStrikeAhead)) {
        Hero().CutHealth(Truncate(Buffed(static_cast<float>(shadowStepDamage))), true);
        PlayShot("ShadowStep", true);
    } else {
        PlayShot("Miss", false);
    }
    SetState(EnemyAnimaStates::Idle);
}

void BossSivi::CloseIn() {
    FaceToTarget();
    const Path path = IsNearGround(Forward());
    Advance(GapToTarget() <= kCloseEnough ? Path::NoHero : path);
}

}  // namespace game

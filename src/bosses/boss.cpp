/*
 * Runs the shared behaviour of bosses: held poses, delayed teleports and changes of look,
 * summoning, and the physics step that ties them together. Teleports and changes of look work in
 * two halves: the first records the target index and holds a wind-up pose, and the delayed second
 * reads that index and acts. The physics step counts the pose down and suspends the ordinary enemy
 * step until it ends.
 */
#include "bosses/boss.h"

#include <utility>

#include "bosses/boss_room.h"
#include "bosses/summon.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "foundation/smart_math.h"
#include "hero/character.h"
#include "interface/dialogue/speech_bubbles.h"
#include "world/effects/color_blink.h"

namespace game {

using namespace engine;
using enum Enemy::EnemyAnimaStates;

namespace {

/// A random point is drawn in hundredths of an index, and rounded.
constexpr int kDrawsPerPoint = 100;

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace

DESCRIBE(EnemyBoss::EnemyToSpawn, FIELDS(title, count, enemy, anim, animTime, lifeTime, effect));
DESCRIBE(EnemyBoss::EnemyStage, FIELDS(title, stage, anim, animTime, effect));
DESCRIBE(EnemyBoss::EnemyPoint, FIELDS(title, position, anim, animTime, effect));
DESCRIBE(EnemyBoss, BASE(Enemy), FIELDS(freedom, spawnableEnemies, curStage, stages, curPoint, points, landmarks),
         STATE(_anim, _animTime),
         METHODS(SetPoint, SetRandomPoint, SetStage, SetFreedom, CastSpell, SpawnEnemy, LateSetPoint, LateSetStage));

void EnemyBoss::OnStart() {
    Enemy::OnStart();
    // Detached so that the landmarks stay put when the boss moves; being no longer its child, they
    // are destroyed by hand in OnDestroy.
    if (landmarks) landmarks->SetParent(nullptr);
}

void EnemyBoss::OnDestroy() {
    if (landmarks) landmarks->Destroy();
}

void EnemyBoss::OnPhysicsStep() {
    Tint();
    if (isDead) return;

    _animTime -= Time::Delta();
    // Comes after the countdown, so a pose begun here keeps its full time, and before the pose
    // test, so it takes effect in this same step. The spell may kill the boss, hence the second
    // death test.
    if (Character::activeCharacter) UpdateSpell();
    if (isDead) return;
    if (IsPoseHeld()) {
        SetState(_anim);
        _setToAnim = true;
        return;
    }
    // True only in the first step after a held pose, so the resting animation is set once and does
    // not override later ones.
    if (std::exchange(_setToAnim, false)) {
        SetState(isGrounded ? Idle : EnemyAnimaStates::Jump);
        SetAnimation(isGrounded ? "Idle" : "Jump");
    }

    FixedStep();
    // SetFreedom(true) leaves the boss triggered and not frozen, so idling is forced on a free
    // boss only if either has changed since.
    if (!BreakStage() && freedom && (!isTriggered || isFreezed)) SetStateIfGrounded(Idle);
}

void EnemyBoss::SetPoint(int ID) {
    if (isDead || !HasIndex(points, ID)) return;
    curPoint = ID;
    HoldPose(points[ID].anim, points[ID].animTime);
    CallAfter("LateSetPoint", points[ID].animTime);
}

void EnemyBoss::SetRandomPoint() {
    // The upper bound is excluded. With three points the draw is 0 to 199: below 50 rounds to
    // point 0, above 150 to point 2, and the wide middle to point 1.
    const int draw = Random::Range(0, (static_cast<int>(points.size()) - 1) * kDrawsPerPoint);
    SetPoint(RoundToInt(static_cast<float>(draw) * 0.01f));
}

void EnemyBoss::LateSetPoint() {
    const EnemyPoint& point = points.at(curPoint);
    point.effect.CreateAt(Position());
    SetPosition(point.position->Position());
    point.effect.CreateAt(Position());
}

void EnemyBoss::SetStage(int ID) {
    if (isDead || !HasIndex(stages, ID)) return;
    // No wind-up for the look it already has; this only puts the visibility of the children right.
    if (ID == curStage) return ShowOnlyCurrentStage();
    curStage = ID;
    HoldPose(stages[ID].anim, stages[ID].animTime);
    CallAfter("LateSetStage", stages[ID].animTime);
}

void EnemyBoss::LateSetStage() {
    ShowOnlyCurrentStage();
    const EnemyStage& look = stages.at(curStage);
    // Showing the new child is not enough: these inherited references would still point at the old
    // look's components.
    anim = look.stage->Get<Animator>();
    sp = look.stage->Get<Sprite>();
    blink = look.stage->Get<ColorBlink>();
    look.effect.CreateAt(Position());
}

void EnemyBoss::ShowOnlyCurrentStage() {
    // Hides the current look too, so it must come before the line that shows it.
    for (const EnemyStage& look : stages) look.stage->SetActive(false);
    stages.at(curStage).stage->SetActive(true);
}

void EnemyBoss::SetFreedom(bool free) {
    if (isDead) return;
    freedom = isTriggered = free;
    isFreezed = !free;
    if (free) SetTriggered();
}

bool EnemyBoss::CastSpell(int /*ID*/) {
    SetState(Idle);
    return false;
}

void EnemyBoss::SpawnEnemy(int ID) {
    if (isDead || !HasIndex(spawnableEnemies, ID)) return;
    const EnemyToSpawn& entry = spawnableEnemies[ID];
    for (int i = 0; i < entry.count; ++i) {
        entry.effect.CreateAt(Position());
        // Sets the time rather than adding to it: three enemies with an animTime of 0.5 still hold
        // the pose for 0.5 seconds.
        HoldPose(entry.anim, entry.animTime);
        GameObject& summoned = entry.enemy.CreateAt(Position())->Owner();
        summoned.Add<FightLeftover>();
        if (entry.lifeTime > 0) AISummon::Mark(summoned, entry.lifeTime, entry.effect);
    }
}

void EnemyBoss::TakeStun(float time, Vec2 pos) {
    TakeStun(time, pos, kStunPush);
}

void EnemyBoss::TakeStun(float /*time*/, Vec2 /*pos*/, float /*force*/) {
    // Drops a pending teleport or change of look, but leaves the held pose to run out by itself.
    if (!isDead) CancelCalls();
}

Character& EnemyBoss::Hero() {
    // Needs a living reference to the hero; the physics step checks for one before it calls
    // UpdateSpell.
    return *Character::activeCharacter;
}

float EnemyBoss::DistanceToHero() const {
    return Distance(Hero().Position(), Position());
}

float EnemyBoss::HealthPercent() const {
    return SmartMath::Percent(static_cast<float>(maxHealth), static_cast<float>(health));
}

void EnemyBoss::HoldPose(EnemyAnimaStates pose, float seconds) {
    _anim = pose;
    _animTime = seconds;
}

void EnemyBoss::PlayUnlessPlaying(const std::string& animation) {
    if (!IsAnimation(animation)) SetAnimation(animation);
}

void EnemyBoss::PoseAtRest() {
    isGrounded ? Pose(Idle, "Idle") : Pose(EnemyAnimaStates::Jump, "Jump");
}

float EnemyBoss::FlyTowards(Vec2 point, float unitsPerSecond) {
    // Measured before the move, so the step that arrives still returns the gap it closed, and 0
    // comes one call later.
    const float distance = Distance(Position(), point);
    SetPosition(MoveTowards(Position(), point, unitsPerSecond * Time::Delta()));
    return distance;
}

void EnemyBoss::SayOneOf(const std::vector<DialogFrame>& lines) {
    // With three lines only indexes 0 and 1 can be drawn; an empty list has none to draw, so
    // nothing is said.
    if (!lines.empty()) UIDialogs::Create(nullptr, {lines[DrawAllButLast(lines)]});
}

}  // namespace game

/*
 * Flies a bird round its points until the hero touches it, then steers it into Brisel, where it
 * triggers her change of aura. The field target decides between the two modes and is set once.
 * Brisel's ReplaceBirds supplies the points, and until then a step does nothing. A destroyed bird
 * leaves an empty slot that ReplaceBirds fills again.
 */
#include "bosses/brisel/bird.h"

#include "bosses/brisel/brisel.h"
#include "enemies/conditions.h"
#include "world/hero_contact.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kBossAim{0, -0.5f};
constexpr float kSlowdown = 6;
// The bird turns gradually and flies in arcs, so coming this near has to count as reaching the
// goal.
constexpr float kArrived = 1;

}  // namespace

DESCRIBE(BriselGorvBird, FIELDS(flySpeed, rotSpeed, effect, lifeTime), STATE(target, currentPoint, timeSlowBirds),
         METHODS(KillBird, ShotLayer, NonShotLayer));

void BriselGorvBird::OnPhysicsStep() {
    if (!IsHeroFree() || points.empty()) return;
    timeSlowBirds -= Time::Delta();
    if (!BossBrisel::bossBrisel) return Owner().Destroy();
    target ? FlyIntoBoss() : Circle();
}

void BriselGorvBird::Circle() {
    // The index is wrapped before it is used: with four points it goes from 3 to 4, and then to 0
    // here.
    if (currentPoint >= std::ssize(points)) currentPoint = 0;
    if (FlyTo(points[currentPoint])) ++currentPoint;
}

void BriselGorvBird::FlyIntoBoss() {
    lifeTime -= Time::Delta();
    // A bird that runs out of time dies without changing the aura.
    if (lifeTime <= 0) return KillBird();
    if (!FlyTo(target->Position() + kBossAim)) return;
    BossBrisel::bossBrisel->SwitchAura();
    KillBird();
}

bool BriselGorvBird::FlyTo(Vec2 goal) {
    // A rotSpeed of 4 blends 4 percent of the goal's direction into its own in each step.
    Owner().SetUp(Lerp(Owner().Up(), (goal - Position()).Normalized(), rotSpeed * 0.01f));
    // With a flySpeed of 8, a slowed bird moves at about 1.33.
    const float speed = timeSlowBirds >= 0 ? flySpeed / kSlowdown : flySpeed;
    Owner().Translate(kUp * speed * Time::Delta());
    return Distance(Position(), goal) < kArrived;
}

void BriselGorvBird::OnTriggerEnter(Collider& other) {
    // A bird that already has a target ignores further touches.
    if (target || !IsActiveHero(other) || !IsHeroFree() || !BossBrisel::bossBrisel) return;
    target = BossBrisel::bossBrisel->Owner();
    effect.CreateAt(Position());  // Or the player could not tell that he had touched it.
}

void BriselGorvBird::KillBird() {
    if (const Ref<GameObject> burst = effect.CreateAt(Position())) burst->SetUp(-Owner().Up());
    SetEnabled(false);  // The frame may have more steps before the object goes.
    Owner().Destroy();
}

void BriselGorvBird::ShotLayer() {
    Owner().SetLayer(Enemy::kLayer);
}

void BriselGorvBird::NonShotLayer() {
    Owner().SetLayer(kIgnoreRaysLayer);
}

}  // namespace game

/*
 * Plays out the contest between shield and splinters. A destroyer spins, aims at the boss and then
 * flies straight; whichever it touches first, pane or boss, claims it through `Spend`. A pane
 * loses health by that, while the boss is told to drop her shield.
 */
#include "bosses/sivi/shield.h"

#include <utility>

#include "bosses/sivi/sivi.h"
#include "enemies/conditions.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCrackedAlpha = 0.5f;
constexpr Vec2 kDestroyerLift{0, 0.45f};
constexpr float kSpinPerFrame = 11.25f;

}  // namespace

DESCRIBE(SiviShieldSigment, FIELDS(health, hitEffect));

Vec2 SiviShieldSigment::GetLeftSide() const {
    return Owner().WorldTransform().Point(Get<Sprite>()->flipY ? kLeft : kRight);
}

void SiviShieldSigment::OnTriggerEnter(Collider& other) {
    const Ref<SiviShieldDestroyer> destroyer = other.Get<SiviShieldDestroyer>();
    // `Spend` comes last because it uses the destroyer up: a pane with no health left must let it
    // pass through to the boss.
    if (health <= 0 || !destroyer || !destroyer->Spend()) return;
    --health;
    hitEffect.CreateAt(destroyer->Position());
    // One hit leaves the pane half transparent, the second makes it invisible. It stays in
    // `sigments`, so its point still yields a sword.
    if (health <= 1) Get<Sprite>()->color = kWhite.WithAlpha(health == 1 ? kCrackedAlpha : 0);
}

DESCRIBE(SiviSigmentedShield, FIELDS(shieldCircle, rotationSpeed, sigments));

std::vector<Vec2> SiviSigmentedShield::GetSigmentedVectors() const {
    std::vector<Vec2> points;
    for (const Ref<SiviShieldSigment>& segment : sigments) points.push_back(segment->GetLeftSide());
    return points;
}

void SiviSigmentedShield::OnFrame() {
    if (!IsPlaySuspended()) shieldCircle->SetLocalAngle(shieldCircle->LocalAngle() + rotationSpeed * Time::Delta());
}

DESCRIBE(SiviShieldDestroyer, FIELDS(inited, initTime, panicTime, speed));

void SiviShieldDestroyer::OnCreate() {
    SetPosition(Position() + kDestroyerLift);
}

void SiviShieldDestroyer::OnFrame() {
    if (IsPlaySuspended()) return;
    initTime -= Time::Delta();
    // Turns by frames and not by time: 32 frames make a full circle.
    if (initTime > 0 && !inited) return Owner().SetLocalAngle(Owner().LocalAngle() + kSpinPerFrame);

    panicTime -= Time::Delta();
    if (panicTime > 0 && !inited) {
        if (BossSivi::sivi) Owner().SetUp(BossSivi::sivi->Position() - Position());
        return;
    }
    // From here on the aim is no longer corrected, so the boss can move out of its path.
    inited = true;
    Owner().Translate(kUp * speed * Time::Delta());
}

void SiviShieldDestroyer::OnTriggerEnter(Collider& other) {
    const Ref<BossSivi> boss = other.Get<BossSivi>();
    if (boss && Spend()) boss->DropGround();
}

bool SiviShieldDestroyer::Spend() {
    Owner().Destroy();
    // Returns the flag's former value: the first caller gets true, and a second contact in the
    // same step gets false.
    return !std::exchange(isSpent, true);
}

}  // namespace game

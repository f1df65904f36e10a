// Vastok above half health: volleys from his home point, and now and then a ram from one end of the room to the other.

#include <algorithm>

#include "bosses/vastok/parts.h"
#include "bosses/vastok/vastok.h"
#include "hero/character.h"

namespace game {

using namespace engine;
using enum Enemy::EnemyAnimaStates;

namespace {

constexpr float kRamSpeed = 8;

}  // namespace

void BossVastok::RunHoveringStage() {
    FaceToDirection(Hero().Position());
    if (stunTime <= 0) isImmortal = true;

    // A ram in progress comes before the distance and cooldown tests, as it takes him away from
    // home.
    if (attackCount == kRamming) return Ram();
    if (Distance(Position(), PointAt(kHome)) > kArrived || _cooldown > 0) return GlideHome();
    Attack();
}

void BossVastok::Ram() {
    // The ram has two legs: first to the left end, where turnRight flips, then to the right end,
    // where it finishes.
    if (FlyTowards(PointAt(turnRight ? kRightEnd : kLeftEnd), kRamSpeed) > kArrived) return;
    if (turnRight) {
        EndRam();
        ReleasePose();
    } else {
        turnRight = true;
    }
}

void BossVastok::GlideHome() {
    if (IsPoseHeld() || !isImmortal || _returnDelay > 0) return;
    // Each frame covers a share of the remaining way, 2 percent at 0.02 seconds, so he slows as he
    // nears home.
    SetPosition(Lerp(Position(), PointAt(kHome), Time::Delta()));
}

void BossVastok::Attack() {
    // With a maxAttackCount of 5, a count of 1 leads to volleys at 2, 3 and 4, and to the ram at
    // 5.
    attackCount = std::max(attackCount, 1) + 1;
    if (attackCount != maxAttackCount) return ThrowVolley();
    HoldPose(EnemyAnimaStates::Walk, kUntilReleased);
    PlayShot("Ram", true);
    attackCount = kRamming;
    damageTaran->SetActive(true);
}

void BossVastok::ThrowVolley() {
    _cooldown = cooldown;
    HoldPose(Spell3, actionTime);
    SetAnimation("Spell3");
    PlayShot("Attacka", true);
    // A blastWaves of 2 gives five seeds, one unit apart and centred on the hero.
    for (int offset = -blastWaves; offset <= blastWaves; ++offset) {
        bulletStagePreff.CreateAt(Position())->SetData(Hero().Position().x + static_cast<float>(offset));
    }
}

}  // namespace game

#include "drive/route/pilot.h"

#include "engine/input/input.h"
#include "foundation/loading/scene_loader.h"
#include "hero/character.h"
#include "interface/dialogue/portrait_dialogue.h"
#include "interface/results/level_end.h"
#include "world/platforms/walkable_platform.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

/// More than half of what the hero covers in a physics step, or he would swing to and fro for ever.
constexpr float kCloseEnough = 0.1f;
constexpr float kSameFloor = 0.4f;
constexpr int kStalledFrames = 20;
constexpr int kLongestTakeOff = 40;
/// Plans in a row that bring the hero no nearer, and the wait for a door or the like after each.
constexpr int kFruitlessPlans = 6;
constexpr float kWaitForAWay = 1;
constexpr float kJumpReach = 5;
/// On ice the hero drifts this far before he steers back, and lets the last of a slide die away by itself.
constexpr float kIceDrift = 0.12f;
constexpr float kDyingSlide = 0.2f;

void TapContinueKey(Driver& driver) {
    for (const bool down : {true, false}) {
        SystemOf<Input>().ReportKey(KeyCode::Space, down);
        driver.RunFrame();
    }
}

}  // namespace

Pilot::Pilot(Driver& driver, float seconds)
    : driver(driver), hands(driver.steering), framesLeft(CeilToInt(seconds * Time::kDefaultFrameRate)) {}

Character& Pilot::Hero() const {
    if (!Character::activeCharacter) throw Failure("there is no hero");
    return *Character::activeCharacter;
}

Vec2 Pilot::Feet() const {
    return Hero().Position();
}

void Pilot::Fail(std::string_view why) const {
    throw Failure("{}; the hero is at [{:.1f}, {:.1f}] with {} health", why, Feet().x, Feet().y, Hero().health);
}

void Pilot::Tick() {
    for (;;) {
        driver.RunFrame();
        if (UILevelEnd::isActive() || LoadingSceneManager::loadingInProgress) throw LevelEnded();
        if (Hero().isDead) Fail("the hero died");
        if (--framesLeft < 0) Fail(Hero().lockPlayer ? "the hero is still locked" : "the time ran out");
        if (!Hero().isStunned()) return;
        // A lock clears the on-screen buttons, so whatever is wanted afterwards must be pressed anew.
        hands.LetGo();
        if (tapsThroughConversations && UIPortretDialogs::isEnabled) TapContinueKey(driver);
    }
}

void Pilot::Pause(float seconds) {
    hands.LetGo();
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) Tick();
}

void Pilot::SteerTo(float x) {
    const float offset = x - Feet().x;
    hands.Steer(std::abs(offset) > kCloseEnough ? offset : 0);
}

void Pilot::Settle() {
    hands.LetGo();
    do {
        Tick();
    } while (!Hero().grounded());
}

/// Goes round breakables if it can, and through them otherwise.
Route Pilot::Plan(const Goal& goal) const {
    const Route around = RouteFinder(Survey(Hero(), {})).Find(Feet(), goal);
    if (around.arrives) return around;
    const Route through = RouteFinder(Survey(Hero(), {.withBreakables = false})).Find(Feet(), goal);
    return goal.DistanceFrom(through.end) < goal.DistanceFrom(around.end) - 1 || through.arrives ? through : around;
}

void Pilot::Travel(const Goal& goal) {
    float nearest = Goal::kAnyHeight;
    for (int fruitless = 0; fruitless < kFruitlessPlans;) {
        Settle();
        if (FightWhatIsClose()) continue;
        const Route route = Plan(goal);
        const bool wentByPlan = Follow(route);
        if (wentByPlan && route.arrives) {
            if (KeepFootingOnIce(route.end.x)) return Settle();
        }

        const float distance = goal.DistanceFrom(Feet());
        fruitless = distance < nearest - kCloseEnough ? 0 : fruitless + (route.arrives && !wentByPlan ? 0 : 1);
        nearest = std::min(nearest, distance);
        if (wentByPlan) Pause(kWaitForAWay);
    }
    Fail("there is no way on");
}

void Pilot::JumpTo(Vec2 point) {
    Settle();
    if (Survey(Hero(), {}).Footing(point, kSameFloor)) {
        return Travel({.x = point.x, .low = point.y - kSameFloor, .high = point.y + kSameFloor});
    }
    Travel({.x = point.x, .low = point.y - kJumpReach, .high = point.y});
    Fly({.from = Feet(), .aim = point.x});
}

bool Pilot::Follow(const Route& route) {
    for (const Hop& hop : route.hops) {
        if (!Perform(hop)) return false;
    }
    return WalkTo(route.end.x);
}

bool Pilot::Perform(const Hop& hop) {
    const float divisor = Hero().SpeedDivisor();
    if (hop.leap.jumps && !(WalkTo(hop.leap.from.x) && KeepFootingOnIce(hop.leap.from.x))) return false;
    if (!hop.leap.jumps && !WalkTo(hop.leap.from.x + std::copysign(1.0f, hop.leap.from.x - hop.leap.aim) / 2))
        return false;
    if (Hero().SpeedDivisor() != divisor || std::abs(Feet().y - hop.leap.from.y) > kSameFloor) return false;

    Fly(hop.leap);
    return std::abs(Feet().y - hop.landing.y) < kSameFloor && std::abs(Feet().x - hop.landing.x) < 1;
}

bool Pilot::WalkTo(float x) {
    const float direction = x - Feet().x;
    float nearest = std::abs(direction);
    int stalled = 0;
    while (std::abs(x - Feet().x) > kCloseEnough && (x - Feet().x) * direction > 0) {
        const Vec2 before = Feet();
        hands.Steer(direction);
        Tick();
        const bool wasCarriedOff = Distance(before, Feet()) > 1;
        if (wasCarriedOff || Hero().velocity().y < -Hero().speed / 2 || FightWhatIsClose()) return false;

        // Measured from his best so far, because a slide on ice makes him shudder against a wall.
        const float left = std::abs(x - Feet().x);
        stalled = left > nearest - kCloseEnough / 10 ? stalled + 1 : 0;
        if (stalled == 0) nearest = left;
        if (stalled < kStalledFrames) continue;
        if (!BreakWhatIsAhead(direction)) Fly({.from = Feet(), .aim = Feet().x + std::copysign(1.0f, direction)});
        return false;
    }
    return true;
}

/// A jump out of a slide can fail, and a slide can carry the hero over an edge, so he brakes until it is over.
bool Pilot::KeepFootingOnIce(float x) {
    while (Hero().sliceEnabled && Hero().sliceIce > 0) {
        const bool brakes = Hero().sliceIce > kDyingSlide && (Feet().x - x) * Hero().lastVector.x > kIceDrift;
        hands.Steer(brakes ? -Hero().lastVector.x : 0);
        Tick();
        if (Hero().velocity().y < -Hero().speed / 2) return false;
    }
    if (Hero().sliceEnabled) hands.Steer(0);
    return true;
}

void Pilot::Fly(const Leap& leap) {
    const auto aim = [&] { return leap.chased ? Survey::DeckOf(*leap.chased).Center().x : leap.aim; };
    const auto hasTakenOff = [&] {
        return leap.jumps ? Hero().velocity().y > Hero().jumpForce / 2 : !Hero().isGrounded;
    };

    for (int frame = 0; frame < kLongestTakeOff && !hasTakenOff(); ++frame) {
        // A jump is only pressed when it will be taken: a refused one bars the next for a moment.
        hands.Hold(KeyCodeID::Jump, leap.jumps && frame % 2 == 0 && (Hero().grounded() || Hero().phantomJump > 0));
        SteerTo(leap.jumps ? Feet().x : aim());
        Tick();
    }
    hands.Hold(KeyCodeID::Jump, false);
    while (!Hero().grounded()) {
        SteerTo(aim());
        Tick();
    }
    hands.Steer(0);
}

}  // namespace drive

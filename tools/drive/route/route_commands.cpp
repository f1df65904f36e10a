// Commands that play the hero by what they see of the level. docs/testing.md says how to write a route with them.

#include "drive/route/pilot.h"
#include "drive/target.h"

namespace drive {

using namespace engine;

namespace {

constexpr float kTravelSeconds = 180;
constexpr float kRideSeconds = 120;
constexpr float kFightSeconds = 90;
constexpr float kBossSeconds = 400;
constexpr float kFightRadius = 8;
constexpr float kSameFloor = 0.6f;
/// An object is reached from a floor at most this far below its origin.
constexpr float kObjectHeight = 2;

// The fallback stands in for a missing word only; a word that is there goes to NumberFrom,
// whatever it holds.
float NumberAt(Arguments arguments, std::size_t index, float fallback) {
    return index < arguments.size() ? NumberFrom(arguments[index]) : fallback;
}

/// `X`, `X Y` or the name of an object.
Goal GoalFrom(Arguments arguments) {
    // The first word decides the form: if it reads as a number it is X, otherwise it must name an
    // object that exists now. An object at height 5 gives floors from 3 to 5.6, a typed Y of 5
    // floors from 4.4 to 5.6, and X alone leaves the height open.
    if (!ParseNumber(arguments[0])) {
        const Ref<GameObject> object = FindObject(arguments[0]);
        if (!object) throw Failure("there is no object '{}'", arguments[0]);
        const Vec2 position = object->Position();
        return {.x = position.x, .low = position.y - kObjectHeight, .high = position.y + kSameFloor};
    }
    const float x = NumberFrom(arguments[0]);
    if (arguments.size() == 1) return {.x = x};
    const float y = NumberFrom(arguments[1]);
    return {.x = x, .low = y - kSameFloor, .high = y + kSameFloor};
}

// The pilot lives for one command and gets its time limit here. Only LevelEnded is swallowed, so
// other exceptions leave through here and reach the caller.
void Play(Driver& driver, float seconds, FunctionRef<void(Pilot&)> task) {
    try {
        Pilot pilot(driver, seconds);
        task(pilot);
    } catch (const Pilot::LevelEnded&) {
        // The exit ends a route that was headed for it, or past it.
    }
}

void RunTo(Driver& driver, Arguments arguments) {
    Play(driver, kTravelSeconds, [&](Pilot& pilot) { pilot.Travel(GoalFrom(arguments)); });
}

void JumpTo(Driver& driver, Arguments arguments) {
    const Vec2 point{NumberFrom(arguments[0]), NumberFrom(arguments[1])};
    Play(driver, kTravelSeconds, [&](Pilot& pilot) { pilot.JumpTo(point); });
}

void Ride(Driver& driver, Arguments arguments) {
    const auto goal = arguments.empty() ? std::nullopt : std::optional(GoalFrom(arguments));
    Play(driver, kRideSeconds, [&](Pilot& pilot) { pilot.Ride(goal); });
}

void Fight(Driver& driver, Arguments arguments) {
    const float radius = NumberAt(arguments, 0, kFightRadius);
    // The words go by position, so a time limit can be given only after a radius.
    Play(driver, NumberAt(arguments, 1, kFightSeconds), [&](Pilot& pilot) { pilot.Fight(radius); });
}

void FightBoss(Driver& driver, Arguments arguments) {
    const float downToPercent = NumberAt(arguments, 0, 0);
    Play(driver, kBossSeconds, [&](Pilot& pilot) { pilot.FightBoss(downToPercent); });
}

void Press(Driver& driver, Arguments arguments) {
    game::KeyCodeID control{};
    ReadValue(control, Node::Scalar(arguments[0]), nullptr);
    Hands hands(driver.steering);
    hands.Hold(control, true);
    // This frame runs before the wait, so the control is held for at least one frame even when no
    // seconds are given. The frame after LetGo runs with the control up, before the next command
    // begins.
    driver.RunFrame();
    driver.Wait(NumberAt(arguments, 1, 0));
    hands.LetGo();
    driver.RunFrame();
}

void Steer(Driver& driver, Arguments arguments) {
    const std::map<std::string, Steering> devices{
        {"keyboard", Steering::Keyboard}, {"pad", Steering::Pad}, {"touch", Steering::Touch}};
    if (!devices.contains(arguments[0])) throw Failure("'{}' is not keyboard, pad or touch", arguments[0]);
    // The choice stays in the driver for later commands; Press, for one, builds its hands from it.
    driver.steering = devices.at(arguments[0]);
}

// The handlers index their required words without looking at the count, so the first number of a
// row must not be less than what its handler reads.
const CommandSet commands{
    {"steer", "keyboard|pad|touch", 1, 1, Steer},
    {"run-to", "X [Y] | OBJECT", 1, 2, RunTo},
    {"jump-to", "X Y", 2, 2, JumpTo},
    {"ride", "[X [Y] | OBJECT]", 0, 2, Ride},
    {"fight", "[RADIUS [SECONDS]]", 0, 2, Fight},
    {"fight-boss", "[PERCENT]", 0, 1, FightBoss},
    {"press", "CONTROL [SECONDS]", 1, 2, Press},
};

}  // namespace
}  // namespace drive

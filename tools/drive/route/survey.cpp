/*
 * Turns the colliders around the hero into upright boxes and answers from them where he can stand
 * and how a leap ends. The constructor files still boxes in columns one unit wide and keeps moving
 * platforms in a list of their own, with a velocity. The queries go through Around, which gathers
 * the boxes near a point at a given second, and then test the hero's body or feet against them.
 * Around refills one shared buffer, so its result, and any floor found in it, must be used before
 * the next call, and one survey must not be queried from two threads at once.
 */
#include "drive/route/survey.h"

#include <algorithm>
#include <utility>

#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "hero/character.h"
#include "world/breakables/destructable.h"
#include "world/platforms/walkable_platform.h"
#include "world/water/kill_zone.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

// Reaches this far to each side, up and down, which makes 1600 columns.
constexpr Vec2 kSight{800, 200};
constexpr float kHalfWidth = 0.33f;
constexpr float kHeight = 1.68f;
/// A bump this low is rolled over.
constexpr float kClearance = 0.08f;
/// A flight passes this close to what hurts, and no closer.
constexpr float kWariness = 0.15f;
constexpr float kLongestFlight = 4;

/// By name, because they have no base in common.
constexpr std::string_view kHarmfulTypes[] = {"yronotmobof", "yronotmobof2", "Obstacle",  "onedamage",
                                              "damageroot",  "SmoothMoving", "ObjectDPT", "ChainWithSaw"};

bool IsHarmful(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const Component* component) {
        return std::ranges::count(kHarmfulTypes, component->Description().name) > 0;
    });
}

/// A platform's own `movement` lags for a moment as it turns round.
Vec2 VelocityOf(const WalkablePlatform& platform) {
    constexpr float kAtWaypoint = 0.15f;
    if (platform.movement == Vec2()) return {};
    // Aims at the first waypoint from the current one on that is not already reached, so a
    // platform at its turn gets its new direction at once. An offset of (3, 4) at speed 2 gives
    // (1.2, 1.6).
    for (std::size_t next = platform.ID; next < platform.waypoints.size(); ++next) {
        const Vec2 offset = platform.waypoints[next]->Position() - platform.Position();
        if (offset.Length() > kAtWaypoint) return offset.Normalized() * platform.speed;
    }
    return platform.movement;
}

}  // namespace

Survey::Survey(Character& hero, Options options)
    : airSpeed(hero.speed * Character::kAirControl / hero.SpeedDivisor()),
      jumpSpeed(hero.jumpForce),
      fallSpeedLimit(-hero.fallVelocityLimit),
      left(std::floor(hero.Position().x) - kSight.x),
      bottom(hero.Position().y),
      columns(static_cast<std::size_t>(2 * kSight.x)) {
    const Ref<Collider> body = hero.Get<CapsuleCollider>();
    for (const Ref<Collider>& collider :
         Physics::OverlapBoxAll(Rect::Around(hero.Position(), kSight * 2), kAllLayers)) {
        const GameObject& object = collider->Owner();
        if (object.GetInParents<Character>() || object.GetInParents<Enemy>()) continue;
        // This comes before the test for triggers, because a trigger can kill or hurt without
        // being a floor. One collider may be added several times, once for each kind that fits it.
        if (object.Get<Diechar>()) Add(*collider, Kind::Deadly);
        if (IsHarmful(object)) Add(*collider, Kind::Harmful);
        if (collider->IsTrigger() || object.tag == "Item" || !Physics::CanTouch(*body, *collider)) continue;
        if (!options.withBreakables && object.Get<Destructable>()) continue;

        const Kind kind = collider->IsOneWay() ? Kind::OneWay : Kind::Solid;
        const Ref<WalkablePlatform> platform = object.Get<WalkablePlatform>();
        if (!platform || !IsMoving(*platform)) {
            Add(*collider, kind);
        } else if (options.withMovingPlatforms) {
            AddMoving(*collider, kind, *platform);
        } else if (hero.Owner().Parent() == &object) {
            // He is riding this one, so without it he would have no floor to start from. It is
            // added without its platform and counts as plain ground.
            Add(*collider, kind);
        }
    }
}

bool Survey::IsMoving(const WalkablePlatform& platform) {
    // AddMoving relies on this: it reads the last waypoint and divides by the speed.
    return platform.waypoints.size() > 1 && platform.speed > 0 && !platform.stop;
}

Rect Survey::DeckOf(const WalkablePlatform& platform) {
    for (const Ref<Collider>& collider : platform.Owner().GetAll<Collider>()) {
        // The first collider that is no trigger stands for the deck; without one, the result is an
        // empty box at the platform's position.
        if (!collider->IsTrigger()) return collider->Bounds();
    }
    return Rect::Around(platform.Position(), {});
}

void Survey::Add(const Collider& collider, Kind kind) {
    const int lastColumn = static_cast<int>(columns.size()) - 1;
    const GameObject& owner = collider.Owner();
    const Affine pose = Affine::From(owner.Position(), owner.Angle());
    for (const Shape& shape : collider.Shapes(owner.Scale())) {
        // A tilted shape becomes the upright box around it, so it takes up more room here than in
        // the game.
        const Rect box = BoundsOf(shape, pose);
        bottom = std::min(bottom, box.min.y);
        // A box is filed one unit wider on both sides, so that looking in a single column finds
        // all that the body can touch from there. With `left` at -800, a box from 3.2 to 4.5 goes
        // into columns 802 to 805, which serve x from 2 up to 6.
        const int last = std::min(FloorToInt(box.max.x + 1 - left), lastColumn);
        for (int column = std::max(FloorToInt(box.min.x - 1 - left), 0); column <= last; ++column) {
            columns[column].push_back({.box = box, .kind = kind});
        }
    }
}

void Survey::AddMoving(const Collider& collider, Kind kind, WalkablePlatform& platform) {
    const float secondsToTurn = Distance(platform.Position(), platform.waypoints.back()->Position()) / platform.speed;
    moving.push_back({{collider.Bounds(), kind, platform}, VelocityOf(platform), secondsToTurn});
    bottom = std::min(bottom, collider.Bounds().min.y - 1);
}

Survey::Block Survey::MovingBlock::At(float seconds) const {
    // Runs forward until the turn and then back along the same line. With 3 seconds to the turn,
    // the shift at 4 seconds is that at 2.
    const Vec2 shift = velocity * std::min(seconds, 2 * secondsToTurn - seconds);
    return {{block.box.min + shift, block.box.max + shift}, block.kind, block.platform};
}

const Survey::Surroundings& Survey::Around(Vec2 feet, float reach, float seconds) const {
    const float low = feet.y - reach - kClearance, high = feet.y + reach + kHeight;
    // A point outside the surveyed width looks in the outermost column.
    const float column = Clamp(feet.x - left, 0.0f, static_cast<float>(columns.size() - 1));
    surroundings.blocks.clear();
    for (const Block& block : columns[static_cast<std::size_t>(column)]) {
        if (block.box.max.y >= low && block.box.min.y <= high) surroundings.blocks.push_back(block);
    }
    // Moving blocks are added without a test of distance, so with any in the survey the result is
    // never empty.
    for (const MovingBlock& block : moving) surroundings.blocks.push_back(block.At(seconds));
    return surroundings;
}

bool Survey::Surroundings::Touch(Vec2 feet, Kind kind) const {
    const float halfWidth = kind == Kind::Harmful ? kHalfWidth + kWariness : kHalfWidth;
    // For rock the body starts a little above the feet, or the floor he stands on would block him.
    // For the other kinds it starts a little below them, so that a floor that hurts or kills is
    // noticed.
    const float lowest = kind == Kind::Solid ? kClearance : -kClearance;
    const Rect body{{feet.x - halfWidth, feet.y + lowest}, {feet.x + halfWidth, feet.y + kHeight}};
    for (const Block& block : blocks) {
        if (block.kind == kind && block.box.Overlaps(body)) return true;
    }
    return false;
}

const Survey::Block* Survey::Surroundings::FloorBetween(float x, float high, float low, float margin) const {
    const Block* floor = nullptr;
    for (const Block& block : blocks) {
        if (block.kind != Kind::Solid && block.kind != Kind::OneWay) continue;
        const Rect& box = block.box;
        // Both limits count as inside. The margin lets the feet reach past the ends of a block: 0
        // asks for floor under his middle, half his width for floor under any part of him.
        if (x < box.min.x - margin || x > box.max.x + margin || box.max.y > high || box.max.y < low) continue;
        if (!floor || box.max.y > floor->box.max.y) floor = &block;
    }
    return floor;
}

std::optional<float> Survey::Footing(Vec2 feet, float reach) const {
    const Surroundings& near = Around(feet, reach);
    const Block* floor = near.FloorBetween(feet.x, feet.y + reach, feet.y - reach, 0);
    if (!floor) return std::nullopt;
    // The body is tested at the height of the floor found, not at the height asked for, as a step
    // up may put his head into the rock above.
    feet.y = floor->box.max.y;
    if (near.Touch(feet, Kind::Solid) || near.Touch(feet, Kind::Deadly)) return std::nullopt;
    return feet.y;
}

bool Survey::HasRoom(Vec2 feet, float margin) const {
    // Rock that stands on the floor is as good as more floor.
    return std::ranges::all_of(std::array{feet.x - margin, feet.x + margin}, [&](float x) {
        const Surroundings& near = Around({x, feet.y});
        return near.FloorBetween(x, feet.y + kClearance, feet.y - kClearance, 0) ||
               near.Touch({x, feet.y}, Kind::Solid);
    });
}

bool Survey::Fits(Vec2 feet) const {
    return !Around(feet).Touch(feet, Kind::Solid);
}

bool Survey::Hurts(Vec2 feet) const {
    return Around(feet).Touch(feet, Kind::Harmful);
}

float Survey::AimAt(const Leap& leap, float seconds) const {
    for (const MovingBlock& deck : moving) {
        // A chased deck is looked up anew at each step, so he steers for where its centre is by
        // then. A platform that is not among the moving ones leaves the fixed aim in force.
        if (leap.chased && deck.block.platform == leap.chased) return deck.At(seconds).box.Center().x;
    }
    return leap.aim;
}

std::optional<Landing> Survey::LandOn(Landing flight, const Block& floor, const Surroundings& near) {
    Vec2& feet = flight.feet;
    feet.y = floor.box.max.y;
    flight.platform = floor.platform;
    flight.room = std::min(feet.x - floor.box.min.x, floor.box.max.x - feet.x);
    // Caught by the edge of his foot, he would roll off.
    const bool holds = near.FloorBetween(feet.x, feet.y + kClearance, feet.y - kClearance, 0);
    return holds && !near.Touch(feet, Kind::Deadly) ? std::optional(std::move(flight)) : std::nullopt;
}

std::optional<Landing> Survey::Fly(const Leap& leap) const {
    constexpr float kStep = Time::kPhysicsStep;
    constexpr float kPull = Physics::kGravity.y * Character::kUsualGravity;
    if (!Fits(leap.from)) return std::nullopt;

    Landing flight{.feet = leap.from};
    Vec2& feet = flight.feet;
    float rise = leap.jumps ? jumpSpeed : 0;
    // A flight that lasts too long or falls below the lowest block has no landing.
    while (flight.seconds < kLongestFlight && feet.y > bottom) {
        flight.seconds += kStep;
        rise = std::max(rise + kPull * kStep, -fallSpeedLimit);
        const float x = MoveTowards(feet.x, AimAt(leap, flight.seconds), airSpeed * kStep);
        const float y = feet.y + rise * kStep;
        // The reach covers this step's rise or fall, so a fast drop cannot skip a thin floor.
        const Surroundings& near = Around(feet, std::abs(rise * kStep), flight.seconds);
        if (near.blocks.empty()) {
            feet = {x, y};
            continue;
        }

        // Sideways comes first, at the old height: a wall stops him there but he goes on rising or
        // falling along it.
        if (!near.Touch({x, feet.y}, Kind::Solid)) feet.x = x;
        // Floors count only on the way down, and one-way blocks are not solid, so he passes up
        // through them. The search begins a little above the feet and ends at the new height.
        if (const Block* floor = rise < 0 ? near.FloorBetween(feet.x, feet.y + kClearance, y, kHalfWidth) : nullptr) {
            return LandOn(std::move(flight), *floor, near);
        }
        if (!near.Touch({feet.x, y}, Kind::Solid)) {
            feet.y = y;
        } else if (rise > 0) {
            // His head has met the ceiling; he keeps his height for this step and falls from the
            // next.
            rise = 0;
        } else {
            return std::nullopt;  // Run down by a platform.
        }
        if (near.Touch(feet, Kind::Deadly)) return std::nullopt;
        flight.hurts = flight.hurts || near.Touch(feet, Kind::Harmful);
    }
    return std::nullopt;
}

}  // namespace drive

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core.h"

namespace game {
class Character;
class WalkablePlatform;
}  // namespace game

namespace drive {

/// One way through the air: with a jump or off a ledge, steering for one x or for a moving platform.
struct Leap {
    engine::Vec2 from;
    bool jumps = true;
    float aim = 0;
    engine::Ref<game::WalkablePlatform> chased;
};

struct Landing {
    engine::Vec2 feet;
    float seconds = 0;
    bool hurts = false;
    /// To the nearer end of the block that he comes down on.
    float room = 0;
    engine::Ref<game::WalkablePlatform> platform;
};

/// The level as the hero's body meets it at one moment, boiled down to upright boxes so that thousands of leaps
/// can be tried in it.
class Survey {
public:
    struct Options {
        /// Otherwise they are left out, but for the one under the hero, which is taken to stand still.
        bool withMovingPlatforms = false;
        bool withBreakables = true;
    };

    Survey(game::Character& hero, Options options);

    /// The height of the floor at most `reach` above or below this point, if the hero can stand on it there.
    std::optional<float> Footing(engine::Vec2 feet, float reach) const;
    /// The floor goes on for that far on both sides.
    bool HasRoom(engine::Vec2 feet, float margin) const;
    bool Fits(engine::Vec2 feet) const { return !Touching(feet, Kind::Solid); }
    bool Hurts(engine::Vec2 feet) const;
    /// Where a leap ends, as the hero runs and jumps now. Nothing if it ends in his death.
    std::optional<Landing> Fly(const Leap& leap) const;

    static bool IsMoving(const game::WalkablePlatform& platform);
    static engine::Rect DeckOf(const game::WalkablePlatform& platform);

private:
    enum class Kind { Solid, OneWay, Harmful, Deadly };

    struct Block {
        engine::Rect box;
        Kind kind;
        engine::Ref<game::WalkablePlatform> platform;
        engine::Vec2 velocity;
        /// Until it turns back.
        float secondsToTurn = 0;

        engine::Rect At(float seconds) const;
        float Top() const { return box.max.y; }
    };

    void Add(const engine::Collider& collider, Kind kind);
    void AddMoving(const engine::Collider& collider, Kind kind, game::WalkablePlatform& platform);
    /// The blocks that a hero at this x can touch, and whose tops lie between two heights.
    std::span<const Block> Near(float x, float lowestTop, float highestTop) const;
    const Block* Touching(engine::Vec2 feet, Kind kind, float seconds = 0) const;
    /// The highest block whose top the feet pass between two heights.
    const Block* FloorBetween(float x, float high, float low, float margin, float seconds = 0) const;
    float AimAt(const Leap& leap, float seconds) const;

    float airSpeed;
    float jumpSpeed;
    float fallSpeedLimit;
    float left;
    float bottom;
    /// Each from its lowest top up, so that a tall level is quick to search.
    std::vector<std::vector<Block>> columns;
    std::vector<Block> moving;
};

}  // namespace drive

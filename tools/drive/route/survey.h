#pragma once

#include <optional>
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
    bool Fits(engine::Vec2 feet) const;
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
    };

    struct MovingBlock {
        Block block;
        engine::Vec2 velocity;
        /// Until it turns back.
        float secondsToTurn = 0;

        Block At(float seconds) const;
    };

    /// The few blocks round the hero at one moment; in mid-air, mostly none.
    struct Surroundings {
        std::vector<Block> blocks;

        bool Touch(engine::Vec2 feet, Kind kind) const;
        /// The highest block whose top the feet pass between two heights.
        const Block* FloorBetween(float x, float high, float low, float margin) const;
    };

    void Add(const engine::Collider& collider, Kind kind);
    void AddMoving(const engine::Collider& collider, Kind kind, game::WalkablePlatform& platform);
    /// What the hero can touch within a stride to either side and `reach` up or down. Good until the next call.
    const Surroundings& Around(engine::Vec2 feet, float reach = 0, float seconds = 0) const;
    float AimAt(const Leap& leap, float seconds) const;
    /// The flight comes down on `floor` and ends there, unless he would roll off its edge or land in what kills.
    static std::optional<Landing> LandOn(Landing flight, const Block& floor, const Surroundings& near);

    float airSpeed;
    float jumpSpeed;
    float fallSpeedLimit;
    float left;
    float bottom;
    std::vector<std::vector<Block>> columns;
    std::vector<MovingBlock> moving;
    /// Reused, because a search asks millions of times.
    mutable Surroundings surroundings;
};

}  // namespace drive

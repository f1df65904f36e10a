#pragma once

#include <set>
#include <string_view>

#include "drive/route/hands.h"
#include "drive/route/route_finder.h"

namespace game {
class BossBrisel;
class BossSivi;
class BossVastok;
class Enemy;
}  // namespace game

namespace drive {

/// Plays the hero for the length of one command. It looks at the level, but changes it through the controls alone.
/// A task throws a `Failure` that says where the hero is when he dies, is stuck, or runs out of time.
class Pilot {
public:
    /// Thrown out of a task when the level has ended under it, which is no failure.
    struct LevelEnded {};

    Pilot(Driver& driver, float seconds);

    void Travel(const Goal& goal);
    /// Stands at the point, or jumps up through it if it is in the air.
    void JumpTo(engine::Vec2 point);
    /// Takes a moving platform to new ground, or as many as it takes to get to the goal.
    void Ride(const std::optional<Goal>& goal);
    /// Until no enemy that the hero can get at is left within the radius.
    void Fight(float radius);
    /// Walks into the boss room, and fights until the boss is gone or has less than this much of its health.
    void FightBoss(float downToPercent);

private:
    using Spots = std::set<RouteFinder::Spot>;
    using Platform = engine::Ref<game::WalkablePlatform>;

    // pilot.cpp
    game::Character& Hero() const;
    engine::Vec2 Feet() const;
    [[noreturn]] void Fail(std::string_view why) const;
    /// Runs a frame, and then as many more as the hero is locked or stunned for.
    void Tick();
    void Pause(float seconds);
    void SteerTo(float x);
    void Settle();
    Route Plan(const Goal& goal) const;
    // Each of these is false when things did not go by the plan, and a new one is needed.
    bool Follow(const Route& route);
    bool WalkTo(float x);
    bool Perform(const Hop& hop);
    bool KeepFootingOnIce(float x);
    void Fly(const Leap& leap);

    // pilot_fighting.cpp
    engine::Ref<game::Enemy> NearestEnemy(float radius, float height) const;
    bool FightWhatIsClose();
    /// False when there is no way to the enemy.
    bool Approach(const game::Enemy& enemy);
    void Duel(engine::Ref<game::Enemy> enemy);
    bool BreakWhatIsAhead(float direction);
    void Strike(float x);

    // pilot_bosses.cpp
    void Outwit(game::BossVastok& vastok);
    void Outwit(game::BossSivi& sivi);
    void ParryPike(engine::Ref<game::BossSivi> sivi);
    void Outwit(game::BossBrisel& brisel);
    // Each of these is true when it had something to do, and has run a frame or more.
    bool Dodge();
    bool FetchHealth();
    bool FightMinion();
    void Advance(float x);
    void Assail(engine::Vec2 target);
    void Fetch(engine::Vec2 pickup);
    void StepOffLedge(float x);
    void JumpAt(float x);

    // pilot_riding.cpp
    Platform Carrier() const;
    Platform GoToNearestPlatform(const std::vector<engine::Vec2>& reachable, const std::optional<Goal>& goal);
    void Board(const std::vector<engine::Vec2>& reachable, const std::optional<Goal>& goal);
    void WaitAtEndOfDeck(Platform carrier, float side);
    bool TryToBoard(Platform platform);
    bool TryToGetOff(const std::optional<Goal>& goal, Spots& deadEnds);
    bool LeadsTo(engine::Vec2 start, const Goal& goal, Spots& deadEnds) const;

    Driver& driver;
    Hands hands;
    int framesLeft;
    /// Enemies that are no longer fought: out of reach, or taking no harm.
    std::vector<engine::Ref<game::Enemy>> spared;
    bool isFighting = false;
    bool tapsThroughConversations = false;
};

}  // namespace drive

#pragma once

#include <string>

#include "enemies/enemy.h"
#include "world/level_test.h"

/// The yard, with the hero standing at the origin facing right, and his companion keeping out of fights.
class EnemyTest : public LevelTest {
protected:
    /// Where the origin of an enemy is when it stands on the yard's ground.
    static constexpr float kStanding = 0.77f;

    void SetUp() override { EnterYard(game::CharChoice::Char::ZORUN); }
    void EnterYard(game::CharChoice::Char who);

    static int HarmDone() { return Hero().maxHealth - Hero().health; }
    static void MakeHard();

    template <class T = game::Enemy>
    static engine::Ref<T> Spawn(const std::string& name, float x, float y = kStanding) {
        return engine::FindTemplate(name).CreateAt({x, y})->Get<T>();
    }

    /// An enemy that nothing wakes, settled on the ground.
    template <class T = game::Enemy>
    engine::Ref<T> SpawnAsleep(const std::string& name, float x) {
        const engine::Ref<T> enemy = Spawn<T>(name, x);
        RemoveSensor(*enemy);
        Wait(0.1f);
        return enemy;
    }

    /// A block of ground, one unit wide, standing on the yard's.
    static void BuildWall(float x, float height);
    /// A bare stand-in for a hero's shield, in front of him.
    static void RaiseShield();

    /// Runs frames until the condition holds, for at most that long.
    [[nodiscard]] bool Within(float seconds, engine::FunctionRef<bool()> condition);

private:
    static void RemoveSensor(game::Enemy& enemy);
};

#pragma once

#include <string>
#include <vector>

#include "enemies/enemy.h"

namespace game {

class Character;
struct DialogFrame;

/// What the bosses are built on: an enemy whose pose can be held for a time, with a toolkit for scene events.
///
/// A boss overrides `UpdateSpell`, which runs in every physics step of its life and makes its own pause tests.
class EnemyBoss : public Enemy {
public:
    struct EnemyToSpawn {
        std::string title = "Enemy";
        int count = 1;
        engine::TemplateOf<Enemy> enemy;
        EnemyAnimaStates anim = EnemyAnimaStates::Idle;
        float animTime = 0;
        /// Unless this is above zero, the summoned enemy stays.
        float lifeTime = -1;
        engine::Template effect;
    };

    /// One of the boss's looks: a child with its own animator, sprite and `ColorBlink`.
    struct EnemyStage {
        std::string title = "Stage";
        engine::Ref<engine::GameObject> stage;
        EnemyAnimaStates anim = EnemyAnimaStates::Idle;
        float animTime = 0;
        engine::Template effect;
    };

    /// A place to teleport to.
    struct EnemyPoint {
        std::string title = "Position";
        engine::Ref<engine::GameObject> position;
        EnemyAnimaStates anim = EnemyAnimaStates::Idle;
        float animTime = 0;
        engine::Template effect;
    };

    /// It acts on the hero.
    bool freedom = false;
    std::vector<EnemyToSpawn> spawnableEnemies;
    int curStage = 0;
    std::vector<EnemyStage> stages;
    int curPoint = 0;
    std::vector<EnemyPoint> points;
    /// A child that holds the landmarks of the fight. It is set down where the boss starts, and goes when the boss
    /// does.
    engine::Ref<engine::GameObject> landmarks;
    /// The state that is forced on the animator, and for how much longer.
    EnemyAnimaStates _anim = EnemyAnimaStates::Idle;
    float _animTime = 0;

    // The toolkit. A dead boss ignores it, and so is an index that its list does not have.

    /// Winds up, and then teleports.
    virtual void SetPoint(int ID);
    /// The first and the last point are half as likely as the others.
    virtual void SetRandomPoint();
    /// Winds up, and then changes its look.
    virtual void SetStage(int ID);
    virtual void SetFreedom(bool free);
    virtual void UpdateSpell() {}
    /// True when the boss has such a spell and casts it.
    virtual bool CastSpell(int ID);
    virtual void SpawnEnemy(int ID);
    void LateSetPoint();
    void LateSetStage();

    /// A stun does not stun a boss, but cancels what it was winding up.
    void TakeStun(float time, engine::Vec2 pos) override;
    void TakeStun(float time, engine::Vec2 pos, float force) override;

protected:
    /// For a pose that lasts until something ends it.
    static constexpr float kUntilReleased = 999;

    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    static Character& Hero();
    float DistanceToHero() const;
    float HealthPercent() const;
    /// While a pose is held, the countdowns of a hurt and a stun stand still.
    void HoldPose(EnemyAnimaStates pose, float seconds);
    void ReleasePose() { _animTime = 0; }
    bool IsPoseHeld() const { return _animTime > 0; }
    void PlayUnlessPlaying(const std::string& animation);
    /// Idle on the ground, and falling in the air.
    void PoseAtRest();
    /// Flies straight towards a point for one step, and answers how far away it was before.
    float FlyTowards(engine::Vec2 point, float unitsPerSecond);
    /// Says one of the lines in a speech bubble.
    static void SayOneOf(const std::vector<DialogFrame>& lines);

private:
    void ShowOnlyCurrentStage();

    /// A pose was held in an earlier step, and has yet to be let go.
    bool _setToAnim = false;
};

/// A random index into a list, but never the last of several: the way in which bosses draw.
template <class List>
int DrawAllButLast(const List& list) {
    return engine::Random::Range(0, static_cast<int>(list.size()) - 1);
}

}  // namespace game

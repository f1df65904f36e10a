#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace game {

class Character;
class Enemy;

/// Where the companion's speech bubbles hang, for each way that it can face.
class FollowerPoints : public engine::Component {
public:
    engine::Ref<engine::GameObject> dialogLeft;
    engine::Ref<engine::GameObject> dialogRight;
};

/// The mind of the flying companion. It rides on the hero, and steers a figure that is free in the scene:
/// hovering behind the hero, holding a glide, and darting at an enemy now and then.
class Follower : public engine::Component {
public:
    static inline engine::Ref<Follower> main;

    engine::Template followerPreff;
    /// The first is heard as an attack starts.
    std::vector<engine::Sound> audioClips;
    /// Where it hovers and where it holds a glide, on each side of the hero.
    engine::Ref<engine::GameObject> right;
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> fallingRight;
    engine::Ref<engine::GameObject> fallingLeft;
    float attackTime = 5;
    float attackRadius = 5;
    float speed = 2;
    /// How eagerly it keeps up while it hovers.
    float rotationSpeed = 4;
    /// Further than this from its place, it is seen to fly.
    float forcedAnimationDist = 0.6f;

    engine::Ref<Character> owner;
    /// The figure, and its sprite.
    engine::Ref<engine::GameObject> follower;
    engine::Ref<engine::Sprite> spRen;
    engine::Ref<Enemy> target;
    float attackDelay = 0;

    /// Zero when there is no companion.
    static engine::Vec2 dialogPoint();

private:
    /// The figure's animator "State".
    enum class Look { Resting = 0, Flying = 1, Striking = 4 };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    static bool isLogicStopped();
    void CreateFigure();
    void Show(Look look);
    void FaceUpright(engine::Vec2 point);
    void Glide();
    void Hover();
    engine::Ref<Enemy> NearestEnemy() const;
    engine::Routine NewAttack();
    void Aim();
    void EndAttack();

    engine::Ref<engine::Animator> anim;
    engine::Ref<FollowerPoints> followerPoints;
    engine::RoutineHandle newAttack;
};

class FollowerPibbo final : public Follower {};

/// On the hero: brings the companion along.
class FollowerManager : public engine::Component {
public:
    static inline engine::Ref<FollowerManager> followerManager;

    /// The first one is used.
    std::vector<engine::TemplateOf<Follower>> followers;

    /// Creates the companion unless there is one.
    static void CheckFollowers();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game

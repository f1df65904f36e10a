#pragma once

#include "engine/core.h"

// Each of these reports one step towards an achievement, and keeps no count of its own.

namespace game {

/// Reports one of the three great fights as won, at the level's difficulty, whenever an event calls `Achivon`.
class FearlessFighter : public engine::Component {
public:
    void Achivon() const;

private:
    virtual int Number() const = 0;
};

class FearlessFighter1 final : public FearlessFighter {
    int Number() const override { return 1; }
};

class FearlessFighter2 final : public FearlessFighter {
    int Number() const override { return 2; }
};

class FearlessFighter3 final : public FearlessFighter {
    int Number() const override { return 3; }
};

/// The lost sword. With its own trigger as `Collider` it is found only once.
class FinderSword : public engine::Component {
public:
    engine::Ref<engine::Collider> Collider;

    void Offcollider();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A drink, counted each time the hero's body enters.
class Drunker : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A secret place, counted for each collider of the hero's that enters.
class sectretzone : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A hidden keepsake, which the hero takes.
class findtainik : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

#pragma once

#include "engine/core.h"

namespace game {

class TargetedBullet;

/// A mark on the ground from which a flame rises after a while.
class AfterTimeSpawn : public engine::Component {
public:
    float time = 0;
    int damage = 0;
    /// The flame, an inactive child.
    engine::Ref<TargetedBullet> bullet;
    /// Optional: shown as the mark appears.
    engine::Template effect;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Release() const;
};

/// Sivi's field of flames: scatters marks along a strip of ground for as long as it lives.
class SiviFlamesSpawner : public engine::Component {
public:
    engine::TemplateOf<AfterTimeSpawn> flameBullet;
    float lifeTime = 1;
    /// Between two flames.
    float spawnTime = 0.5f;
    /// Half the width of the strip.
    float xOffset = 5;
    /// How far a flame keeps from the one before it, if the strip has room for that.
    float minOffset = 0;
    int damage = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Vec2 DrawFlamePoint() const;

    float spawnDelay = 0;
    engine::Vec2 lastPoint;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/picture.h"

namespace engine {
class Sprite;
}

namespace game {

/// The curse: a countdown over the hero's head, at the end of which a pool forms near him.
class SiviCorruptionBuff : public engine::Component {
public:
    engine::Ref<engine::Sprite> renNumber;
    engine::Ref<engine::Sprite> renShadow;
    float riseTime = 0;
    /// It only shows, and never fires.
    bool inited = false;
    engine::Template riseEffect;
    /// The picture of each whole second, from 0 up.
    std::vector<engine::Picture> numbers;

    void PushCorruption();
    void Validate() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

/// A pool. The hurting is done by the `ObjectDPT` beside it.
class SiviCorruptedWater : public engine::Component {
private:
    void OnStart() override;
};

/// Removes an enemy that rose from a pool once the boss is gone.
class BossSiviTrecker : public engine::Component {
private:
    void OnPhysicsStep() override;
};

}  // namespace game

#pragma once

#include "engine/core.h"

namespace game {

/// Remembers the two places where the hero can come back to life. A scene has one, made when it is first needed.
class DeathTrecker : public engine::Component {
public:
    static inline engine::Ref<DeathTrecker> deathTrecker;

    engine::Vec2 checkPoint;
    /// Where the hero last stood safely.
    engine::Vec2 lastPoint;

    /// The scene's store, which is created if it is missing.
    static DeathTrecker& Ensure();
    /// Records the last safe place, if the scene has a store.
    static void SetPosition(engine::Vec2 position);

    void SetCheckPoint(engine::Vec2 point);

private:
    void OnCreate() override;
};

/// A rectangle around its object in which a dead hero cannot be revived on the spot.
class KillNonRevive : public engine::Component {
public:
    float maxOffsetX = 0;
    float maxOffsetY = 0;

    /// True when the hero is outside every zone.
    static bool CheckZones();
    bool InTheArea(engine::Vec2 point) const;
};

}  // namespace game

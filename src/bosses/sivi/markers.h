#pragma once

#include "engine/core.h"

// What a designer sets out in the room of Sivi's shadow.

namespace game {

/// A place where a pool may form.
class CorruptionPoint : public engine::Component {};

/// A place that she flees to.
class SiviEscapePoint : public engine::Component {};

/// The square around its object within which she dashes at the hero.
class SiviRoom : public engine::Component {
public:
    static inline engine::Ref<SiviRoom> siviRoom;

    /// Half its side.
    float maxOffset = 10;

    static bool IsInArea(engine::Vec2 point);

private:
    void OnCreate() override { siviRoom = this; }
};

}  // namespace game

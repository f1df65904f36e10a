#pragma once

#include "engine/core.h"

namespace game {

/// Counts the flying swords that hit the hero, and rewards one who has dodged them all.
class SiviSwordsCounter : public engine::Component {
public:
    static inline int hits = 0;

    /// Activated a moment after the check. It has to unlock the hero.
    engine::Ref<engine::GameObject> cutscene;

    /// Locks the hero, and passes the verdict.
    void CheckConditions();
    void InvokeCutscene();

private:
    void OnEnable() override { hits = 0; }
};

/// Lets an event ask the scene's counter for its verdict.
class checkswords : public engine::Component {
public:
    void check();
};

}  // namespace game

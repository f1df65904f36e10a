#pragma once

#include "engine/core.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class StandartCharChoice;
class UISurvivalCharacter;

/// The choice of a survival hero, in which those who have not been won yet are shadows behind a lock.
class UISurvivalManager : public engine::Component {
public:
    static inline engine::Ref<UISurvivalManager> survivalManager;

    engine::Ref<UISurvivalCharacter> survivalCharacter;
    /// The menu's record of the choice.
    engine::Ref<StandartCharChoice> tovinSystem;

    engine::Ref<engine::Sprite> siviIdle;
    engine::Ref<engine::Image> siviButton;
    engine::Ref<engine::GameObject> siviLocker;
    // These are named for their preference, and so are Dovan's: see `Survival::UnlockKey`.
    engine::Ref<engine::Sprite> zorunIdle;
    engine::Ref<engine::Image> zorunButton;
    engine::Ref<engine::GameObject> zorunLocker;

    /// Opens that hero's screen, unless he is locked.
    void SelectCharacterID(int ID);

private:
    void OnCreate() override;
};

}  // namespace game

// Two small components that only content names.

#include "survival/survival.h"

namespace game {
using namespace engine;

/// A button that skips the hero screen, and starts a hard run.
class SurvivalBTN : public Component {
public:
    CharChoice::Char currentCharacter = CharChoice::Char::ZORUN;

    void BeginSurvival() { Survival::BeginSurvival(currentCharacter, CharChoice::Difficult::HARD, SurvivalBuff::None); }
};

DESCRIBE(SurvivalBTN, FIELDS(currentCharacter), METHODS(BeginSurvival));

/// The camera that the survival scene has until its hero brings his own.
class SurvivalTempCamera : public Component {
public:
    static inline Ref<SurvivalTempCamera> tempCamera;

    static void DestroyCamera() {
        if (tempCamera) tempCamera->Owner().Destroy();
    }

private:
    void OnCreate() override { tempCamera = this; }
};

DESCRIBE(SurvivalTempCamera, METHODS(DestroyCamera), STATICS(tempCamera));

}  // namespace game

#pragma once

#include "engine/core.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// Shows the coins carried in this level beside those in the bank.
class UICoinsCollector : public engine::Component {
public:
    static inline engine::Ref<UICoinsCollector> collector;

    engine::Ref<engine::Text> count;
    engine::Ref<engine::Text> ownCoins;  ///< The banked ones.
    engine::Ref<engine::Animator> anim;

    int lastCount = 0;

    static void UpdateCounter(int value);

private:
    void OnCreate() override { collector = this; }
    void OnPhysicsStep() override;
};

}  // namespace game

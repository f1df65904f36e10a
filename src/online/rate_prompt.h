#pragma once

#include <functional>

#include "engine/core.h"

namespace game {

/// Asks the player to rate the game, and lets its caller go on when it closes.
class UIPleaseRate : public engine::Component {
public:
    using ReturnCycle = std::function<void()>;

    static inline engine::Ref<UIPleaseRate> pleaseRate;

    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> rateWithText;

    /// Goes on at once for a player who has rated. Otherwise neither form calls back in a scene without a prompt.
    static void Show(ReturnCycle returnCycle);
    static void ShowWithText(ReturnCycle returnCycle);
    void Close();

private:
    void OnCreate() override { pleaseRate = this; }

    ReturnCycle returnCycle;
};

}  // namespace game

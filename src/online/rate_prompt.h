#pragma once

#include <functional>

#include "engine/core.h"
#include "platform/services/store_review.h"

namespace engine {
class Animator;
}

namespace game {

/// Asks the player to rate the game, for a cupcake, and lets its caller go on when it closes.
class UIPleaseRate : public engine::Component {
public:
    using ReturnCycle = std::function<void()>;

    static inline engine::Ref<UIPleaseRate> pleaseRate;

    engine::Ref<engine::GameObject> clickBlock;
    engine::Ref<engine::GameObject> background;
    /// On the plain prompt's panel.
    engine::Ref<engine::Animator> animPanel;
    engine::Ref<engine::GameObject> rateWithText;

    /// The plain prompt. Goes on at once for a player who has rated, and in a scene without a prompt.
    static void Show(ReturnCycle returnCycle);
    /// The same with nothing to go on to, and on a phone only.
    static void Show();
    /// The longer form, which is shown to those who have rated too.
    static void ShowWithText(ReturnCycle returnCycle);

    void RateGame();
    void Close();

private:
    void OnCreate() override { pleaseRate = this; }

    void Open(bool withText, ReturnCycle continuation);
    void OnRated();

    ReturnCycle returnCycle;
};

/// Starts the store's own review flow.
class InAppRate : public engine::Component {
public:
    static inline engine::Ref<InAppRate> inAppRate;

    static void RatePlease();
    void LetsRate();

private:
    void OnStart() override;

    void Launch(platform::ReviewError error, const platform::ReviewInfo& playReviewInfo);
};

}  // namespace game

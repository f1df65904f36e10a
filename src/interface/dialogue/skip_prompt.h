#pragma once

#include <functional>

#include "engine/core.h"

namespace game {

/// The prompt with which the player cuts a scripted moment short. The static calls do nothing in a scene without one.
class UISkip : public engine::Component {
public:
    using ReturnSkip = std::function<void()>;

    static inline engine::Ref<UISkip> skip;

    engine::Ref<engine::GameObject> skipPanel;

    /// A skip dips the screen to black.
    bool showShadows = false;

    /// Offers a skip that runs `returnSkip`. Ignored while another is on offer.
    static void SkipWith(ReturnSkip returnSkip, bool showShadows);
    /// Withdraws the offer, even one that has just been taken.
    static void Break();

    /// The prompt is shown.
    bool isInited() const { return skipPanel->IsActiveSelf(); }
    /// For the prompt's button, which only a phone heeds.
    void Skip();
    /// For the keys and the pad.
    void SkipSpace();
    void SkipAfterTime();

private:
    void OnCreate() override;

    ReturnSkip returnSkip;
    /// Kept apart from `showShadows`, which a new offer may change while the screen is still black.
    bool isScreenBlack = false;
};

}  // namespace game

#pragma once

#include <functional>

#include "engine/core.h"

namespace game {

/// The prompt with which the player cuts a scripted moment short. The static calls do nothing in a scene without one.
class UISkip : public engine::Component {
public:
    using ReturnSkip = std::function<void()>;

    static inline engine::Ref<UISkip> skip;

    /// The prompt is shown.
    bool isInited = false;
    /// A skip dips the screen to black.
    bool showShadows = false;

    /// Offers a skip that runs `returnSkip`. Ignored while another is on offer.
    static void SkipWith(ReturnSkip returnSkip, bool showShadows);
    /// Withdraws the offer.
    static void Break();
    void SkipAfterTime();

private:
    void OnCreate() override { skip = this; }

    ReturnSkip returnSkip;
};

}  // namespace game

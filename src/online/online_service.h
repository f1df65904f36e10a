#pragma once

#include <functional>

#include "engine/core/component.h"

namespace game {

/// The online service, kept across scenes.
class GooglePlayManager : public engine::Component {
public:
    using ReturnResult = std::function<void(bool)>;

    static inline engine::Ref<GooglePlayManager> manager;

    /// The sign-in, while it runs.
    engine::RoutineHandle reConnectionGoogle;

    static bool isGoogleEnabled() { return false; }
    /// Answers once, with whether the player is signed in.
    engine::Routine CheckInternetConnection(ReturnResult returnResult);

    static void ShowBanner() {}
    static void HideBanner() {}
    /// The banner has loaded, or failed to.
    static bool isBannerAdLoaded() { return static_cast<bool>(manager); }

    static void SaveGame() {}

private:
    void OnCreate() override { manager = this; }
};

}  // namespace game

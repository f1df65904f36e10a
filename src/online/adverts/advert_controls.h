#pragma once

#include "engine/core.h"

namespace engine {
class Text;
}

namespace game {

/// Locks a level's screen while a video loads.
class UIAdLock : public engine::Component {
public:
    static inline engine::Ref<UIAdLock> adLock;

    engine::Ref<engine::GameObject> blackmask;
    engine::Ref<engine::Text> title;

    /// A lock that nobody lifts goes by itself after a while.
    static void SetLock(bool isLocked);

private:
    void OnCreate() override;
    void OnFrame() override;

    float timer = 0;
    int lang = 0;
};

/// The death panel's offer to revive for a video, good for one try each time it shows.
class UIWatchVideo : public engine::Component {
public:
    bool canShowAd = false;

    void WatchVideo();

private:
    void OnEnable() override { canShowAd = true; }
};

/// Where a scene once offered energy for a video. The offer is withdrawn, so its object removes itself.
class UIAds : public engine::Component {
public:
    static inline bool isAdBlocking = false;

    static bool isEnabled() { return false; }

private:
    void OnStart() override;
};

}  // namespace game

#pragma once

#include <memory>
#include <string>

#include "platform/services/provider.h"

namespace platform {

using AdvertFailure = std::function<void(const std::string& message)>;

/// A video that can be shown once. Dropping it ends its loading, but not a showing that has begun.
class RewardedVideo {
public:
    /// A showing is `opening`, then `earnedReward` if it was watched to its end, then `closed`.
    struct Events {
        AdvertFailure failedToLoad;
        std::function<void()> opening;
        std::function<void()> earnedReward;
        std::function<void()> closed;
    };

    virtual ~RewardedVideo() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// A rectangle of 300 by 250 at the top of the screen.
class Banner {
public:
    struct Events {
        AdvertFailure failedToLoad;
        std::function<void()> loaded;
    };

    virtual ~Banner() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Where adverts come from. Every event comes on a later frame than the call that caused it.
class Adverts : public Provider<Adverts> {
public:
    virtual std::shared_ptr<RewardedVideo> MakeRewardedVideo(const std::string& unit, RewardedVideo::Events events) = 0;
    virtual std::shared_ptr<Banner> MakeBanner(const std::string& unit, Banner::Events events) = 0;
    /// The screen and the keys belong to the video meanwhile.
    virtual bool IsShowingVideo() const = 0;
};

}  // namespace platform

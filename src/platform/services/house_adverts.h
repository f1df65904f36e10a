#pragma once

#include "engine/core/ref.h"
#include "platform/services/adverts.h"

namespace platform {

class ServiceCard;

/// Adverts for the game itself, made of its own art. A unit is the name of a template with a `ServiceCard`.
class HouseAdverts : public Adverts {
public:
    std::shared_ptr<RewardedVideo> MakeRewardedVideo(const std::string& unit, RewardedVideo::Events events) override;
    std::shared_ptr<Banner> MakeBanner(const std::string& unit, Banner::Events events) override;
    bool IsShowingVideo() const override { return static_cast<bool>(playing); }

private:
    engine::Ref<ServiceCard> playing;
};

}  // namespace platform

#pragma once

#include <filesystem>

#include "engine/core/ref.h"
#include "platform/services/store_review.h"

namespace platform {

class ServiceCard;

/// Asks for one to five stars, and keeps the answer in a file on this machine.
class LocalStoreReview : public StoreReview {
public:
    explicit LocalStoreReview(std::filesystem::path file) : file(std::move(file)) {}

    void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> answer) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> answer) override;

private:
    std::filesystem::path file;
    engine::Ref<ServiceCard> card;
};

}  // namespace platform

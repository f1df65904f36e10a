#pragma once

#include <string>

#include "platform/services/provider.h"

namespace platform {

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

/// The store's leave to ask for one review.
struct ReviewInfo {
    std::string token;
};

/// A review without leaving the game. The game is not told what the player answered, or whether.
class StoreReview : public Provider<StoreReview> {
public:
    virtual void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> answer) = 0;
    /// Answers once the store's window has closed.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> answer) = 0;
};

}  // namespace platform

/*
 * Runs a review in two steps: the request hands out a token that names a card, and the launch
 * opens that card and writes the stars to a file. Both report an error while a card is up.
 */
#include "platform/services/local_store_review.h"

#include "engine/core.h"
#include "platform/files.h"
#include "platform/services/service_card.h"

namespace platform {
namespace {

constexpr char kReviewCard[] = "review_card";

}  // namespace

DESCRIBE_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

void LocalStoreReview::RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> answer) {
    Answers::Post(answer, card ? ReviewError::ErrorRequestingFlow : ReviewError::NoError, ReviewInfo{kReviewCard});
}

void LocalStoreReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> answer) {
    if (card || !ServiceCard::Exists(info.token)) return Answers::Post(answer, ReviewError::ErrorLaunchingFlow);
    card = ServiceCard::Open(info.token);
    card->onFinished = [this, answer](int stars) {
        // Dismissing the card counts as success and leaves the file alone. Otherwise 4 stars store
        // "4 of 5 stars", and a failed write becomes an error.
        const bool isKept =
            stars == ServiceCard::kDismissed || Files::Write(file, fmt::format("{} of 5 stars\n", stars));
        answer(isKept ? ReviewError::NoError : ReviewError::ErrorLaunchingFlow);
    };
}

}  // namespace platform

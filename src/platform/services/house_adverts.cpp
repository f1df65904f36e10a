/*
 * Shows `ServiceCard` templates as adverts. Loading only checks, through `Answers`, that the unit
 * has a card; `Show` opens it. All videos share the one `playing` slot of `HouseAdverts`, while
 * each banner holds its own card.
 */
#include "platform/services/house_adverts.h"

#include "engine/core.h"
#include "platform/services/service_card.h"

namespace platform {

using namespace engine;

namespace {

/// Tells an advert on the next frame whether its unit has a card, unless it has been dropped by then.
template <class Advert>
void LookUpLater(std::weak_ptr<Advert> advert) {
    // Holds only a weak pointer, so a queued look-up does not keep a dropped advert alive.
    Answers::Post([advert] {
        const std::shared_ptr<Advert> alive = advert.lock();
        if (!alive) return;
        if (ServiceCard::Exists(alive->unit)) return alive->OnLoaded();
        if (alive->events.failedToLoad) alive->events.failedToLoad(fmt::format("no advert '{}'", alive->unit));
    });
}

struct HouseVideo : RewardedVideo, std::enable_shared_from_this<HouseVideo> {
    HouseVideo(std::string unit, Events events, Ref<ServiceCard>& playing)
        : unit(std::move(unit)), events(std::move(events)), playing(playing) {}

    void Load() override { LookUpLater(weak_from_this()); }
    void OnLoaded() { isLoaded = true; }
    bool IsLoaded() const override { return isLoaded; }

    void Show() override {
        // Clears the flag as it tests it, so each load pays for one showing and a second `Show`
        // does nothing.
        if (!std::exchange(isLoaded, false)) return;
        // Another video is on. This one is used up and reports only `closed`, with neither opening
        // nor reward.
        if (playing) return Answers::Post(events.closed);
        playing = ServiceCard::Open(unit);
        Answers::Post(events.opening);
        // Copies the events instead of capturing `this`, because the caller may drop the video
        // while its card is still up.
        playing->onFinished = [events = events](int outcome) {
            if (outcome == ServiceCard::kPlayedThrough && events.earnedReward) events.earnedReward();
            if (events.closed) events.closed();
        };
    }

    std::string unit;
    Events events;
    // Refers to the slot in `HouseAdverts`, which must therefore outlive any call to `Show`.
    Ref<ServiceCard>& playing;
    bool isLoaded = false;
};

struct HouseBanner : Banner, std::enable_shared_from_this<HouseBanner> {
    HouseBanner(std::string unit, Events events) : unit(std::move(unit)), events(std::move(events)) {}

    void Load() override { LookUpLater(weak_from_this()); }

    void OnLoaded() const {
        if (events.loaded) events.loaded();
    }

    void Show() override {
        if (!card) card = ServiceCard::Open(unit);
    }

    void Hide() override {
        // Empties `card` before dismissing, so the next `Show` opens a new one.
        if (card) std::exchange(card, nullptr)->Dismiss();
    }

    std::string unit;
    Events events;
    Ref<ServiceCard> card;
};

}  // namespace

std::shared_ptr<RewardedVideo> HouseAdverts::MakeRewardedVideo(const std::string& unit, RewardedVideo::Events events) {
    return std::make_shared<HouseVideo>(unit, std::move(events), playing);
}

std::shared_ptr<Banner> HouseAdverts::MakeBanner(const std::string& unit, Banner::Events events) {
    return std::make_shared<HouseBanner>(unit, std::move(events));
}

}  // namespace platform

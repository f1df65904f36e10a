/*
 * Follows rewarded videos and the banner from the request to their effect on the game: the hero's
 * revival, the pause around a video, and the answer given to the caller. Phones show adverts,
 * while a desktop answers false straight away. The answers are gathered in order in one list, so a
 * test can check their values and how many came.
 */
#include "hero/character.h"
#include "online/online_service.h"
#include "online_test.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A provider whose videos never finish loading.
class StalledAdverts : public platform::Adverts {
public:
    struct Video : platform::RewardedVideo {
        void Load() override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };

    // The events are ignored, so neither success nor failure is ever reported, and only a
    // displaced request or a time limit can end the wait.
    std::shared_ptr<platform::RewardedVideo> MakeRewardedVideo(const std::string&, Video::Events) override {
        return std::make_shared<Video>();
    }
    std::shared_ptr<platform::Banner> MakeBanner(const std::string&, platform::Banner::Events) override { return {}; }
    bool IsShowingVideo() const override { return false; }
};

class AdvertsTest : public OnlineTest {
protected:
    // One request may add more than one answer. The callback writes to this fixture, so it must
    // not run after the test has ended.
    void AskForVideo() {
        GooglePlayManager::ShowRewardedAd([this](bool earned) { answers.push_back(earned); });
    }

    // Dies near x 12, far from where the hero would return, so the later position tells a revival
    // on the spot from a return to the checkpoint.
    void DieAwayFromTheCheckpoint() {
        EnterYardOnPhone();
        Run("run-to 12\n wait 1");
        Character::activeCharacter->CutHealth(100, false);
        Run("until UIDeathMessege.isTriggered == true 3\n wait 0.7");
    }

    std::vector<bool> answers;
};

TEST_F(AdvertsTest, AVideoRevivesTheHeroWhereHeFell) {
    DieAwayFromTheCheckpoint();
    // The hero is still dead at 5.7 seconds and must be alive at most one second later. An x above
    // 9 proves that he rose where he fell.
    Run(R"(touch tap WatchVideo
           wait 5.7
           expect Character.isDead == true
           until Character.isDead == false 1
           wait 2
           expect Character.x > 9
           expect ServiceCard.count == 0
           expect UIPauseManager.isPaused == false)");
}

TEST_F(AdvertsTest, AVideoClosedEarlyRevivesNobodyAndIsNotOfferedAgain) {
    DieAwayFromTheCheckpoint();
    // Escape closes the video after 3 seconds, before the reward. The second tap must open no
    // card, and the hero then comes back by himself at the checkpoint, below x 3.
    Run(R"(touch tap WatchVideo
           wait 3
           key tap Escape
           wait 0.2
           expect UIPauseManager.isPaused == false
           expect Character.isDead == true
           touch tap WatchVideo
           wait 0.2
           expect ServiceCard.count == 0
           until Character.isDead == false 7
           expect Character.x < 3)");
}

TEST_F(AdvertsTest, AWatchedVideoAnswersTrueAndThenFalse) {
    OpenMenuOnPhone();
    AskForVideo();
    Run("wait 7");
    // The callback runs twice for a single video, so a caller has to act on the true and put up
    // with a false after it.
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(AdvertsTest, ADesktopShowsNoneAndHidesWhatNeedsOne) {
    OpenMenu();
    SignIn();
    AskForVideo();
    // No frame runs between the request and this check: the answer comes within the call.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(IsShown("DailyGift"));
}

TEST_F(AdvertsTest, AStalledLoadPausesTheLevelUntilItIsDisplacedOrTimesOut) {
    EnterYardOnPhone();
    // Added before the request so that the load goes to the stalled provider.
    engine::World::Current().Add<StalledAdverts>();
    Run("call GooglePlayManager.RequestRewardedAd");
    AskForVideo();
    Run("wait 1\n expect UIPauseManager.isPaused == true");
    // Asking again while the first request waits lifts the pause, and the two requests bring one
    // false between them.
    AskForVideo();
    Run("expect UIPauseManager.isPaused == false");
    EXPECT_THAT(answers, ElementsAre(false));

    AskForVideo();
    // The time limit falls between 59 and 61 seconds, and running out also answers false.
    Run("wait 59\n expect UIPauseManager.isPaused == true\n wait 2\n expect UIPauseManager.isPaused == false");
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(AdvertsTest, WhatFailedToLoadHoldsNothingUpAndIsLoadedAgain) {
    WriteDataFile("settings.yaml", "adverts: {rewardedUnit: nothing, bannerUnit: nothing}");
    OpenMenuOnPhone();
    AskForVideo();
    Run("wait 1\n scene yard\n scene main_menu\n expect GooglePlayManager.isBannerFailed == true");
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(Logged("Banner Show timer ends"));
}

TEST_F(AdvertsTest, TheBannerShowsWhileASceneLoadsAndAtNoOtherTime) {
    OpenMenuOnPhone();
    // Asking for the banner does not show it by itself; it waits for a loading scene.
    Run("call GooglePlayManager.ShowBanner\n wait 0.2");
    EXPECT_FALSE(IsShown("BakeryBanner"));
    Run("call LoadingSceneManager.LoadScene 31\n wait 1");
    EXPECT_TRUE(IsShown("BakeryBanner"));
    Run("until LoadingSceneManager.loadingInProgress == false 3\n wait 0.1");
    EXPECT_FALSE(IsShown("BakeryBanner"));
}

}  // namespace
}  // namespace game

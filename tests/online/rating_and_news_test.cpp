/*
 * Checks the rating prompt, the news panel and the opening of listed links. The rating tests pass
 * the prompt a callback that raises `wentOn`, so the count tells whether the game was let go on,
 * and no more than once per prompt. The news tests start from the main menu.
 */
#include "online/news_and_links.h"
#include "online/rate_prompt.h"
#include "online_test.h"

namespace game {
namespace {

class RatingTest : public OnlineTest {
protected:
    void Ask() {
        UIPleaseRate::Show([this] { ++wentOn; });
        Run("wait 0.5");
    }

    void GiveFourStars() { Run("touch tap RateNow\n wait 0.5\n touch tap Stars4\n wait 0.5"); }

    int wentOn = 0;
};

TEST_F(RatingTest, ARatingPaysOneCupcakeAndIsNotAskedForAgain) {
    EnterYardOnPhone();
    Ask();
    // Closing the review without stars neither pays nor goes on; the prompt stays up, so RateNow
    // can be tapped again.
    Run("touch tap RateNow\n wait 0.5\n touch tap CloseReview\n wait 0.2");
    EXPECT_EQ(wentOn, 0);
    GiveFourStars();
    EXPECT_EQ(wentOn, 1);
    Run("expect pref:IsRated == 1\n expect pref:Item_SiviCupcake == 1\n expect pref:helprazrab_Hel_001 == 1");
    EXPECT_EQ(platform::Files::Read(options.dataFolder / "review.txt"), "4 of 5 stars\n");

    // With IsRated stored, the callback runs without a prompt.
    Ask();
    EXPECT_EQ(wentOn, 2);
    EXPECT_FALSE(IsShown("RateNow"));
}

TEST_F(RatingTest, DecliningOrGivingUpAtTheGateGoesOnUnpaid) {
    EnterYardOnPhone();
    UIPleaseRate::ShowWithText([this] { ++wentOn; });
    Run("wait 0.5\n key tap Return\n key tap Return\n wait 0.5");
    EXPECT_EQ(wentOn, 1);

    // From here the services cannot be reached, so four stars lead to the connection question
    // instead of a payment.
    UseFlakyServices().reachable = false;
    Ask();
    GiveFourStars();
    Run("touch tap CancelConnection");
    EXPECT_EQ(wentOn, 2);
    EXPECT_FALSE(platform::Preferences::Has("IsRated") || platform::Preferences::Has("Item_SiviCupcake"));
}

TEST_F(RatingTest, ADesktopHasNoPromptAndGoesStraightOn) {
    EnterYard();
    Ask();
    // No frame runs before the check, so the callback has to be called before ShowWithText
    // returns.
    UIPleaseRate::ShowWithText([this] { ++wentOn; });
    EXPECT_EQ(wentOn, 2);
}

using NewsTest = OnlineTest;

TEST_F(NewsTest, TheNewsIsInNobodysWayAndStaysAwayOnceRead) {
    OpenMenu();
    EXPECT_EQ(Get("NewsVersion:Text.text"), fmt::format("Version {}", platform::Device::AppVersion()));
    // The keys must reach the menu even while the unread news is showing.
    Run("key tap Return\n key tap Return");
    EXPECT_TRUE(IsShown("HeroPanel"));
    Run("key tap Escape\n wait 0.5\n click ReadNews");
    Restart();
    OpenMenu();
    EXPECT_FALSE(IsShown("NewsPanel"));
}

TEST_F(NewsTest, OnlyWebAddressesOfTheListAreOpened) {
    OpenMenu();
    const auto links = engine::GameObject::Create("Links")->Add<BrowseLinks>();
    links->URLList = {"https://example.org/", "file:///etc/passwd"};
    // Indexes -1 and 2 lie outside the list of two and index 1 is a file address, which leaves
    // index 0 alone to be opened.
    for (int index = -1; index <= 2; ++index) links->OpenURL(index);
    EXPECT_THAT(platform::Device::OpenedLinks(), testing::ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace game

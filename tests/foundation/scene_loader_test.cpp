/*
 * Checks the way from one scene to another through the loading screen. A request marks loading as
 * in progress at once, the loading scene takes over, and the flag falls when the target is open,
 * which is what the tests wait for. They also cover a sign-in that never ends, an unknown scene
 * index, the frame rate and the tips shown meanwhile.
 */
#include "foundation/loading/scene_loader.h"

#include "foundation/foundation_test.h"
#include "foundation/loading/loading_screen.h"
#include "online/online_service.h"

namespace game {
namespace {

using namespace engine;

constexpr int kMeadow = 900;

class SceneLoaderTest : public FoundationTest {
protected:
    // Hides the base method and adds a target scene once the game is running. Doubled braces are
    // literal in the format string, so the result reads {index: 900, objects: {Stone: {}}}.
    void OpenMenu() {
        FoundationTest::OpenMenu();
        Library::Current().Add("scenes", "meadow", fmt::format("{{index: {}, objects: {{Stone: {{}}}}}}", kMeadow));
    }

    // Relies on the flag being raised by the request itself, as otherwise the wait would end
    // before the load began.
    void AwaitEnd(float seconds = 10) {
        Run(fmt::format("until LoadingSceneManager.loadingInProgress == false {}", seconds));
    }
};

// Stands in for a sign-in that never finishes.
Routine Forever() {
    while (true) co_await Seconds(1);
}

TEST_F(SceneLoaderTest, TheBootSceneOpensTheMenuAfterASecond) {
    // The two checks at 0.9 and 1.1 seconds enclose the switch at about one second.
    Run("wait 0.9\n expect scene == boot\n wait 0.2\n expect scene == main_menu");
}

TEST_F(SceneLoaderTest, ALoadShowsItsScreenFillsTheBarAndLeavesOnlyTheTarget) {
    OpenMenu();
    LoadingSceneManager::LoadScene(kMeadow);
    // The loading scene is still there after 1.9 seconds, although the target holds one object.
    // The bar is above 0.99 when the progress has just passed 0.89, so it is full before the
    // progress reaches 1.
    Run(R"(wait 1.9
           expect scene == LoadingScene
           until LoadingSceneManager.loadProgress > 0.89 2
           expect Fill:Image.fill > 0.99)");
    AwaitEnd();
    RunFrames();

    EXPECT_TRUE(FindByName("Stone"));
    EXPECT_FALSE(Scenes::IsOpen("LoadingScene"));
    EXPECT_FALSE(FindByName("LoadingManager"));
    EXPECT_EQ(Time::targetFrameRate, 60);
    EXPECT_FALSE(Logged("Banner Show"));
}

TEST_F(SceneLoaderTest, ADelayedRequestAlreadyShutsOthersOut) {
    OpenMenu();
    LoadingSceneManager::LoadScene(kMeadow, 0.5f);
    // The first request is still waiting out its half second, yet this one must be dropped and not
    // replace it.
    LoadingSceneManager::LoadScene(kMainMenuScene);
    Run("wait 0.4\n expect scene == main_menu");
    AwaitEnd();

    EXPECT_EQ(Get("scene"), "meadow");
    EXPECT_EQ(LoadingSceneManager::lastLoadedScene, kMeadow);
}

TEST_F(SceneLoaderTest, ASmallPhoneRunsAtHalfRate) {
    // Memory and kind of device are set before the start, and this phone gets 30 frames where the
    // load test above expects 60.
    options.device = {.kind = platform::DeviceKind::Phone, .memoryMegabytes = 2699};
    OpenMenu();
    Run("scene meadow");
    EXPECT_EQ(Time::targetFrameRate, 30);
}

TEST_F(SceneLoaderTest, ASignInThatNeverEndsDoesNotHoldTheGameForEver) {
    OpenMenu();
    // The manager has to survive the change of scene, because the endless routine runs on it.
    if (!GooglePlayManager::manager) Spawn("GooglePlayManager: {}")->KeepAcrossScenes();
    GooglePlayManager::manager->reConnectionGoogle = GooglePlayManager::manager->StartRoutine(Forever());
    LoadingSceneManager::LoadScene(kMeadow);
    // The loader still waits for the sign-in after 50 seconds and has to give up within the 80
    // that follow.
    Run("wait 50\n expect scene == LoadingScene");
    AwaitEnd(80);
    EXPECT_EQ(Get("scene"), "meadow");
}

TEST_F(SceneLoaderTest, AnUnknownSceneEndsInTheMenu) {
    // The failed lookup logs this error, which is expected here.
    AllowError("no scene with the build index");
    OpenMenu();
    LoadingSceneManager::LoadScene(999);
    AwaitEnd();
    EXPECT_EQ(Get("scene"), "main_menu");
}

TEST_F(SceneLoaderTest, TipsTakeTurnsAndABadIndexStartsThemOver) {
    OpenMenu();
    LoadingSceneManager::LoadScene(kMeadow);
    Run("until scene == LoadingScene 1");
    const Ref<LoadingClips> tips = FindFirst<LoadingClips>();
    const int count = static_cast<int>(tips->clips.size());
    EXPECT_EQ(tips->currentID, 0);

    // An index of count is one past the last tip and -4 lies before the first, so both show tip 0.
    const std::pair<int, int> storedAndShown[] = {{1, 1}, {count - 1, count - 1}, {count, 0}, {-4, 0}};
    for (const auto& [stored, shown] : storedAndShown) {
        platform::Preferences::SetInt("LoadingClipID", stored);
        // Enabling the component again makes it read the stored index anew.
        tips->SetEnabled(false);
        tips->SetEnabled(true);
        EXPECT_EQ(Get("Tip:Text.text"), tips->clips[shown].translates.eng);
        // The next index is stored without wrapping: after the last tip it equals count, which the
        // third case turns back into 0.
        EXPECT_EQ(Number("pref:LoadingClipID"), shown + 1);
    }
}

}  // namespace
}  // namespace game

/*
 * Moves progress between the local preferences and a game saved online, and checks that bad or
 * empty data harms neither side. The test writes the stored text straight to the service, so it
 * can hold what the game itself would not write. Saves and loads then go through the game's own
 * calls.
 */
#include "online/saved_games.h"
#include "online_test.h"

namespace game {
namespace {

using platform::Preferences;
using platform::SaveStatus;

constexpr char kSaveName[] = "qx_cloud_game_save";

class CloudSaveTest : public OnlineTest {
protected:
    // Leaves the tests in the menu and signed out; those that need the service call SignIn
    // themselves.
    void SetUp() override { OpenMenu(); }

    void Store(const std::string& text) { Services().CommitSavedGame({.name = kSaveName}, text, nullptr); }
    void Load() { Run("call GooglePlayManager.LoadFromCloud\n wait 0.1"); }

    // Gives the stored text, or the status's name when there is no data, such as
    // AuthenticationError. The callback writes to a local variable, so the frames must run before
    // the return.
    std::string Stored(const std::string& name = kSaveName) {
        std::string text;
        GPGSManager::ReadSaveData(name, [&](SaveStatus status, const std::optional<std::string>& data) {
            text = data.value_or(std::string(engine::NameOf(status)));
        });
        RunFrames(3);
        return text;
    }
};

TEST_F(CloudSaveTest, ALoadReplacesWhatItNamesAndSkipsWhatIsMalformed) {
    SignIn();
    Run("set pref:coinsCollected 70\n set pref:Item_Health 4\n set pref:Item_SiviCupcake 9");
    // EC:2 replaces the 9 cupcakes. The three coin entries, which are no number, negative and too
    // large for 32 bits, leave the 70 alone, and so does HP without a number its 4. IP:1:7 counts
    // as 1, and the last level is cut to 21.
    Store("EC:2;Coins:abc;Coins:-5;Coins:99999999999;HP;HP:;XX:5;IP:1:7;Last:2000000000");
    Load();
    Run(R"(expect pref:Item_SiviCupcake == 2
           expect pref:Item_Immortality == 1
           expect pref:coinsCollected == 70
           expect pref:Item_Health == 4
           expect pref:lastOpenLevel == 21
           expect pref:LevelVisible_21 == 1
           expect pref:IsCloudLoaded == 1)");
    EXPECT_FALSE(Preferences::Has("LevelVisible_22"));
}

TEST_F(CloudSaveTest, NothingEmptyIsWrittenOverAGameOrAppliedToOne) {
    SignIn();
    Store("Coins:150");
    // Nothing has been earned locally yet, so saving now must not replace the 150 coins online.
    Run("call GooglePlayManager.SaveToCloud\n wait 0.1");
    EXPECT_EQ(Stored(), "Coins:150");

    Load();
    Run("expect pref:coinsCollected == 150\n set pref:coinsCollected 900");
    Store("");
    Load();
    Run("expect pref:coinsCollected == 900\n call GooglePlayManager.SaveToCloud\n wait 0.1");
    EXPECT_EQ(Stored(), "Coins:150");
}

TEST_F(CloudSaveTest, NamedGamesNeedASignInAndAddUpTheirPlayTime) {
    EXPECT_EQ(Stored("Save"), "AuthenticationError");
    GPGSManager::Initialize(false);
    GPGSManager::Auth(nullptr);
    // The length is given because the zero byte would otherwise end the string after its first
    // letter.
    const std::string bytes("a\0\xff", 3);
    for (int save = 0; save < 2; ++save) {
        Run("wait 3.2");
        GPGSManager::WriteSaveData(bytes);
        RunFrames();
    }
    std::vector<platform::SavedGame> games;
    GPGSManager::GetSavesList([&](SaveStatus, const auto& list) { games = list; });
    EXPECT_EQ(Stored("Save"), bytes);
    ASSERT_EQ(games.size(), 1u);
    // Two stretches of 3.2 seconds make 6 whole seconds; counting only the latter would give 3.
    EXPECT_EQ(games[0].playTime.count(), 6);
}

}  // namespace
}  // namespace game

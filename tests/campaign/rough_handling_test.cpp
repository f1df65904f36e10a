#include <cmath>
#include <limits>

#include "engine/render/screen.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/campaign_test.h"

namespace {

using namespace engine;
using platform::Preferences;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kHuge = 1'000'000'000;

/// What a damaged disk, a hand-edited store or another version of the game could leave under the keys that are read
/// at start-up, in the menu and in a level: the wrong type, or a number far out of range.
const std::pair<const char*, Preferences::Value> kHostileValues[] = {
    {"firstLoad", "twice"},
    {"fullscreen", kNaN},
    {"resolutionID", kHuge},
    {"musicVolume", kNaN},
    {"volVolume", -1e30f},
    {"gameLang", -kHuge},
    {"strgameLang", "\xff\xfe<zz>"},
    {"Tovin'sLangKeyForVorel", "yes"},
    {"coinsCollected", -kHuge},
    {"LoadingClipID", std::numeric_limits<int>::max()},
    {"lastOpenLevel", kHuge},
    {"LevelVisible_1", "open"},
    {"LevelVisible_2", kHuge},
    {"levelProgressID1", kNaN},
    {"levelProgressID2", 1e38f},
    {"levelProgressID3", "full"},
    {"Abl_Damage", std::numeric_limits<int>::max()},
    {"Abl_Rage", -kHuge},
    {"Item_Immortality", -kHuge},
    {"CharSivi", "unlocked"},
    {"JumpKeyboard", kHuge},
    {"RunRightGamepad", -1},
    {"_LoadedScene", kHuge},
    {"SaveString", "\x01 not a packed level"},
    {"timer", kNaN},
    {"TutorialDisabled", kNaN},
    {"DailyBonusBegin", "soon"},
    {"DailyBonusBeginYear", kHuge},
    {"DailyBonusBeginMonth", -kHuge},
    {"currentDayForBonusVainNeTrogaiPlezz_NeBudu", std::numeric_limits<int>::min()},
};

void Store(const std::string& key, const Preferences::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return Preferences::SetInt(key, *number);
    if (const float* number = std::get_if<float>(&value)) return Preferences::SetFloat(key, *number);
    Preferences::SetString(key, std::get<std::string>(value));
}

class RoughHandling : public CampaignTest {
protected:
    /// Before the game starts, as a store left by an earlier run would be.
    void StoreHostileValues() {
        const Preferences store(options.dataFolder / "preferences.db");
        for (const auto& [key, value] : kHostileValues) Store(key, value);
    }
};

TEST_F(RoughHandling, StoredValuesOfTheWrongTypeOrFarOutOfRangeAreIgnoredOrClamped) {
    StoreHostileValues();
    OpenMenu();
    Click({"Tools/Settings"});
    EXPECT_THAT(TextOf("Resolution/Label"), testing::MatchesRegex("[0-9]+x[0-9]+"));
    for (const char* volume : {"SettingManager.GetMusicVolume", "SettingManager.GetSoundVolume"}) {
        const float value = Number(volume);
        EXPECT_TRUE(value >= 0 && value <= 1) << volume << " is " << value;
    }
    Click({"Answers/Cancel"});

    OpenLevel("level_01", Hero::SIVI, Difficulty::EASY);
    Run(R"(run-to 66
           fight
           expect Character.health > 0)");
    Run("key down D\n wait 0.5\n key up D\n key tap Space\n wait 0.2");
    EXPECT_GT(Number("Character.y"), 0) << "the keyboard's jump is refused a stored binding that is no key";
}

// A phone packs the level away when the game goes to the background, and unpacks it as the game comes back.
TEST_F(RoughHandling, AStoredSceneOrPackedLevelThatIsNonsenseDoesNoHarmOnAPhone) {
    options.device.kind = platform::DeviceKind::Phone;
    StoreHostileValues();
    OpenLevel("level_01", Hero::ZORUN, Difficulty::EASY);
    Run(R"(set SmartPackerManager.USE_PACKAGE_SYSTEM true
           steer touch
           run-to 30
           system pause
           system resume
           until scene == level_01 20
           until Character.count == 1 5
           run-to 40)");
}

TEST_F(RoughHandling, APadPulledOutInMidJumpLeavesTheHeroStillAndAtTheKeyboard) {
    Run(R"(scene yard
           wait 0.5
           pad stick 1 0
           wait 0.5
           pad down 0
           wait 0.15
           pad unplug
           until Character.grounded == true 3
           wait 0.3)");
    const float stoppedAt = Number("Character.x");
    Run("wait 1");
    EXPECT_NEAR(Number("Character.x"), stoppedAt, 0.05f) << "the hero runs on with the pad gone";

    Run("key down D\n wait 0.5\n key up D");
    EXPECT_GT(Number("Character.x"), stoppedAt + 1);
    const float ground = Number("Character.y");
    Run("key down Space\n wait 0.25");
    EXPECT_GT(Number("Character.y"), ground + 0.5f);
    Run("key up Space\n until Character.grounded == true 3");
}

TEST_F(RoughHandling, AWindowResizedOrMinimisedMidFightDoesNoHarm) {
    Run(R"(scene yard
           spawn enemy_fighter 3 0
           wait 0.5)");
    // What a window reports as it is dragged to odd shapes, or minimised where the system gives it no size at all.
    const Vec2 sizes[] = {{640, 200}, {3840, 400}, {200, 2000}, {1, 1}, {1280, 720}};
    for (const Vec2 size : sizes) {
        SystemOf<Screen>().ReportSize(size);
        Run("key tap J\n wait 0.3");
        EXPECT_EQ(Screen::Size(), size);
    }
    // A minimised game runs no frames, so the first one after it is as long as the time away.
    const Vec2 before{Number("Character.x"), Number("Character.y")};
    Run("system pause");
    World::Current().RunFrame(/*realSeconds=*/600);
    Run("system resume");
    EXPECT_NEAR(Number("Character.x"), before.x, 1);
    EXPECT_NEAR(Number("Character.y"), before.y, 1);
    Run(R"(fight
           expect Enemy.allEnemies == 0
           expect Character.health > 0)");
}

}  // namespace

/*
 * Checks that the settings record survives being saved and loaded, that a first launch fills in
 * defaults, and that the small math helpers keep their edge cases.
 */
#include "foundation/foundation_test.h"
#include "foundation/settings/settings_data.h"
#include "foundation/smart_math.h"

namespace game {
namespace {

using engine::Vec2;
using platform::Preferences;
using SettingsRecordTest = FoundationTest;

TEST_F(SettingsRecordTest, AFirstLaunchTakesTheDefaultsButKeepsThePickedLanguage) {
    OpenMenu();
    // Clearing the store after the menu has opened makes the next Load behave as a first launch.
    // The language written afterwards is kept, while the music volume of 0.2 gives way to the
    // default of 1.
    Preferences::DeleteAll();
    Preferences::SetString("strgameLang", "de");
    Preferences::SetFloat("musicVolume", 0.2f);

    const SettingsData data = SettingsPackage::Load();

    EXPECT_TRUE(data.fullscreen);
    EXPECT_EQ(data.musicVolume, 1);
    EXPECT_EQ(data.StrLang, "de");
    // Load also writes the defaults back, together with the mark that a first launch has taken
    // place.
    Run("expect pref:firstLoad == 100\n expect pref:fullscreen == 1\n expect pref:volVolume == 1");
}

TEST_F(SettingsRecordTest, SavedSettingsOutliveTheProgram) {
    OpenMenu();
    // The full-screen field is left out here and is expected back as false.
    SettingsPackage::Save({.resolutionID = 3, .musicVolume = 0.25f, .volVolume = 0.5f, .lang = 1, .StrLang = "ko"});
    Restart();

    const SettingsData data = SettingsPackage::Load();

    EXPECT_THAT(data, testing::FieldsAre(false, 3, 0.25f, 0.5f, 1, "ko"));
}

TEST(SmartMathTest, PercentagesAreUnclampedAndNothingIsAlreadyComplete) {
    EXPECT_FLOAT_EQ(SmartMath::Percent(200, 50), 25);
    EXPECT_FLOAT_EQ(SmartMath::Percent(50, 75), 150);
    // A whole of 0 counts as complete, which avoids a division by zero.
    EXPECT_EQ(SmartMath::Percent(0, 5), 100);
}

TEST(SmartMathTest, AnglesAreSigned) {
    // Straight left gives 180 and not -180, and two equal points give 0.
    const std::pair<Vec2, float> cases[] = {{{1, 1}, 45}, {{-1, -1}, -135}, {{-1, 0}, 180}, {{1, -1}, -45}, {{}, 0}};
    for (const auto& [to, angle] : cases) EXPECT_NEAR(SmartMath::AngleBetweenVector2({}, to), angle, 1e-3);
}

TEST(SmartMathTest, ARandomNumberReachesBothEnds) {
    std::set<int> seen;
    // Both bounds belong to the range. With even draws, 200 of them make it practically impossible
    // to miss one of three values.
    for (int i = 0; i < 200; ++i) seen.insert(SmartMath::GetRandom(2, 4));
    EXPECT_THAT(seen, testing::ElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace game

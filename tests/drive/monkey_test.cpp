/*
 * Drives the game by text commands in two parameterised suites. One runs a monkey command on each
 * device profile and checks only that its report mentions steps. The other strands the hero, then
 * asks a HeroWatch for a fault after each frame until one comes or the frames run out. GoogleTest
 * finds the PrintTo overloads by argument-dependent lookup, so a failing case shows its name.
 */
#include <functional>

#include "drive/hero_watch.h"
#include "hero/character.h"
#include "support/game_test.h"

namespace {

using namespace game;
using testing::HasSubstr;

struct Profile {
    const char* name;
    platform::DeviceKind device;
    const char* run;
};

void PrintTo(const Profile& profile, std::ostream* out) {
    *out << profile.name;
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<Profile> {};

// A short taste of the long runs: every kind of press, a few scenes, and a restart or two, on either profile.
TEST_P(MonkeyTest, PlaysCarelesslyWithoutHarm) {
    options.device.kind = GetParam().device;
    Run(GetParam().run);
    EXPECT_THAT(Printed(), HasSubstr("steps"));
}

INSTANTIATE_TEST_SUITE_P(Profiles, MonkeyTest,
                         testing::Values(Profile{"Desktop", platform::DeviceKind::Desktop, "monkey 90 3"},
                                         Profile{"Phone", platform::DeviceKind::Phone, "monkey 90 4"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Stuck {
    const char* name;
    std::function<void(Character&)> strand;
    const char* shown;
    const char* fault;
};

void PrintTo(const Stuck& stuck, std::ostream* out) {
    *out << stuck.name;
}

class HeroWatchTest : public GameTest, public testing::WithParamInterface<Stuck> {};

// The watch speaks up only once the hero has waited longer than any lock the game ends by itself.
TEST_P(HeroWatchTest, SpeaksOfAHeroLeftStuck) {
    Run("scene level_01\n wait 1");
    Run(GetParam().shown);
    // Stranding comes after the shown command, so a case that opens the pause does so while the
    // hero can still act.
    GetParam().strand(*Character::activeCharacter);
    drive::HeroWatch watch;
    std::optional<std::string> fault;
    // Sixty frames per unit of kLongestFreeLock, plus sixty more, leave room for a fault that
    // comes just after the limit. A case that expects silence runs the whole loop.
    for (int frame = 0; frame < 60 * (drive::HeroWatch::kLongestFreeLock + 1) && !fault; ++frame) {
        RunFrames();
        fault = watch.Look();
    }
    // A fault text that begins with its terminator asks for silence; otherwise the ASSERT guards
    // the dereference below.
    if (*GetParam().fault == '\0') {
        EXPECT_EQ(fault, std::nullopt);
    } else {
        ASSERT_TRUE(fault);
        EXPECT_THAT(*fault, HasSubstr(GetParam().fault));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroWatchTest,
    testing::Values(Stuck{"Locked", [](Character& hero) { hero.LockPlayer(true); }, "wait 0", "locked"},
                    Stuck{"Hidden", [](Character& hero) { hero.HidePlayer(true); }, "wait 0", "hidden"},
                    Stuck{"LockedUnderThePause", [](Character& hero) { hero.LockPlayer(true); }, "key tap Escape", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Runs short scripts against a small game and checks what they print, how they fail and what
 * outlasts a quit or a kill. A probe component turns input, frames and application events into
 * fields, which the scripts read back by name or find in the preferences. The fixture puts that
 * probe into the one scene of a content folder of its own, so the counts start from a known state.
 * The last test plays a fight twice with one seed and compares the two transcripts.
 */
#include "drive/driver.h"

#include <csignal>
#include <sstream>

#include "engine/input/input.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

/// Something for scripts to watch and poke.
class DriverProbe : public Component {
public:
    static inline int runs = 0;
    std::string label;
    Vec2 aim;
    int frames = 0;
    int jumps = 0;
    int presses = 0;
    float steering = 0;
    float luck = 0;

    static int Sum(int a, int b) { return a + b; }
    void Complain() { Log::Error("a complaint"); }

private:
    void OnCreate() override {
        ++runs;
        // Drawn from the game's seeded chance, so an equal value after a restart shows that the
        // sequence began anew.
        luck = Random::Range(0.0f, 1000.0f);
    }

    void OnFrame() override {
        ++frames;
        // Joined by ||, so a key and a pad button that go down in the same frame count as one
        // jump.
        jumps += Input::WentDown(KeyCode::Space) || Input::WentDown(PadButton(0));
        for (const Pointer& pointer : Input::Pointers()) presses += pointer.wentDown;
        steering = Input::Axis("GP X");
    }

    void OnApplicationFocus(bool focused) override { platform::Preferences::SetInt("focused", focused); }
    // Leaves the frame count in the preferences, where a later run can still read it once this
    // component is gone.
    void OnApplicationQuit() override { platform::Preferences::SetInt("framesAtQuit", frames); }
};

// Scripts and scene files find the probe's members by these names; one that is not described
// fails, as DriverProbe.nothing does below.
DESCRIBE(DriverProbe, FIELDS(label, aim), STATE(frames, jumps, presses, steering, luck), STATICS(runs),
         METHODS(Sum, Complain));

/// The program over a content folder of one scene and one template.
class DriverTest : public GameTest {
protected:
    DriverTest() {
        // The content folder lies inside the data folder, so WriteDataFile can fill it through
        // paths that begin with "content/". Its subfolders must exist before the files are
        // written.
        options.contentFolder = options.dataFolder / "content";
        for (const char* kind : {"scenes", "templates"}) create_directories(options.contentFolder / kind);
        std::filesystem::copy(app::DefaultContentFolder() / "physics.yaml", options.contentFolder);
        WriteDataFile("content/scenes/first.yaml", "{index: 0, objects: {Probe: {DriverProbe: {}}}}");
        WriteDataFile("content/templates/extra.yaml", "DriverProbe: {label: second}");
    }
};

/// Plays a fight in the yard on a fresh data folder, and tells how everyone came out of it.
std::string PlayAFight(std::uint64_t seed) {
    // Declared before the driver and so destroyed after it: the folder is still there while the
    // driver shuts down.
    const platform::TemporaryFolder folder;
    std::ostringstream printed;
    drive::Driver driver({.dataFolder = folder.Path(), .seed = seed}, printed);
    std::istringstream script(R"(scene yard
        spawn enemy_fighter 4 0
        spawn enemy_hesta_tank -4 0
        key down D
        wait 1
        key up D
        key tap J
        key tap K
        wait 3
        get Character.x
        get Character.health
        get Character.energy
        get enemy_fighter:x
        get enemy_fighter:Enemy.health
        get enemy_hesta_tank:x
        get enemy_hesta_tank:Enemy.health)");
    driver.Run(script, "fight");
    driver.Quit();
    return printed.str();
}

TEST_F(DriverTest, ReadsWritesAndCalls) {
    Run(R"(wait 1  # sixty frames
           expect scene == first
           expect DriverProbe.frames == 60
           until DriverProbe.frames >= 70 1
           set DriverProbe.label "two # words"
           set DriverProbe.aim [1, 2.5]
           set DriverProbe.x -3
           spawn extra 4 5
           expect DriverProbe.count == 2
           expect extra:DriverProbe.label == second
           expect extra:y > 4.9
           set extra:active false
           expect DriverProbe.count != 2
           get DriverProbe.label
           get DriverProbe.aim
           get DriverProbe.x
           call DriverProbe.Sum 2 3)");
    // A passing expect, until or set prints nothing, so the transcript holds the three gets and
    // the call alone. The # inside the quotes stays part of the label, while the one after "wait
    // 1" begins a comment.
    EXPECT_EQ(Printed(),
              "DriverProbe.label = two # words\nDriverProbe.aim = [1, 2.5]\nDriverProbe.x = -3\nDriverProbe.Sum = 5\n");
}

TEST_F(DriverTest, AFailureGivesItsLineAndWhatWasFound) {
    const std::pair<std::string, std::string> cases[] = {
        {"expect DriverProbe.runs < 1", "found DriverProbe.runs = 1"},
        {"until DriverProbe.jumps > 0 0.1", "found DriverProbe.jumps = 0"},
        {"expect Nobody:DriverProbe.jumps != 7", "found nothing alive"},
        {"expect DriverProbe.runs = 1", "no comparison"},
        {"get DriverProbe.nothing", "no described field"},
        {"set DriverProbe.jumps many", "many"},
        {"call DriverProbe.Complain", "a complaint"},
        {"key tap Hyper", "no key"},
        {"click Nobody", "no active object"},
        {"scene nowhere", "no scene"},
        {"wait", "usage: wait SECONDS"},
        {"dance", "no command"},
    };
    for (const auto& [line, cause] : cases) {
        EXPECT_THAT(FailureOf("wait 0.1\n" + line), AllOf(HasSubstr("script:2: " + line), HasSubstr(cause)));
    }
    Run("allow-error complaint\n call DriverProbe.Complain");
}

TEST_F(DriverTest, InputReachesComponents) {
    Run(R"(key tap Space
           pad tap 0
           expect DriverProbe.jumps == 2
           pad stick -1 0
           expect DriverProbe.steering == -1
           pad unplug
           expect DriverProbe.steering == 0
           click [10, 10]
           touch down [10, 10]
           touch tap [20, 20] 1
           expect DriverProbe.presses == 3)");
}

TEST_F(DriverTest, AClickLandsOnTheScreenAndCanBeBlocked) {
    WriteDataFile("content/templates/menu.yaml", R"(
Canvas: {}
children:
  Go: {Box: {anchor: TopRight, size: [200, 80]}, Image: {}, Button: {onClick: [DriverProbe.Complain]}}
  Cover: {Image: {blocks: true}}
)");
    Run("wait 0.1\n spawn menu 0 0\n wait 0.1\n click Go\n set Cover:active false");
    // The same click passed silently under the cover. Now the button's complaint makes the script
    // fail, and that failure proves that the press arrived.
    EXPECT_THAT(FailureOf("click menu/Go"), HasSubstr("a complaint"));
    EXPECT_THAT(FailureOf("touch tap Go"), HasSubstr("a complaint"));
}

TEST_F(DriverTest, ThePreferencesAreSavedOnLosingFocusEvenIfTheGameIsThenKilled) {
    // SIGKILL cannot be caught, so no quit handler or destructor runs in the child process. The 7
    // can reach the parent's Run only through what was saved on losing focus.
    EXPECT_EXIT((Run("wait 0.1\n set pref:coins 7\n system unfocus"), std::raise(SIGKILL)),
                testing::KilledBySignal(SIGKILL), "");
    Run("expect pref:coins == 7");
}

TEST_F(DriverTest, ATerminationSignalEndsTheGameInGoodOrder) {
    const auto playUntilTerminated = [this] {
        app::App::QuitOnSignals();
        app::App game(options);
        for (int frame = 1; game.IsRunning(); ++frame) {
            game.RunFrame();
            if (frame == 3) std::raise(SIGTERM);
        }
    };
    // The game is destroyed as the lambda returns, before _Exit ends the child without static
    // destructors. A SIGTERM left to its default action would kill the child instead, and the exit
    // code would not match.
    EXPECT_EXIT((playUntilTerminated(), std::_Exit(0)), testing::ExitedWithCode(0), "");
    Run("expect pref:framesAtQuit == 3");
}

TEST_F(DriverTest, ARestartKeepsThePreferencesAndNothingElse) {
    Run("wait 0.5\n set pref:volume 0.5\n set pref:language de\n system unfocus\n system focus");
    const std::string luck = Get("DriverProbe.luck");
    Restart();
    // The count of creations is checked before the first wait, while no new probe exists yet. Half
    // a second at sixty frames a second gives the 30 stored at the quit.
    Run(R"(expect DriverProbe.runs == 0
           expect pref:framesAtQuit == 30
           expect pref:focused == 1
           expect pref:language == de
           wait 0.1)");
    EXPECT_EQ(platform::Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Get("DriverProbe.luck"), luck);
}

TEST(WholeGame, TheSameSeedAndInputGiveTheSameRun) {
    const std::string first = PlayAFight(3);
    // This is the script's last reading, so finding it rules out two runs that match merely
    // because both stopped early.
    EXPECT_THAT(first, HasSubstr("enemy_hesta_tank:Enemy.health = "));
    EXPECT_EQ(PlayAFight(3), first);
}

}  // namespace

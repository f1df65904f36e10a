// `monkey`: a careless player who presses whatever comes to hand, most of all what breaks into play: the pause window
// and its buttons, the bag, a held Space through dialogues, the system's own events and a restart of the program.
// Every step is itself a line of script, so that the last ones can be read and played again.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "drive/hero_watch.h"
#include "drive/target.h"
#include "enemies/conditions.h"
#include "engine/content/library.h"
#include "engine/content/scenes.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "hero/character.h"
#include "platform/device.h"

namespace drive {

using namespace engine;

namespace {

/// The scenes that a player reaches: the main menu, the levels and the tutorial, survival and the cut-scenes.
constexpr int kFirstPlayedScene = 1;
constexpr int kLastPlayedScene = 26;
/// How long the monkey stays in a scene before it takes the next, in game time.
constexpr double kSceneStay = 40;
/// A frame that takes this long in real time has hung, even under the sanitizers.
constexpr auto kHangAfter = std::chrono::seconds(180);
/// How long it plays in the main menu after a restart before it goes back.
constexpr double kMenuStay = 6;
constexpr std::size_t kLogLength = 60;

/// The last lines of script, shared with the watchdog.
class ActionLog {
public:
    void Add(std::string line) {
        const std::scoped_lock lock(mutex);
        lines.push_back(std::move(line));
        if (lines.size() > kLogLength) lines.pop_front();
        beat = std::chrono::steady_clock::now().time_since_epoch().count();
    }
    /// The time of the last line.
    void Beat() { beat = std::chrono::steady_clock::now().time_since_epoch().count(); }
    std::chrono::steady_clock::duration SinceBeat() const {
        return std::chrono::steady_clock::now().time_since_epoch() - std::chrono::steady_clock::duration(beat);
    }
    std::string Tail() {
        const std::scoped_lock lock(mutex);
        return fmt::format("  {}", fmt::join(lines, "\n  "));
    }

private:
    std::mutex mutex;
    std::deque<std::string> lines;
    std::atomic<std::chrono::steady_clock::rep> beat = std::chrono::steady_clock::now().time_since_epoch().count();
};

/// Kills the program with the log when a step never returns, since nothing else would say what led there.
class Watchdog {
public:
    Watchdog(ActionLog& log, unsigned seed)
        : thread([&log, seed](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(std::chrono::seconds(1));
                  if (log.SinceBeat() < kHangAfter) continue;
                  std::cerr << fmt::format("monkey seed {}: a frame hung; the last steps were\n{}\n", seed, log.Tail());
                  std::abort();
              }
          }) {}

private:
    std::jthread thread;
};

class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : driver(driver), seed(seed), random(seed), watchdog(log, seed) {
        scene = kFirstPlayedScene + static_cast<int>(seed % (kLastPlayedScene - kFirstPlayedScene + 1));
    }

    void Play(double seconds) {
        while (played < seconds) {
            const double before = Time::RealNow();
            try {
                Step();
            } catch (const Reported&) {
                throw;
            } catch (const std::exception& failure) {
                Fail(failure.what());
            }
            // A restart starts the clock again.
            const double passed = std::max(0.0, Time::RealNow() - before);
            played += passed;
            if (game::Character::activeCharacter) withHero += passed;
            if (const auto fault = watch.Look()) Fail(*fault);
        }
        driver.Out() << fmt::format(
            "monkey seed {}: {:.0f} s of play, {:.0f} s of it with the hero, {} steps, {} scenes, {} restarts\n", seed,
            played, withHero, steps, scenes, restarts);
    }

private:
    void Step() {
        try {
            if (played >= nextScene) return NextScene();
            RandomStep();
        } catch (const std::exception&) {
            if (driver.App().IsRunning()) throw;
            // A button or a key quit the game, as a player may; he starts it again.
            log.Add("# the game quit");
            Restarted();
        }
    }

    void NextScene() {
        nextScene = played + kSceneStay;
        ReleaseAll();
        const auto names = Library::Current().Names("scenes");
        for (const std::string& name : names) {
            if (Scenes::IndexOf(name) == scene) Do(fmt::format("scene {}", name));
        }
        scene = scene == kLastPlayedScene ? kFirstPlayedScene : scene + 1;
        ++scenes;
    }

    void RandomStep() {
        ++steps;
        // The pause window's restart, checkpoint and main menu buttons are the likeliest to leave something behind.
        if (game::IsPlaySuspended() && Chance()) return PressButton();
        switch (Pick({6, 5, 16, 6, 12, 6, 6, 4, 8, 1, 0.3})) {
            case 0: return Do(Chance() ? "key tap Escape" : "pad tap 7");
            case 1: return Do(Chance() ? "key tap Tab" : "pad tap 6");
            case 2: return PressButton();
            case 3: return Hold("Space");
            case 4: return Hold(Chance() ? "A" : "D");
            case 5: return Do(Chance() ? "key tap Space" : "pad tap 0");
            case 6: return Do(fmt::format("key tap {}", Pick(std::array{"J", "K", "L", "I"})));
            case 7: return Steer();
            case 8: return Do(fmt::format("wait {:.2f}", Between(0.1, 2)));
            case 9: return Interrupt();
            default: return Restart();
        }
    }

    /// Clicks, or on a phone touches, one of the buttons that a press would reach.
    void PressButton() {
        std::vector<std::pair<Vec2, std::string>> reachable;
        for (const Ref<Button>& button : FindAll<Button>()) {
            if (!button->TakesPresses()) continue;
            const auto area = Widgets::ScreenAreaOf(button->Owner());
            if (!area || !IsOnTop(button->Owner(), area->Center())) continue;
            reachable.emplace_back(area->Center(), button->Owner().Path());
        }
        if (reachable.empty()) return Do(Tap(RandomPoint()));
        const auto& [place, name] = reachable[Pick(reachable.size())];
        Do(fmt::format("{}  # {}", Tap(place), name));
    }

    static bool IsOnTop(GameObject& object, Vec2 point) {
        for (Ref<GameObject> found = Widgets::ObjectAt(point); found; found = found->Parent()) {
            if (found.Get() == &object) return true;
        }
        return false;
    }

    std::string Tap(Vec2 place) const {
        return fmt::format("{} [{:.0f}, {:.0f}]", platform::Device::IsPhone() ? "touch tap" : "click", place.x,
                           place.y);
    }

    Vec2 RandomPoint() {
        return {static_cast<float>(Between(0, Screen::kDefaultSize.x)),
                static_cast<float>(Between(0, Screen::kDefaultSize.y))};
    }

    void Hold(std::string_view key) {
        Do(fmt::format("key down {}", key));
        Do(fmt::format("wait {:.2f}", Between(0.1, 3)));
        Do(fmt::format("key up {}", key));
    }

    void Steer() {
        Do(fmt::format("pad stick {} 0", Chance() ? 1 : -1));
        Do(fmt::format("wait {:.2f}", Between(0.1, 2)));
        Do("pad stick 0 0");
    }

    /// The system takes the game away for a while, and gives it back.
    void Interrupt() {
        const bool minimise = Chance();
        Do(minimise ? "system pause" : "system unfocus");
        Do(fmt::format("wait {:.2f}", Between(0.1, 2)));
        Do(minimise ? "system resume" : "system focus");
    }

    void Restart() {
        ReleaseAll();
        Restarted();
    }

    /// Back in the main menu, the monkey plays there a little and then takes up the scene it was in.
    void Restarted() {
        Do("restart");
        ++restarts;
        nextScene = std::min(nextScene, played + kMenuStay);
        scene = scene == kFirstPlayedScene ? kLastPlayedScene : scene - 1;
    }

    /// Leaves no key held across a change of scene or of program.
    void ReleaseAll() {
        for (const char* key : {"A", "D", "Space"}) Do(fmt::format("key up {}", key));
        Do("pad stick 0 0");
    }

    void Do(const std::string& line) {
        log.Add(line);
        const std::vector<std::string> words = SplitWords(line);
        FindCommand(words.front()).run(driver, Arguments(words).subspan(1));
        log.Beat();
    }

    /// A failure that already names the seed and the steps.
    struct Reported : Failure {
        using Failure::Failure;
    };

    [[noreturn]] void Fail(std::string_view what) {
        throw Reported("monkey seed {} after {:.1f} s of play: {}\n  the last steps were:\n{}", seed, played, what,
                       log.Tail());
    }

    bool Chance() { return Pick(2) == 0; }
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }
    template <class T, std::size_t N>
    T Pick(const std::array<T, N>& choices) {
        return choices[Pick(N)];
    }
    std::size_t Pick(std::initializer_list<double> weights) {
        return std::discrete_distribution<std::size_t>(weights)(random);
    }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

    Driver& driver;
    unsigned seed;
    std::mt19937 random;
    ActionLog log;
    Watchdog watchdog;
    HeroWatch watch;
    int scene;
    double played = 0;
    double nextScene = 0;
    double withHero = 0;
    int steps = 0;
    int scenes = 0;
    int restarts = 0;
};

void RunMonkey(Driver& driver, Arguments arguments) {
    const unsigned seed = arguments.size() > 1 ? static_cast<unsigned>(NodeFrom(arguments[1]).AsInt()) : 1;
    Monkey(driver, seed).Play(NumberFrom(arguments[0]));
}

const CommandSet commands{
    {"monkey", "SECONDS [SEED]", 1, 2, RunMonkey},
};

}  // namespace
}  // namespace drive

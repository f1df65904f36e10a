#include <csignal>
#include <random>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/xml.h"

namespace platform {
namespace {

/// Enough to land in every stage of a save now and then; `--gtest_repeat=10` makes the longer run of 200 by hand.
constexpr int kKills = 20;
/// Enough keys and text that a save spans several pages of the database, so a kill can land inside a commit.
constexpr int kLevelKeys = 40;
constexpr std::size_t kNotesLength = 20'000;
/// Enough objects that the snapshot takes many writes.
constexpr int kObjects = 600;
/// The latest moment of a kill, after the saver starts: a few generations' worth.
constexpr int kLongestLifeMicroseconds = 40'000;

std::string NotesOf(int generation) {
    const std::string mark = std::to_string(generation) + ";";
    std::string notes;
    while (notes.size() < kNotesLength) notes += mark;
    return notes;
}

std::string LevelKey(int level) {
    return "level" + std::to_string(level);
}

void StorePreferences(int generation) {
    Preferences::SetInt("generation", generation);
    Preferences::SetInt("coins", -generation);
    Preferences::SetFloat("volume", static_cast<float>(generation) / 4);
    Preferences::SetString("notes", NotesOf(generation));
    for (int level = 0; level < kLevelKeys; ++level) Preferences::SetInt(LevelKey(level), generation + level);
    Preferences::Save();
}

/// The same shape as a level's snapshot: the hero's coins, then one element an object.
std::string SnapshotOf(int generation) {
    XmlElement root{.name = "root"};
    root.children.push_back({.name = "player", .attributes = {{"coins", std::to_string(generation)}}});
    for (int object = 0; object < kObjects; ++object) {
        const std::string x = std::to_string(generation) + "," + std::to_string(object);
        root.children.push_back(
            {.name = "instance", .attributes = {{"x", x}, {"y", "1,5"}, {"z", "0"}}, .text = "box"});
    }
    return root.ToString();
}

/// Saves one generation after another, as the game does at the end of a level: the preferences, then the snapshot.
/// Each generation that is wholly saved is written to `report`.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int first, int report) {
    const Preferences store(folder / "preferences.db");
    for (int generation = first;; ++generation) {
        StorePreferences(generation);
        if (!Files::Write(folder / "level1.xml", SnapshotOf(generation))) std::_Exit(1);
        if (write(report, &generation, sizeof generation) != sizeof generation) std::_Exit(1);
    }
}

/// The generation that the preferences hold, or nothing when they hold parts of several or none.
std::optional<int> StoredGeneration(const std::filesystem::path& folder) {
    const Preferences store(folder / "preferences.db");
    const int generation = Preferences::GetInt("generation", -1);
    bool whole = Preferences::GetInt("coins", 1) == -generation &&
                 Preferences::GetFloat("volume", -1) == static_cast<float>(generation) / 4 &&
                 Preferences::GetString("notes") == NotesOf(generation);
    for (int level = 0; level < kLevelKeys; ++level) {
        whole = whole && Preferences::GetInt(LevelKey(level), -1) == generation + level;
    }
    return whole ? std::optional(generation) : std::nullopt;
}

std::optional<int> SnapshotGeneration(const std::filesystem::path& folder) {
    const std::optional<XmlElement> root = XmlElement::Parse(Files::Read(folder / "level1.xml").value_or(""));
    if (!root || root->children.empty()) return std::nullopt;
    const std::optional<std::string> coins = root->children.front().Attribute("coins");
    if (!coins) return std::nullopt;
    const int generation = std::stoi(*coins);
    if (Files::Read(folder / "level1.xml") != SnapshotOf(generation)) return std::nullopt;
    return generation;
}

/// Starts a saver at `first`, kills it after `life`, and gives the last generation that it reported saved.
std::optional<int> SaveUntilKilled(const std::filesystem::path& folder, int first, std::chrono::microseconds life) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t saver = fork();
    if (saver == 0) {
        close(channel[0]);
        SaveForever(folder, first, channel[1]);
    }
    close(channel[1]);
    usleep(static_cast<useconds_t>(life.count()));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver stopped by itself";

    std::optional<int> last;
    for (int generation = 0; read(channel[0], &generation, sizeof generation) == sizeof generation;) {
        last = generation;
    }
    close(channel[0]);
    return last;
}

TEST(SuddenDeath, AKilledSaveLeavesTheOldPreferencesAndSnapshotOrTheNew) {
    const TemporaryFolder folder;
    std::vector<std::string> complaints;
    const engine::Log::Listener listener([&](auto, std::string_view message) { complaints.emplace_back(message); });
    std::mt19937 chance(std::random_device{}());
    std::uniform_int_distribution<int> lives(0, kLongestLifeMicroseconds);
    std::optional<int> stored, snapshot;
    int inFlightKills = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const int first = std::max(stored.value_or(0), snapshot.value_or(0)) + 1;
        const std::optional<int> reported =
            SaveUntilKilled(folder.Path(), first, std::chrono::microseconds(lives(chance)));
        // Each file holds what it held before this saver, or the last generation it finished, or the one after.
        const auto isOldOrNew = [&](std::optional<int> before, std::optional<int> found) {
            const std::optional<int> old = reported ? reported : before;
            const int next = reported ? *reported + 1 : first;
            return found && (found == old || found == next);
        };
        const std::optional<int> nowStored = StoredGeneration(folder.Path());
        const std::optional<int> nowSnapshot = SnapshotGeneration(folder.Path());
        ASSERT_TRUE(isOldOrNew(stored, nowStored) || (!stored && !reported && !nowStored))
            << "kill " << kill << ": preferences hold " << nowStored.value_or(-1) << " after " << first << " to "
            << reported.value_or(-1);
        ASSERT_TRUE(isOldOrNew(snapshot, nowSnapshot) ||
                    (!snapshot && !reported && !Files::Exists(folder.Path() / "level1.xml")))
            << "kill " << kill << ": the snapshot holds " << nowSnapshot.value_or(-1) << " after " << first << " to "
            << reported.value_or(-1);
        inFlightKills += nowStored != nowSnapshot;
        stored = nowStored;
        snapshot = nowSnapshot;
    }
    EXPECT_TRUE(complaints.empty()) << complaints.front();
    const auto drafts = std::ranges::count_if(std::filesystem::directory_iterator(folder.Path()),
                                              [](const auto& file) { return file.path().extension() == ".draft"; });
    EXPECT_LE(drafts, 1) << "the drafts of killed savers pile up";
    std::printf("%d kills, %d between the two files, up to generation %d\n", kKills, inFlightKills, stored.value_or(0));
}

}  // namespace
}  // namespace platform

/*
 * Checks that preferences, files and settings survive full disks, read-only folders, damaged
 * stores and abandoned drafts. FullDisk makes writes fail inside this process, while
 * PlaysWithoutWriting runs a step in a child process without write permission. StorageTest keeps
 * one open store on a temporary path and collects what is logged; its Restart closes and reopens
 * the store, so later reads show what really reached the disk.
 */
#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// While this lives no file can be written to, which to the writer is a full disk.
class FullDisk {
public:
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an error instead.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops to zero. The hard one stays, because an ordinary user could
        // not raise it again.
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    // The limit goes back first, so the old signal handling never meets a limit of zero.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit before{};
};

/// Runs `play` in a child process that may read `folder` and write nothing in it, even when the tests run as root;
/// gives whether `play` answered true, or nothing where root cannot become another user.
std::optional<bool> PlaysWithoutWriting(const std::filesystem::path& folder, const std::function<bool()>& play) {
    using std::filesystem::perms;
    constexpr uid_t kNobody = 65534;
    constexpr int kStillRoot = 77;
    constexpr perms kReadable = perms::owner_read | perms::group_read | perms::others_read;
    for (const auto& file : std::filesystem::directory_iterator(folder)) std::filesystem::permissions(file, kReadable);
    // A folder needs its execute bit for the files in it to be reached, so reading takes both
    // bits.
    std::filesystem::permissions(folder, kReadable | perms::owner_exec | perms::group_exec | perms::others_exec);
    const pid_t child = fork();
    if (child == 0) {
        // The group must change first, since a process that has given up root may no longer change
        // it.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(kStillRoot);
        // `_Exit` skips destructors and exit handlers, so the child does not tear down its copy of
        // the fixture and the test run.
        std::_Exit(play() ? 0 : 1);
    }
    // If waiting fails, -1 stays here, which does not read as a normal exit, and the result is
    // false.
    int status = -1;
    waitpid(child, &status, 0);
    // Gives the owner full access again, so the parent can go on using the folder.
    std::filesystem::permissions(folder, perms::owner_all);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kStillRoot) return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class StorageTest : public testing::Test {
protected:
    void Restart() {
        store.reset();
        store.emplace(path);
    }

    // The order of these members matters: the path needs the folder, the listener needs `logged`,
    // and the store comes last so that messages from its opening are caught. Destruction runs
    // backwards, so the store closes while the folder and the listener still exist.
    TemporaryFolder folder;
    std::string path = folder.Path() / "my store?.db";
    std::vector<std::string> logged;
    engine::Log::Listener listener{[this](auto, std::string_view message) { logged.emplace_back(message); }};
    std::optional<Preferences> store{path};
};

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossRuns) {
    Preferences::SetInt("Tovin's", -7);
    Preferences::SetFloat("volume", 1);
    // NaN is unequal to itself, so it is checked with isnan further down.
    Preferences::SetFloat("broken", NAN);
    Preferences::SetString("digits", "12");
    EXPECT_EQ(Preferences::GetInt("Tovin's"), -7);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Tovin's"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("broken")));
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    // The text "12" is not converted to a number; the default comes back.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);

    Preferences::DeleteAll();
    // Set after DeleteAll and before any save, so the deletion must reach the disk without taking
    // this newer value with it.
    Preferences::SetFloat("volume", 1);
    Restart();
    EXPECT_FALSE(Preferences::Has("digits"));
    EXPECT_TRUE(Preferences::Has("volume"));
}

TEST_F(StorageTest, AFullDiskIsLoggedOnceAndTheChangesWait) {
    Preferences::SetInt("coins", 1);
    Preferences::Save();
    {
        const FullDisk full;
        // The same value as stored, so nothing is left to save and the full disk goes unnoticed.
        Preferences::SetInt("coins", 1);
        Preferences::Save();
        EXPECT_TRUE(logged.empty()) << "a save with nothing changed went to the disk";
        Preferences::SetInt("coins", 2);
        Preferences::Save();
        // Fails like the save before it, but must not add a second message.
        Preferences::Save();
    }
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Cannot save")));
    // The disk has room again, and closing the store writes the change that was waiting.
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
}

TEST_F(StorageTest, StartingOnAFullDiskReadsWhatWasStoredAndLeavesItAlone) {
    Preferences::SetInt("coins", 1);
    store.reset();
    {
        const FullDisk full;
        Restart();
    }
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
    // A store opened on the full disk does not write this later either, so the restart finds 1
    // again.
    Preferences::SetInt("coins", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
}

TEST_F(StorageTest, AReadOnlyFolderIsLoggedAndWhatWasStoredStaysIntact) {
    Preferences::SetInt("coins", 1);
    store.reset();
    const auto stored = Files::Read(path);
    const std::optional<bool> played = PlaysWithoutWriting(folder.Path(), [&] {
        Restart();
        const bool reads = Preferences::GetInt("coins") == 1;
        Preferences::SetInt("coins", 2);
        Preferences::Save();
        const bool refused = !Files::Write(folder.Path() / "level1.xml", "new");
        store.reset();
        // The child's copy of `logged` is lost with it, so its messages are printed to explain a
        // failure.
        for (const std::string& line : logged) std::fprintf(stderr, "%s\n", line.c_str());
        return reads && refused && logged.size() == 3 &&
               std::ranges::all_of(logged, [](const std::string& line) { return line.starts_with("Cannot"); });
    });
    if (!played) GTEST_SKIP() << "this machine does not let root become another user";
    EXPECT_TRUE(*played);
    EXPECT_EQ(Files::Read(path), stored);
    EXPECT_FALSE(Files::Exists(folder.Path() / "level1.xml"));
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
}

TEST_F(StorageTest, EveryDamagedStoreIsSetAside) {
    // Makes the store longer than the 10,000 bytes to which the first damage cuts it.
    Preferences::SetString("long", std::string(50'000, 'x'));
    store.reset();
    const std::string damages[] = {Files::Read(path)->substr(0, 10'000), std::string(5000, '?')};
    for (const std::string& damage : damages) {
        // The store must be closed before its file is replaced from outside.
        store.reset();
        ASSERT_TRUE(Files::Write(path, damage));
        Restart();
        // A damaged store starts out empty, so each round gives 0 + 3; a value carried over from
        // the first round would make 6.
        Preferences::SetInt("coins", Preferences::GetInt("coins") + 3);
        Restart();
        EXPECT_EQ(Preferences::GetInt("coins"), 3);
    }
    EXPECT_TRUE(Files::Read(path + ".damaged-1") == damages[0]);
    EXPECT_TRUE(Files::Read(path + ".damaged-2") == damages[1]);
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder snapshots;
    const auto file = snapshots.Path() / "level1.xml";
    EXPECT_FALSE(Files::Read(file));
    ASSERT_TRUE(Files::Write(file, "old"));
    // The temporary FullDisk lives to the end of the whole expression, so it covers the write and
    // is gone before the checks.
    const bool written = (FullDisk(), Files::Write(file, "new"));
    EXPECT_FALSE(written);
    EXPECT_EQ(Files::Read(file), "old");
    // The single entry is the old file, so the failed write left no draft behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(snapshots.Path()), {}), 1);
}

TEST_F(StorageTest, AWriteClearsAwayTheDraftsOfKilledWritersAndNoOther) {
    const TemporaryFolder snapshots;
    const auto file = snapshots.Path() / "level1.xml";
    // Higher than any process number Linux hands out, so its draft can only count as abandoned.
    constexpr int kNoSuchProcess = 99'999'999;
    const std::string abandoned = fmt::format("{}.{}.draft", file.string(), kNoSuchProcess);
    // Three drafts that must stay: one of a living process, one without a process number, and one
    // that belongs to another file.
    const std::string others[] = {fmt::format("{}.{}.draft", file.string(), getppid()), file.string() + ".x.draft",
                                  (snapshots.Path() / "level2.xml").string() + ".99999999.draft"};
    for (const std::string& draft : others) ASSERT_TRUE(Files::Write(draft, "kept"));
    ASSERT_TRUE(Files::Write(abandoned, "half"));
    ASSERT_TRUE(Files::Write(file, "new"));
    EXPECT_FALSE(Files::Exists(abandoned));
    for (const std::string& draft : others) EXPECT_TRUE(Files::Exists(draft)) << draft;
}

TEST_F(StorageTest, TheDataFolderOverridesSettingsWhereItMakesSense) {
    const TemporaryFolder content;
    ASSERT_TRUE(Files::Write(content.Path() / "settings.yaml", "server: {host: far, port: 13}"));
    // The host is overridden, but "many" is no number, so the port falls back to 13 and a message
    // names the file and line.
    ASSERT_TRUE(Files::Write(folder.Path() / "settings.yaml", "server: {host: near, port: many}"));
    {
        const Settings settings(content.Path(), folder.Path());
        EXPECT_EQ(Settings::GetString("server.host"), "near");
        EXPECT_EQ(Settings::GetInt("server.port"), 13);
        // `server.host` is plain text and has nothing below it, which gives an empty string and
        // the second message.
        EXPECT_EQ(Settings::GetString("server.host.name"), "");
        EXPECT_THAT(logged, ElementsAre(HasSubstr("settings.yaml:1:"), HasSubstr("has no")));
    }
    // The unclosed bracket makes the whole file unreadable, so even its host is ignored and "far"
    // applies.
    ASSERT_TRUE(Files::Write(folder.Path() / "settings.yaml", "server: {host: [near"));
    const Settings settings(content.Path(), folder.Path());
    EXPECT_EQ(Settings::GetString("server.host"), "far");
}

}  // namespace
}  // namespace platform

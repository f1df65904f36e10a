/*
 * Checks survival arenas, both the shipped ones and ones drawn in YAML: where the hero can go, how
 * spawners and traps are placed, and which content is refused. Draw wraps a row of markers into a
 * template through Define, and Generate builds an arena from it at once. Generate needs a running
 * generator and a hero, so OpenQuietLevel comes first; the tests that only inspect content stay at
 * the menu.
 */
#include <set>

#include "engine/content/library.h"
#include "survival/arena/level_generator.h"
#include "survival_test.h"

using namespace engine;
using namespace game;

namespace {

class Arenas : public SurvivalTest {
protected:
    /// Opens a level in which no wave ever comes.
    void OpenQuietLevel() {
        OpenLevel(0);
        Survival::isSurvival = false;
        Run("wait 5.2");
    }

    static LevelGenerator& Generator() { return *LevelGenerator::levelGenerator; }

    void Generate(TemplateOf<GeneratorContent> arena) {
        // With a single arena in the list the generator has no other to pick. This overwrites the
        // shipped list.
        Generator().contents = {arena};
        LevelGenerator::Generate(GameObject::Create("Any kind")->Add<SurvivalLevel>());
        Hero().SetPosition(Generator().characterSpawner);
        Run("wait 0.2");
    }

    Template Define(const std::string& yaml) {
        // A new name for each document lets a test define many in a row.
        const std::string name = fmt::format("drawn_{}", ++defined);
        Library::Current().Add("templates", name, yaml);
        return FindTemplate(name);
    }

    /// An arena with this row of markers and traps on a flat floor.
    TemplateOf<GeneratorContent> Draw(const std::string& row) {
        const std::string ground(33, '#');
        // The row starts at the third column, above three full rows of ground. The numbered fields
        // let the ground be used three times.
        const std::string yaml = "extends: forest_arena\nmap: |\n  ..{0}\n  {1}\n  {1}\n  {1}\n";
        return Define(fmt::format(fmt::runtime(yaml), row, ground))->Get<GeneratorContent>();
    }

private:
    int defined = 0;
};

TEST_F(Arenas, TheHeroCanReachEveryMarkerAndCannotLeave) {
    OpenQuietLevel();
    // Traps on the way must not end the walk.
    Hero().SetImmortality(9999);
    // Loops over a copy, because Generate replaces the generator's own list.
    for (const TemplateOf<GeneratorContent>& arena : std::vector(Generator().contents)) {
        SCOPED_TRACE(arena->Owner().name);
        Generate(arena);
        // The markers are read from the template, since generating an arena uses up those of the
        // placed one.
        for (const Ref<GeneratorFlag>& marker : arena->Owner().GetAllInChildren<GeneratorFlag>()) {
            Run(fmt::format("run-to {} {}", marker->Position().x, std::floor(marker->Position().y)));
        }
        // Drops the hero near either side and runs outwards, A to the left and D to the right.
        for (const auto& [key, x] : {std::pair("A", 112.0f), std::pair("D", 139.0f)}) {
            Hero().SetPosition({x, 12});
            Run(fmt::format("key down {0}\n wait 2\n key up {0}", key));
            EXPECT_TRUE(kArenaBounds.Contains(Hero().Position()));
        }
    }
}

TEST_F(Arenas, SpawnersTakeDistinctMarkersOfTheKindTheyPrefer) {
    using enum EnemySpawnerType;
    // P is the hero's marker, p a platform and g ground. Six spawners are wanted, two on platforms
    // and then four on the ground. The second row has only two g, so the last two fall back to
    // platforms; the third has no p, so all six take ground.
    const std::pair<std::string, std::vector<EnemySpawnerType>> cases[] = {
        {"Ppppggggg", {Platform, Platform, Ground, Ground, Ground, Ground}},
        {"Pppppgg", {Platform, Platform, Ground, Ground, Platform, Platform}},
        {"Pgggggg", {Ground, Ground, Ground, Ground, Ground, Ground}},
    };
    OpenQuietLevel();
    for (const auto& [row, types] : cases) {
        Generate(Draw(row));
        EXPECT_EQ(Generator().enemySpawnerTypes, types) << row;
        std::set<float> places;
        for (const Ref<GameObject>& spawner : Generator().enemySpawners) places.insert(spawner->Position().x);
        // As many different places as spawners means that no two share a marker.
        EXPECT_EQ(places.size(), types.size()) << row;
        Run("expect GeneratorFlag.count == 0\n expect GeneratorContent.count == 1");
    }
    // Depends on the last case above, whose spawners are all of the Ground kind.
    EXPECT_EQ(LevelGenerator::GetAllSpawnersWithType(Platform).size(), 6) << "all stand in for a missing kind";

    AllowError("Что-то пошло не так");
    // One g cannot hold six spawners, so an error is expected, and it has to be allowed
    // beforehand.
    Generate(Draw("Pg"));
    EXPECT_TRUE(Logged("Что-то пошло не так"));
}

TEST_F(Arenas, HalfTheTrapsGoAndEnemiesAvoidAnOccupiedSpawner) {
    OpenQuietLevel();
    Generate(Draw("P.^^^^^^^.g.g.g.g.g.g"));
    // Of the seven traps in the row, half rounded down is three, so four stay.
    Run("expect GeneratorTrap.count == 4");

    // No other enemies may appear, and those placed below must stay put, or a spawner could become
    // free again.
    Survival::instance->SetEnabled(false);
    Enemy::PauseEnemyAction(true);
    std::set<float> taken;
    for (int spawned = 1; spawned <= 7; ++spawned) {
        const Vec2 place = Survival::GetEmptySpawnerPoint(Generator().enemySpawners);
        FindTemplate("enemy_ranger").CreateAt(place)->Get<Enemy>()->FillMe();
        taken.insert(place.x);
        // The first six enemies each find a free spawner. The seventh has to reuse one, so the
        // count stays at 6.
        EXPECT_EQ(taken.size(), std::min(spawned, 6));
    }
}

TEST_F(Arenas, TheContentCheckRefusesWhatCouldNotBePlayed) {
    const auto level = [](const std::string& waves, const std::string& more = "") {
        return "SurvivalLevel: {enemies: [" + waves + "]" + more + "}";
    };
    // Each wave ends in a comma, so that waves can be joined by plain addition.
    const auto wave = [](int second, const std::string& difficulty = "EASY") {
        return fmt::format("{{enemyPreff: enemy_fighter, enemiesCount: 1, timerForEnemySpawn: {}, difficult: {}}},",
                           second, difficulty);
    };
    // The gift is due at second 5. In the third case the only wave at that second is a HARD one,
    // which an easier run would not meet.
    const std::string gift = ", objectForTimer: gift_health, timerForObjectSpawn: 5";
    const std::pair<std::string, std::string> cases[] = {
        {level(wave(1) + wave(9) + wave(5)), "ascending order"},
        {level(wave(1, "HARD") + wave(2)), "first wave must be at second 1"},
        {level(wave(1) + wave(5, "HARD"), gift), "must share its second"},
        {level(wave(1) + wave(60)), "before the time limit"},
        {level(wave(1) + "{enemiesCount: 1, timerForEnemySpawn: 2}"), "needs an enemy"},
        {"extends: arena\nmap: |\n  ..g\n  .\n  .\n  .", "needs a CharacterSpawner marker"},
        {"extends: arena\nmap: |\n  g.P\n  .\n  .\n  .", "outside the arena's bounds"},
    };
    OpenMenu();
    for (const auto& [yaml, complaint] : cases) {
        // Messages stay in the log, so this makes sure that an earlier case has not already
        // produced the same complaint.
        EXPECT_FALSE(Logged(complaint));
        AllowError(complaint);
        // Defining the template is enough to bring the complaint; no arena has to be generated.
        Define(yaml);
        EXPECT_TRUE(Logged(complaint)) << yaml;
    }
}

TEST_F(Arenas, AnEasyRunMeetsTheWholeBestiary) {
    OpenMenu();
    std::set<std::string> met;
    for (const auto& level : Survival::instance->survivalLevels) {
        EXPECT_GT(level->CountUnits(Difficult::HARD), level->CountUnits(Difficult::EASY));
        for (const SurvivalLevel::EnemyData& wave : level->enemies) {
            // Gathered over all levels, so an enemy needs to appear on EASY in just one of them.
            if (wave.PlaysOn(Difficult::EASY)) met.insert(wave.enemyPreff->Owner().name);
        }
    }
    for (const std::string& name : Library::Current().Names("templates")) {
        // Names without the prefix give an empty reference and pass below, as do templates that
        // have no Enemy component.
        const Ref<GameObject> candidate = name.starts_with("enemy_") ? FindTemplate(name) : Template();
        EXPECT_TRUE(!candidate || !candidate->Get<Enemy>() || met.contains(name)) << name;
    }
}

}  // namespace

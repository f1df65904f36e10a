/*
 * Builds a random arena for a level and fits the scene's spawners to it. Build picks an arena
 * template, creates it under the generator, moves the hero, enemy and item spawners onto its
 * markers and removes half of its traps. PlaceEnemySpawners also records the kind of place each
 * enemy spawner got, in enemySpawnerTypes, which runs parallel to enemySpawners and is what
 * GetAllSpawnersWithType reads. The static methods work through levelGenerator and place or show
 * nothing while it is empty.
 */
#include "survival/arena/level_generator.h"

#include <chrono>

#include "foundation/loading/scene_loader.h"
#include "hero/character.h"
#include "survival/survival.h"

namespace game {
using namespace engine;

DESCRIBE(LevelGenerator, FIELDS(contents, characters, enemySpawners, itemSpawners),
         STATE(currentContent, currentLevel, characterSpawner, enemySpawnerTypes),
         STATICS(levelGenerator, lastGeneratorContent));

namespace {

/// This many enemy spawners would rather have a platform, and the rest the ground.
constexpr int kPlatformSpawners = 2;

/// Draws an entry out of a list that is not empty.
template <class Entry>
Entry TakeAny(std::vector<Entry>& list) {
    const auto drawn = list.begin() + Random::Index(list);
    // Copied before the erase, which invalidates the iterator.
    const Entry entry = *drawn;
    list.erase(drawn);
    return entry;
}

void LogWorkTime(std::chrono::steady_clock::duration elapsed) {
    using Hundredths = std::chrono::duration<long, std::centi>;
    // Cut to hundredths first, so that the subseconds print as two digits: 1.239 seconds become
    // 00:00:01.23.
    const std::chrono::hh_mm_ss time(std::chrono::floor<Hundredths>(elapsed));
    Log::Info("[Survival] Generator work time: {:02}:{:02}:{:02}.{:02}", time.hours().count(), time.minutes().count(),
              time.seconds().count(), time.subseconds().count());
}

}  // namespace

void LevelGenerator::OnStart() {
    Log::Info("[Survival] Generator loaded...");
    StartRoutine(SafeLoading());
}

Routine LevelGenerator::SafeLoading() {
    // Looks again after each physics step, so Survival hears of the load only when the loading has
    // ended. If nothing is loading, it goes on without waiting.
    for (int step = 1; LoadingSceneManager::loadingInProgress; ++step) {
        Log::Info("[Survival] Wait for loading... [{}]", step);
        co_await NextPhysicsStep();
    }
    Survival::OnSurvivalLoaded();
}

void LevelGenerator::Generate(Ref<SurvivalLevel> survivalLevel) {
    if (levelGenerator) levelGenerator->Build(survivalLevel);
}

void LevelGenerator::Build(Ref<SurvivalLevel> survivalLevel) {
    currentLevel = survivalLevel;
    if (currentContent) currentContent->Owner().Destroy();
    const auto start = std::chrono::steady_clock::now();

    const TemplateOf<GeneratorContent> arena = PickArena(survivalLevel->contentSetting);
    // By now the previous arena has been destroyed, and the spawners stay where they were.
    if (!arena) return Log::Error("[Survival] There is no arena of the kind {}", NameOf(survivalLevel->contentSetting));
    // Remembers the template and not the created arena, since PickArena compares it with the
    // entries of contents.
    lastGeneratorContent = arena;
    currentContent = arena.CreateUnder(Owner());
    // Named for the arena's own kind, because the level's may be None.
    currentContent->Owner().name = NameOf(currentContent->contentSetting);

    PlaceHeroPoint();
    PlaceEnemySpawners();
    for (int k = 0; k < std::ssize(enemySpawnerTypes); ++k) {
        Log::Info("#{} spawner logic: {}", k + 1, NameOf(enemySpawnerTypes[k]));
    }
    PlaceItemSpawners();
    ThinOutTraps();
    // Comes after the placing, which reads the markers' positions and kinds.
    currentContent->ClearFlags();
    LogWorkTime(std::chrono::steady_clock::now() - start);
}

TemplateOf<GeneratorContent> LevelGenerator::PickArena(GeneratorContentSetting kind) const {
    auto candidates = contents;
    std::erase_if(candidates, [kind](const Ref<GeneratorContent>& arena) {
        return !arena || (kind != GeneratorContentSetting::None && arena->contentSetting != kind);
    });
    auto fresh = candidates;
    std::erase_if(fresh, [](const Ref<GeneratorContent>& arena) { return arena.Get() == lastGeneratorContent.Get(); });
    // Avoids the same arena twice in a row where there is a choice. With A and B as candidates and
    // A built last, only B is left; with A alone, fresh is empty and A is built again.
    return Random::Pick(fresh.empty() ? candidates : fresh);
}

void LevelGenerator::PlaceHeroPoint() {
    // Relies on at least one character marker, which Validate demands.
    characterSpawner = Random::Pick(currentContent->GetAllFlags(GeneratorFlagType::CharacterSpawner))->Position();
    for (GameObject* child : Owner().Children()) {
        if (child->name == "CharacterSpawner") child->SetPosition(characterSpawner);
    }
}

void LevelGenerator::PlaceEnemySpawners() {
    GeneratorContent::Flags ground;
    GeneratorContent::Flags platforms;
    for (const Ref<GeneratorFlag>& flag : currentContent->GetAllFlags(GeneratorFlagType::EnemySpawner)) {
        (flag->enemySpawnerType == EnemySpawnerType::Ground ? ground : platforms).push_back(flag);
    }

    // Sized before any marker is given out, so the two lists match in length even if the markers
    // run out. Spawners left without one stay in place and count as Ground.
    enemySpawnerTypes.assign(enemySpawners.size(), EnemySpawnerType::Ground);
    for (int k = 0; k < std::ssize(enemySpawners); ++k) {
        if (ground.empty() && platforms.empty()) return Log::Error("Что-то пошло не так");
        // The first two spawners take a platform while there is one, the later ones only when the
        // ground markers are used up. With one platform marker, three ground markers and four
        // spawners, the first gets the platform and the others the ground. The test above makes
        // sure that the chosen list has an entry.
        const bool takesPlatform = k < kPlatformSpawners ? !platforms.empty() : ground.empty();
        const Ref<GeneratorFlag> flag = TakeAny(takesPlatform ? platforms : ground);
        // Records the marker's kind and not the preferred one, as the two differ after a fallback.
        enemySpawnerTypes[k] = flag->enemySpawnerType;
        enemySpawners[k]->SetPosition(flag->Position());
    }
}

void LevelGenerator::PlaceItemSpawners() {
    GeneratorContent::Flags vacant = currentContent->GetAllFlags(GeneratorFlagType::ItemSpawner);
    for (const Ref<GameObject>& spawner : itemSpawners) {
        // Item spawners beyond the number of markers keep their positions.
        if (vacant.empty()) return;
        spawner->SetPosition(TakeAny(vacant)->Position());
    }
}

void LevelGenerator::ThinOutTraps() {
    std::vector<Ref<GeneratorTrap>> traps = currentContent->GetAllTraps();
    Log::Info("Traps count: {}", traps.size());
    // Half, rounded down: of 5 traps 2 go and 3 stay. The number is fixed before the loop because
    // TakeAny shortens the list.
    for (std::size_t unwanted = traps.size() / 2; unwanted > 0; --unwanted) TakeAny(traps)->Owner().Destroy();
}

void LevelGenerator::ShowCharacter(CharChoice::Char character) {
    if (!levelGenerator) return;
    // The enum's value is the index, so characters must be listed in the enum's order.
    const Ref<Character> hero = levelGenerator->characters.at(static_cast<std::size_t>(character));
    hero->Owner().SetActive(true);
    hero->Owner().SetParent(nullptr);
    Character::activeCharacter = hero;
}

LevelGenerator::Objects LevelGenerator::GetAllSpawnersWithType(EnemySpawnerType enemySpawnerType) {
    if (!levelGenerator) return {};
    Objects found;
    for (int k = 0; k < std::ssize(levelGenerator->enemySpawnerTypes); ++k) {
        if (levelGenerator->enemySpawnerTypes[k] == enemySpawnerType) found.push_back(levelGenerator->enemySpawners[k]);
    }
    // When no spawner has the wanted kind, all of them are given, so a caller that asks for
    // platforms in an arena without any still has places to use.
    return found.empty() ? levelGenerator->enemySpawners : found;
}

}  // namespace game

#pragma once

#include <array>
#include <vector>

#include "engine/core.h"
#include "hero/char_handler.h"
#include "survival/arena/arena.h"

namespace game {

class SurvivalLevel;

/// Builds a level's arena in the survival scene: picks one, and deals its markers out to the hero and the spawners.
/// The static entry points do nothing without it.
class LevelGenerator : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    static inline engine::Ref<LevelGenerator> levelGenerator;
    /// The template chosen last, which the next level avoids.
    static inline engine::Ref<GeneratorContent> lastGeneratorContent;

    std::vector<engine::TemplateOf<GeneratorContent>> contents;
    /// In the order of `CharChoice::Char`, inactive until one is shown.
    std::array<engine::Ref<Character>, 3> characters;
    Objects enemySpawners;
    Objects itemSpawners;

    engine::Ref<GeneratorContent> currentContent;
    engine::Ref<SurvivalLevel> currentLevel;
    /// Where the hero starts.
    engine::Vec2 characterSpawner;
    /// What each enemy spawner took from its marker.
    std::vector<EnemySpawnerType> enemySpawnerTypes;

    static void Generate(engine::Ref<SurvivalLevel> survivalLevel);
    /// Makes that hero of the scene the live one.
    static void ShowCharacter(CharChoice::Char character);
    /// All the enemy spawners, when none has that type.
    static Objects GetAllSpawnersWithType(EnemySpawnerType enemySpawnerType);

private:
    void OnCreate() override { levelGenerator = this; }
    void OnStart() override;
    engine::Routine SafeLoading();

    void Build(engine::Ref<SurvivalLevel> survivalLevel);
    engine::TemplateOf<GeneratorContent> PickArena(GeneratorContentSetting kind) const;
    void PlaceHeroPoint();
    void PlaceEnemySpawners();
    void PlaceItemSpawners();
    void ThinOutTraps();
};

}  // namespace game

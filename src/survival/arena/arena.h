#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace game {

/// Every arena lies within this box. During a run, an enemy that leaves it dies.
constexpr engine::Rect kArenaBounds{{110, 0}, {141, 32}};

/// The kind of an arena. To a level, `None` means any.
enum class GeneratorContentSetting { None, Forest, Brenmoor };
enum class GeneratorFlagType { CharacterSpawner, EnemySpawner, ItemSpawner };
enum class EnemySpawnerType { Ground, Platform };

/// Marks a place in an arena where the generator may put a spawner.
class GeneratorFlag : public engine::Component {
public:
    GeneratorFlagType generatorFlagType = GeneratorFlagType::CharacterSpawner;
    EnemySpawnerType enemySpawnerType = EnemySpawnerType::Ground;

    /// Names its object for what it marks.
    void UpdateName();
    std::string GetFlagName() const;
};

/// Marks a trap that the generator may leave out.
class GeneratorTrap : public engine::Component {};

/// The root of an arena. Its markers and traps lie under the child "GeneratorFlags".
class GeneratorContent : public engine::Component {
public:
    using Flags = std::vector<engine::Ref<GeneratorFlag>>;

    GeneratorContentSetting contentSetting = GeneratorContentSetting::None;
    /// Gathered as the arena is created.
    Flags generatorFlags;

    engine::Ref<engine::GameObject> GetGeneratorFlagsParent() const { return Owner().FindChild("GeneratorFlags"); }
    Flags GetAllFlags(GeneratorFlagType generatorFlag) const;
    std::vector<engine::Ref<GeneratorTrap>> GetAllTraps() const;
    void RefreshFlags() { generatorFlags = FindFlags(); }
    void ClearFlags();

    void Validate() const override;

private:
    void OnCreate() override { RefreshFlags(); }

    Flags FindFlags() const;
};

}  // namespace game

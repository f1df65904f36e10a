/*
 * Finds, filters and checks the markers of an arena. GetAllFlags and ClearFlags work on the list
 * that RefreshFlags stored, so a marker added later is missing from them until the next refresh.
 * Validate searches afresh and does not depend on that list.
 */
#include "survival/arena/arena.h"

#include <algorithm>
#include <stdexcept>

namespace game {
using namespace engine;

DESCRIBE_ENUM(GeneratorContentSetting, None, Forest, Brenmoor);
DESCRIBE_ENUM(GeneratorFlagType, CharacterSpawner, EnemySpawner, ItemSpawner);
DESCRIBE_ENUM(EnemySpawnerType, Ground, Platform);
DESCRIBE(GeneratorFlag, FIELDS(generatorFlagType, enemySpawnerType), METHODS(UpdateName, GetFlagName));
DESCRIBE(GeneratorTrap);
DESCRIBE(GeneratorContent, FIELDS(contentSetting), STATE(generatorFlags));

void GeneratorFlag::UpdateName() {
    // Gives a name such as "Flag: EnemySpawner [2]". The index is the one at the time of the call
    // and does not follow later moves.
    Owner().name = fmt::format("Flag: {} [{}]", NameOf(generatorFlagType), Owner().SiblingIndex());
}

std::string GeneratorFlag::GetFlagName() const {
    if (generatorFlagType != GeneratorFlagType::EnemySpawner) return Owner().name;
    return fmt::format("{}: {}", Owner().name, NameOf(enemySpawnerType));
}

GeneratorContent::Flags GeneratorContent::FindFlags() const {
    const Ref<GameObject> parent = GetGeneratorFlagsParent();
    // Without the parent the list is empty, which Validate then reports as a missing marker.
    if (!parent) return {};
    Flags flags;
    for (const GameObject* child : parent->Children()) {
        // Children without a GeneratorFlag are passed over, and their own children are not
        // searched.
        if (const Ref<GeneratorFlag> flag = child->Get<GeneratorFlag>()) flags.push_back(flag);
    }
    return flags;
}

GeneratorContent::Flags GeneratorContent::GetAllFlags(GeneratorFlagType generatorFlag) const {
    // A copy, so that filtering leaves the stored list whole.
    Flags flags = generatorFlags;
    std::erase_if(flags, [&](const Ref<GeneratorFlag>& flag) { return flag->generatorFlagType != generatorFlag; });
    return flags;
}

std::vector<Ref<GeneratorTrap>> GeneratorContent::GetAllTraps() const {
    // Expects the "GeneratorFlags" child to exist. Validate refuses an arena without it.
    return GetGeneratorFlagsParent()->GetAllInChildren<GeneratorTrap>();
}

void GeneratorContent::ClearFlags() {
    for (const Ref<GeneratorFlag>& flag : generatorFlags) flag->Owner().Destroy();
    generatorFlags.clear();
}

void GeneratorContent::Validate() const {
    const Flags flags = FindFlags();
    // Item markers are not demanded: an arena may have none.
    for (const GeneratorFlagType needed : {GeneratorFlagType::CharacterSpawner, GeneratorFlagType::EnemySpawner}) {
        const auto isNeeded = [needed](const Ref<GeneratorFlag>& flag) { return flag->generatorFlagType == needed; };
        if (std::ranges::any_of(flags, isNeeded)) continue;
        throw std::invalid_argument(fmt::format("an arena needs a {} marker under GeneratorFlags", NameOf(needed)));
    }
    for (const Ref<GeneratorFlag>& flag : flags) {
        if (kArenaBounds.Contains(flag->Position())) continue;
        throw std::invalid_argument(fmt::format("the marker '{}' at [{}, {}] is outside the arena's bounds",
                                                flag->GetFlagName(), flag->Position().x, flag->Position().y));
    }
}

}  // namespace game

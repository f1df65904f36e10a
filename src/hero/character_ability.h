#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core.h"

namespace game {

/// An upgrade that is bought between survival runs. Its name is part of the key that its level is stored under.
enum class AbilityType {
    Damage,
    Rage,
    Stun,
    Energy,
    Health,
    Vampirism,
    Dovan_Meteor,
    Dovan_Void,
    Dovan_Shot,
    Sivi_Diamond,
    Sivi_Pike,
    Sivi_Enchantress,
    Zorun_Rage,
    Zorun_Eating,
    Zorun_Dragon,
};

/// The bonus of one survival run.
enum class SurvivalBuff { None, Gold, Damage, Vampirism, Protection };

/// Turns ability levels into numbers, and keeps a run's bonus, cooldowns and hit counters.
/// Levels and their values need no instance; without one, all else answers false, 0 or `None`.
class CharacterAbility : public engine::Component {
public:
    static constexpr int kMaxLevel = 5;

    static inline engine::Ref<CharacterAbility> characterAbility;

    /// Asked for by the names of their objects.
    std::vector<engine::Template> effects;

    /// A survival run is going on. Test this before using a level or its value.
    static bool IsEnabled();
    /// The preference that holds an ability's level.
    static std::string LevelKey(AbilityType type);
    static int GetAbilityLevel(AbilityType type);
    /// The level while a run is going on, and 0 otherwise.
    static int LevelInRun(AbilityType type) { return IsEnabled() ? GetAbilityLevel(type) : 0; }
    /// At the top level in a run, where some abilities do something more.
    static bool IsMastered(AbilityType type) { return LevelInRun(type) >= kMaxLevel; }
    /// 0 at level 0.
    static float GetAbilityValue(AbilityType type) { return ValueAt(type, GetAbilityLevel(type)); }
    static float ValueAt(AbilityType type, int level);
    /// Multiplies by the ability's value, in a run in which the ability has a level.
    static int ModifyByAbilityValueAsInt(AbilityType type, float value);

    static SurvivalBuff survivalBuff();
    static void SetSurvivalBuff(SurvivalBuff buff);
    static bool IsBuff(SurvivalBuff buff);
    static float GetBuffValue(SurvivalBuff buff);

    /// The ability has a level, and is not cooling down.
    static bool IsReady(AbilityType type);
    static void SetCooldown(AbilityType type, float cooldown);
    static void SetTick(AbilityType type, int ticks);
    /// Counts a hit, and says whether the ability's turn has come.
    static bool ReduceTickAndReady(AbilityType type);

    static void SpawnEffectForParent(const std::string& effectName, engine::Ref<engine::GameObject> parent,
                                     engine::Vec2 localPosition);

private:
    void OnCreate() override;
    void OnFrame() override;

    SurvivalBuff runBuff = SurvivalBuff::Gold;
    std::map<AbilityType, int> abilityTicks;
    std::map<AbilityType, float> abilityCooldowns;
};

}  // namespace game

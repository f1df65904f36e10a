/*
 * Works out what the hero's survival abilities and the run's buff are worth, and when an ability
 * may act. Levels are read from the preferences and turned into values by a fixed table, while
 * cooldowns, ticks and the buff live in the registered component. Without that component no
 * ability is ready, the buff is None and setters do nothing.
 */
#include "hero/character_ability.h"

#include <algorithm>
#include <array>

#include "platform/preferences.h"
#include "survival/survival.h"

namespace game {

using namespace engine;

DESCRIBE_ENUM(AbilityType, Damage, Rage, Stun, Energy, Health, Vampirism, Dovan_Meteor, Dovan_Void, Dovan_Shot,
              Sivi_Diamond, Sivi_Pike, Sivi_Enchantress, Zorun_Rage, Zorun_Eating, Zorun_Dragon);
DESCRIBE_ENUM(SurvivalBuff, None, Gold, Damage, Vampirism, Protection);
DESCRIBE(CharacterAbility, FIELDS(effects), STATE(survivalBuff),
         METHODS(GetAbilityLevel, GetAbilityValue, SetSurvivalBuff, IsReady), STATICS(characterAbility));

namespace {

using Values = std::array<float, CharacterAbility::kMaxLevel>;

// The first entry belongs to level 1. Some rows fall as the level rises, such as Stun from 6 to 2,
// so a higher level does not always mean a larger number. A new ability needs a row here, or its
// values are all zero.
Values ValuesByLevel(AbilityType type) {
    using enum AbilityType;
    switch (type) {
        case Damage:
        case Zorun_Rage:
        case Zorun_Dragon: return {1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
        case Rage: return {1.5f, 2, 2.5f, 3, 4};
        case Stun: return {6, 5, 4, 3, 2};
        case Energy:
        case Health: return {10, 20, 30, 40, 50};
        case Vampirism: return {0.4f, 0.6f, 0.8f, 1, 1.2f};
        case Dovan_Meteor:
        case Sivi_Diamond: return {12, 10, 8, 6, 4};
        case Dovan_Void: return {10, 15, 20, 25, 30};
        case Dovan_Shot:
        case Sivi_Pike: return {5, 10, 15, 20, 25};
        case Sivi_Enchantress: return {3, 5, 8, 12, 15};
        case Zorun_Eating: return {1, 2, 3, 4, 5};
    }
    return {};
}

}  // namespace

void CharacterAbility::OnCreate() {
    characterAbility = this;
}

void CharacterAbility::OnFrame() {
    for (auto& [type, cooldown] : abilityCooldowns) {
        // An entry may end slightly below zero, which IsReady counts as ready.
        if (cooldown > 0) cooldown -= Time::Delta();
    }
}

bool CharacterAbility::IsEnabled() {
    return Survival::isSurvivalLevel();
}

std::string CharacterAbility::LevelKey(AbilityType type) {
    // The enum's name is part of the key, as in "Abl_Damage", so renaming a value would cut it off
    // from its stored level.
    return "Abl_" + NameOf(type);
}

int CharacterAbility::GetAbilityLevel(AbilityType type) {
    return std::max(platform::Preferences::GetInt(LevelKey(type)), 0);
}

float CharacterAbility::ValueAt(AbilityType type, int level) {
    // Level 2 of Energy reads index 1 and gives 20. Levels above the maximum use the last entry,
    // and level 0 gives 0 without touching the table.
    return level > 0 ? ValuesByLevel(type)[std::min(level, kMaxLevel) - 1] : 0;
}

int CharacterAbility::ModifyByAbilityValueAsInt(AbilityType type, float value) {
    // With an ability value of 1.1, 12 becomes 13.2 and then 13. Without a level the value passes
    // unmultiplied, since a factor of 0 would wipe it out.
    return IsEnabled() && GetAbilityLevel(type) > 0 ? FloorToInt(value * GetAbilityValue(type)) : Truncate(value);
}

SurvivalBuff CharacterAbility::survivalBuff() {
    return characterAbility ? characterAbility->runBuff : SurvivalBuff::None;
}

void CharacterAbility::SetSurvivalBuff(SurvivalBuff buff) {
    if (characterAbility) characterAbility->runBuff = buff;
}

bool CharacterAbility::IsBuff(SurvivalBuff buff) {
    return IsEnabled() && characterAbility && characterAbility->runBuff == buff;
}

// Does not ask whether the buff is in force; IsBuff tells that. Buffs without a number of their
// own give a neutral 1.
float CharacterAbility::GetBuffValue(SurvivalBuff buff) {
    if (!characterAbility) return 0;
    if (buff == SurvivalBuff::Gold || buff == SurvivalBuff::Damage) return 2;
    return buff == SurvivalBuff::Protection ? 0.5f : 1;
}

bool CharacterAbility::IsReady(AbilityType type) {
    // An ability that has had no cooldown yet gets an entry of zero here, and so is ready.
    return characterAbility && GetAbilityLevel(type) > 0 && characterAbility->abilityCooldowns[type] <= 0;
}

void CharacterAbility::SetCooldown(AbilityType type, float cooldown) {
    if (characterAbility) characterAbility->abilityCooldowns[type] = cooldown;
}

void CharacterAbility::SetTick(AbilityType type, int ticks) {
    if (characterAbility) characterAbility->abilityTicks[type] = ticks;
}

bool CharacterAbility::ReduceTickAndReady(AbilityType type) {
    // Each call uses up a tick, but only for an ability with a level. After SetTick with 3 the
    // third call is true, and so are later ones until the ticks are set again.
    return characterAbility && GetAbilityLevel(type) > 0 && --characterAbility->abilityTicks[type] <= 0;
}

void CharacterAbility::SpawnEffectForParent(const std::string& effectName, Ref<GameObject> parent, Vec2 localPosition) {
    if (!characterAbility) return;
    for (const Template& effect : characterAbility->effects) {
        if (!effect || effect->name != effectName) continue;
        const Ref<GameObject> copy = effect.CreateUnder(parent);
        copy->SetLocalPosition(localPosition);
        // A template may be kept switched off, and its copy would then stay unseen.
        copy->SetActive(true);
        return;
    }
}

}  // namespace game

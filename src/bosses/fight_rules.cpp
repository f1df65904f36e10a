/*
 * Decides which stage of a boss fight fires. Every physics step first runs down the timers of all
 * stages, then, unless the current stage is still in its action time, walks the list in order and
 * tests conditions. One ordinary stage at most becomes current in a step, while `assync` stages
 * fire alongside it. The `started` flag and the cooldown together keep a stage from firing again
 * too soon.
 */
#include "bosses/fight_rules.h"

#include <algorithm>

#include "enemies/enemy.h"
#include "foundation/smart_math.h"
#include "hero/character.h"

namespace game {

using namespace engine;

namespace {

using Comparison = AIBossFight::AIConditionSubtype;

enum class Bound { Excluded, Included };

// With `Included`, a measure of exactly 50 satisfies both `Less` 50 and `More` 50; with `Excluded`
// it satisfies neither. `Equal` and `NotEqual` ignore `bound`.
bool Compare(float measure, Comparison comparison, int value, Bound bound) {
    const float limit = static_cast<float>(value);
    const bool countsAsBeyond = bound == Bound::Included && measure == limit;
    switch (comparison) {
        case Comparison::Equal: return measure == limit;
        case Comparison::NotEqual: return measure != limit;
        case Comparison::Less: return measure < limit || countsAsBeyond;
        case Comparison::More: return measure > limit || countsAsBeyond;
    }
    return false;
}

float Percent(int whole, int part) {
    return SmartMath::Percent(static_cast<float>(whole), static_cast<float>(part));
}

}  // namespace

DESCRIBE_ENUM(AIBossFight::AIConditionType, Null, SelfHealth, CharacterHealth, Stage, Distance);
DESCRIBE_ENUM(AIBossFight::AIConditionSubtype, Equal, NotEqual, Less, More);
DESCRIBE(AIBossFight::AICondition, FIELDS(ownerAI, targetAI, isTargetCharacter, typeAI, subtypeAI, valueAI));
DESCRIBE(AIBossFight::AIFightStage,
         FIELDS(title, enabled, conditions, assync, cyrcled, started, cooldown, actionTime, trigger));
DESCRIBE(AIBossFight, FIELDS(currentStageID, stages));
DESCRIBE(AIStageList);
DESCRIBE(AIBossCatch);

bool AIBossFight::AICondition::CheckCondition() const {
    const Ref<Character> hero = Character::activeCharacter;
    switch (typeAI) {
        case AIConditionType::Null: return false;
        case AIConditionType::SelfHealth: {
            const Enemy& enemy = *targetAI->Get<Enemy>();
            return Compare(Percent(enemy.MaxHealth(), enemy.CurHealth()), subtypeAI, valueAI, Bound::Excluded);
        }
        case AIConditionType::CharacterHealth:
            return hero && Compare(Percent(Character::kBaseMaximum, hero->health), subtypeAI, valueAI, Bound::Included);
        case AIConditionType::Stage: {
            const bool isCurrent = targetAI->Get<AIBossFight>()->currentStageID == valueAI;
            // Only the two equality subtypes can match here, so a stage condition with `Less` or
            // `More` is false whatever the current stage.
            return subtypeAI == (isCurrent ? Comparison::Equal : Comparison::NotEqual);
        }
        case AIConditionType::Distance: {
            if (isTargetCharacter && !hero) return false;
            const Vec2 there = isTargetCharacter ? hero->Position() : targetAI->Position();
            return Compare(Distance(ownerAI->Position(), there), subtypeAI, valueAI, Bound::Included);
        }
    }
    return false;
}

bool AIBossFight::AIFightStage::ChechStage() const {
    // The check for emptiness is needed because `all_of` is true for an empty list, which would
    // let a stage without conditions fire.
    return _cooldown <= 0 && !started && !conditions.empty() &&
           std::ranges::all_of(conditions, &AICondition::CheckCondition);
}

void AIBossFight::AIFightStage::SetEnabled() {
    _cooldown = cooldown;
    _actionTime = actionTime;
    trigger.Invoke();
    started = true;
}

void AIBossFight::AIFightStage::SetDisabled() {
    // A stage that is not cyclic keeps `started` set, and so fires once only.
    if (cyrcled) started = false;
}

void AIBossFight::AIFightStage::UpdateStage() {
    _cooldown -= Time::Delta();
    _actionTime -= Time::Delta();
}

AIBossFight::AIFightStage* AIBossFight::currentStage() {
    // `currentStageID` is 0 before any choice, which is also a real index, so `hasChosen` has to
    // tell the two cases apart.
    return hasChosen ? &stages.at(currentStageID) : nullptr;
}

void AIBossFight::OnPhysicsStep() {
    for (AIFightStage& stage : stages) stage.UpdateStage();
    // This holds back `assync` stages too. Cooldowns have already been counted down above, so they
    // go on running during the action time.
    if (currentStage() && currentStage()->_actionTime > 0) return;

    bool isChosen = false;
    for (int index = 0; index < std::ssize(stages); ++index) {
        AIFightStage& stage = stages[index];
        if (!stage.enabled || !stage.ChechStage()) continue;
        if (stage.assync) {
            stage.SetEnabled();
            // Released at once, since it never becomes current and nothing else would release it.
            // If it is cyclic, only its cooldown then delays the next firing.
            stage.SetDisabled();
        } else if (!isChosen) {
            // The old stage must be released before `currentStageID` changes, or the new one would
            // be released in its place. The loop runs on afterwards, so later `assync` stages
            // still get their turn, and their stage conditions already see the new index.
            if (currentStage()) currentStage()->SetDisabled();
            currentStageID = index;
            isChosen = hasChosen = true;
            stage.SetEnabled();
        }
    }
}

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace game {

/// A table of rules for a fight: in each physics step it fires the first stage whose conditions hold.
class AIBossFight : public engine::Component {
public:
    enum class AIConditionType { Null, SelfHealth, CharacterHealth, Stage, Distance };
    enum class AIConditionSubtype { Equal, NotEqual, Less, More };

    /// Compares a measure of `targetAI` with `valueAI`. `Less` and `More` are strict for `SelfHealth`, never hold for
    /// `Stage`, and take in the bound for the others.
    struct AICondition {
        /// Where a distance is measured from.
        engine::Ref<engine::GameObject> ownerAI;
        engine::Ref<engine::GameObject> targetAI;
        /// A distance is measured to the hero.
        bool isTargetCharacter = false;
        AIConditionType typeAI = AIConditionType::Null;
        AIConditionSubtype subtypeAI = AIConditionSubtype::Equal;
        int valueAI = 0;

        bool CheckCondition() const;
    };

    struct AIFightStage {
        std::string title;
        bool enabled = true;
        /// All must hold, and there must be some.
        std::vector<AICondition> conditions;
        /// It fires beside the current stage, and does not take its place.
        bool assync = false;
        /// It may fire again.
        bool cyrcled = false;
        bool started = false;
        float cooldown = 60;
        float _cooldown = 0;
        /// No other stage is looked at for this long after it has become the current one.
        float actionTime = 0;
        float _actionTime = 0;
        engine::Event trigger;

        /// Whether it would fire now.
        bool ChechStage() const;
        /// Fires it.
        void SetEnabled();
        /// Lets a cyclic stage fire again.
        void SetDisabled();
        /// Counts down by one physics step.
        void UpdateStage();
    };

    int currentStageID = 0;
    std::vector<AIFightStage> stages;

private:
    void OnPhysicsStep() override;

    /// Null until a stage has been chosen.
    AIFightStage* currentStage();

    bool hasChosen = false;
};

// Marks for a designer's own use.
class AIStageList : public engine::Component {};
class AIBossCatch : public engine::Component {};

}  // namespace game

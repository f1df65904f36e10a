#pragma once

#include <vector>

#include "enemies/hesta/combo.h"

namespace game {

/// A Hesta of the upper ranks. Besides the combo it has a shockwave, and a rush that it charges up for and then runs to
/// and fro, left first, with its body out of physics.
class RushingHesta : public ComboHesta {
public:
    // The rush.
    /// A child whose trigger is active during the rush.
    engine::Ref<engine::GameObject> disableDetector;
    /// How long it charges, and how long it has.
    float disableChargeTime = 10;
    float disableChargeDelay = 0;
    float disableSpeed = 3;
    /// The physics steps of each leg, the current leg, and the steps taken on it.
    std::vector<int> _stage_steps{25, 50, 25};
    int _disWalkSideID = 0;
    int _disWalkCountID = 0;
    /// The cooldown of a charge, and its countdown.
    float disableRate = 0.4f;
    float disableDelay = 0;
    /// The value that each step of a rush gives the rush mark, and the mark, above 0 while a rush runs. Both names are
    /// spelled as content knows them, with a Cyrillic capital A.
    float disableАnimationRate = 0.4f;
    float disableАnimationDelay = 0;

    // The shockwave.
    /// One wave, which must remove itself.
    engine::Template earthEffect;
    /// The index of the last pair of waves, and of the next.
    float jumpEarthVolume = 5;
    float jumpEarthRate = 0;
    /// Where the waves spread from.
    engine::Vec2 stayPos;

    bool IsRushing() const { return disableАnimationDelay > 0; }
    /// Starts the rush.
    void TriggerSpellID3();
    /// Ends the charge or the rush.
    void DisableSpellID3();
    /// Raises one pair of waves, and schedules the next.
    void EarthVolume();

    void Validate() const override;

protected:
    void ShowCombo() override;
    void ComboHit(Stage stage) override;
    void OnDestroyEnemy() override;

    virtual bool FullComboStuns() const = 0;
    /// Whether it would rush on over this.
    virtual bool IsSafeFooting(const engine::Collider& /*floor*/) const { return true; }

    /// The hero is near and level with it, and the cooldown is over.
    bool HasOpeningForRush() const;
    /// One step of the charge. False when that is complete, and the rush has begun.
    bool Charges();
    /// One step of the rush.
    void DisableWalk();

    static constexpr float kComboStun = 2;

private:
    void NextLeg();
    bool IsLegBlocked(engine::Vec2 course);
};

}  // namespace game

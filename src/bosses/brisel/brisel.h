#pragma once

#include <vector>

#include "bosses/boss.h"
#include "interface/dialogue/speech_bubbles.h"

namespace game {

class BriselBlast;
class BriselGorvBird;
class BriselNumbers;
class BriselRootAttack;

/// The last boss. She stands still inside one of three auras, each of which presses harder the longer it lasts, until
/// the hero sends one of her birds into her and she has to draw the next. Below half health all three are worse.
///
/// Each aura has a file of its own. A `timeTo` field is a period, and a `delayTo` field its countdown.
class BossBrisel : public EnemyBoss {
public:
    /// The values of `auraID`, in the order in which they follow each other.
    enum Aura { kStone, kBlack, kBlue, kAuraCount };

    static inline engine::Ref<BossBrisel> bossBrisel;

    // The stone aura: hands from below, and a resistance to all but punches. Every `resistanceRange` seconds that
    // grows by as many percent, times the factors.
    float resistanceMultiply = 1;
    float resistanceHardRate = 2;
    float resistanceRange = 5;
    engine::Template stoneHandPreff;
    int stoneHandDamage = 0;
    float minHandY = 0;
    float timeToHandAttack = 1;
    float delayToHandAttack = 1;
    /// In the hard stage a second hand follows, this far ahead of the hero.
    float timeToSecondHand = 1;
    float stoneHandDistance = 2.5f;

    // The black aura: a bite every `damageRange` seconds, each worse than the last.
    engine::Template damageEffect;
    float damageMultiply = 1;
    float damageHardRate = 2;
    float damageRange = 5;
    float silenceTime = 2.5f;

    // The blue aura: it burns energy in the same way, and drops crates of health.
    engine::Template energyBurnEffect;
    float energyBurnMultiply = 0;
    float energyBurnRange = 5;
    engine::TemplateOf<Enemy> lifeCrate;
    /// Content gives as many empty slots as there are to be crates.
    std::vector<engine::Ref<Enemy>> lifeCrates;

    // The blue aura in the hard stage: columns of shots, then roots, and crates in between.
    engine::TemplateOf<BriselBlast> blastPreff;
    float maxBlastY = 11.5f;
    float blastRange = 1;  ///< Between two columns.
    int blastSteps = 10;   ///< The columns on each side of the hero.
    int blastDamage = 10;
    int blastCount = 3;  ///< The shots of each column.
    float timeToBlast = 4;
    float delayToBlast = 0;
    /// She gives warning this long before a blast, with one of these lines.
    float delayToSpeechBlast = 3.5f;
    std::vector<DialogFrame> briselSpeechList;
    /// A blast slows the birds for this long.
    float timeSlowBirds = 2;
    engine::Template cratePreff;
    int cratesCount = 2;
    float cratesFallXRandom = 10;
    engine::TemplateOf<BriselRootAttack> rootPreff;
    float timeToRootAfterBlast = 2;
    float minRootY = -0.25f;
    float rootRange = 1;  ///< Between two roots.
    int rootSteps = 15;
    int rootDamage = 10;
    float rootPerRootDelay = 0.5f;

    // The change of aura.
    int auraID = kStone;
    float auraTime = 0;  ///< How long this aura has lasted.
    /// While this is false, the next aura is due.
    bool auraSwitched = false;
    float timeToSwitchAura = 3;
    float delayToSwitchAura = 0;
    engine::Ref<engine::GameObject> magicCircle;
    /// One for each aura.
    std::vector<engine::Ref<engine::GameObject>> auraEffects;
    engine::TemplateOf<BriselNumbers> briselNumbersPreff;
    engine::TemplateOf<BriselGorvBird> birdPreff;
    /// Slots, like `lifeCrates`.
    std::vector<engine::Ref<BriselGorvBird>> birds;
    engine::Ref<engine::GameObject> gorvSpawnPoint;
    /// What birds circle before the hard stage, and in it.
    std::vector<engine::Ref<engine::GameObject>> birdPointsStage1;
    std::vector<engine::Ref<engine::GameObject>> birdPointsStage2;

    // The wave with which she answers too much damage from close by.
    engine::Template knocEffect;
    float rangeToKnocback = 3;
    int damageToKnocback = 25;
    int accumDamage = 0;
    DialogFrame knocbackSpeech;
    float knocbackSpeechTime = 1;

    /// While this runs she only talks.
    float speechTime = 0;
    /// Without this a punch does nothing but cost the hero energy.
    bool closeFightDamage = false;

    // brisel.cpp

    /// True from the first time that it is asked with her health below half.
    bool HardStage();
    std::vector<engine::Vec2> GetBirdPoints() const;
    void UpdateSpell() override;
    /// Starts drawing the next aura, unless she is at that already.
    void SwitchAura();

    void TakeDamage(int count) override;
    void TakeDamagePunch(int count) override;
    void TakeInstantDamage(int /*count*/) override {}
    using EnemyBoss::TakeStun;
    void TakeStun(float /*time*/, engine::Vec2 /*pos*/, float /*force*/) override {}
    void TakeInstaStun(float /*time*/) override {}
    void Die() override;
    void Validate() const override;

    // Each makes an aura start afresh the next time round.
    void ExitAura01() { delayToHandAttack = 0; }
    void ExitAura02() { damageCounter = 0; }
    void ExitAura03();

    // stone_aura.cpp

    /// In percent, when the stone aura has lasted this long.
    float StoneResistance(float seconds);

    // blue_aura.cpp

    void CreateSpeech() { SayOneOf(briselSpeechList); }
    void ThrowCrates();

private:
    // brisel.cpp
    void WarmUpBlast();
    /// True while she is drawing the circle.
    bool IsSwitchingAura();
    void ReplaceBirds();
    void RunAura();
    /// Counts the aura's age in periods. True when `counter` has just gone up.
    bool Ticks(int& counter, float period) const;
    void NoteCloseDamage(int amount);

    // stone_aura.cpp
    void RunStoneAura();
    void RaiseHand(float x);
    engine::Routine PushStoneHand();

    // black_aura.cpp
    void RunBlackAura();

    // blue_aura.cpp
    void RunBlueAura();
    void BurnEnergy();
    void DropLifeCrate();
    void RunStorm();
    void Blast();
    engine::Routine RootInvoke(float time);

    bool overlapStage = false;
    bool isBossLoaded = false;
    int damageCounter = 0;
    int energyBurnCounter = 0;
    /// She has given warning of the next blast.
    bool speechBlast = false;
};

}  // namespace game

#pragma once

#include <vector>

#include "bosses/boss.h"
#include "interface/dialogue/speech_bubbles.h"

namespace game {

class DopplerEffect;
class SiviCorruptedWater;
class SiviSigmentedShield;
class SiviSwordBullet;
class TargetedBullet;

/// The second boss, Sivi's shadow. Her health chooses among three stages, each in a file of its own:
///
/// - duel_stage.cpp: she calls swords up under the hero, and dashes to his side to strike.
/// - curse_stage.cpp: she keeps away and throws pikes, and ends each speech with a curse that leaves a pool.
/// - shield_stage.cpp: she rains swords from behind a shield, and can be hurt only once that has been broken.
///
/// A field that starts with an underscore is the countdown of the one that it is named after.
class BossSivi : public EnemyBoss {
public:
    enum class Stage { Duel, Curse, Shield };

    struct SiviEnemyToSpawn {
        engine::TemplateOf<Enemy> enemy;
        /// It rises only from a pool that lies below this.
        float height = 0;
    };

    /// Where a broken shield throws her, in the world.
    static constexpr engine::Vec2 dropPoint{84.5f, -33};

    static inline engine::Ref<BossSivi> sivi;

    Stage stage = Stage::Duel;
    bool isImmortal = false;
    engine::Ref<DopplerEffect> dopplerEffect;

    // The duel.
    float shadowStepDelay = 1;
    float _shadowStepDelay = 0;
    int shadowStepDamage = 0;
    bool shadowWalk = false;  ///< She is dashing to the hero.
    float lightSwordDelay = 1;
    float _lightSwordDelay = 0;
    engine::TemplateOf<SiviSwordBullet> lightSword;

    // The curse.
    float escapeDelay = 0;
    float _escapeDelay = 0;
    bool escapeWalk = false;  ///< She is dashing anywhere else.
    engine::TemplateOf<TargetedBullet> siviPike;
    /// A pike leaves from `rightPoint` when she looks to the left.
    engine::Ref<engine::GameObject> rightPoint;
    engine::Ref<engine::GameObject> leftPoint;
    int pikeDamage = 15;
    float throwDelay = 0;
    float _throwDelay = 0;
    /// Where she makes her speeches, and raises her shield.
    engine::Ref<engine::GameObject> pointOfBlahBlah;
    std::vector<DialogFrame> siviSpeechList;
    float speechTime = 1;
    bool _speechActive = false;
    /// The percentage of her health whose loss starts a speech, and how much she has lost since the last.
    float takenDamagePerCorruption = 10;
    float takenDamage = 0;
    engine::Template corruptedWaterBuff;
    engine::Template corruptedWaterPreff;
    std::vector<engine::Ref<SiviCorruptedWater>> waterList;

    // The shield.
    engine::TemplateOf<SiviSigmentedShield> sigmentedShieldPreff;
    engine::Ref<SiviSigmentedShield> sigmentedShield;
    /// On the hard difficulty she heals behind it.
    int healthUp = 0;
    float healDelay = 0;
    float circledSwordDelay = 0;
    float _circledSwordDelay = 4;
    engine::TemplateOf<SiviSwordBullet> circledSwordPref;
    /// How long she lies open once it is broken, and what is left of that.
    float afterShieldStunTimeEasy = 20;
    float afterShieldStunTimeHard = 10;
    float timeInOut = 0;
    /// Meanwhile enemies rise from the pools.
    float spawnDelay = 0;
    std::vector<SiviEnemyToSpawn> enemyToSpawnList;
    engine::Template spawnEffect;
    /// The highest index, among the pools of one wave, that an enemy rises from.
    int enemiesLimiter = 999;

    // sivi.cpp

    void UpdateSpell() override;
    void TakeDamage(int count) override;
    void TakeDamagePunch(int count) override { TakeDamage(count); }
    void TakeInstantDamage(int count) override;
    using EnemyBoss::TakeStun;
    /// Only keeps her down for longer, once her shield is broken.
    void TakeStun(float time, engine::Vec2 pos, float force) override;
    void TakeInstaStun(float time) override;
    void Die() override;
    void CleanAllStrikes();

    // duel_stage.cpp

    /// She is dashing at the hero, or her strike has yet to land.
    bool IsStriking() const { return shadowWalk || HasPendingCall("Damage"); }
    /// The strike at the end of a dash lands.
    void Damage();

    // curse_stage.cpp

    void ThrowPike();
    /// A curse has run out, and its pool is due.
    void PushCorruption() { corruptionReady = true; }
    void AddCorruptedWater(engine::Ref<SiviCorruptedWater> water) { waterList.push_back(water); }
    /// The place for a pool that is nearest to where the hero last stood.
    engine::Vec2 GetBestCorruptionPoint() const;
    /// One of the escape points that are well away from the hero, or else the farthest.
    engine::Vec2 FindBestPointRandom() const;
    engine::Vec2 FindBestPoint() const { return FindBestPointRandom(); }

    // shield_stage.cpp

    /// Breaks the shield and throws her down.
    void DropGround();
    /// Thins a list at random down to `maxPoints`. Its last entry stays.
    static void GetSpawnPoints(std::vector<engine::Vec2>& list, int maxPoints);
    /// Empty when nothing rises from a pool this high.
    engine::TemplateOf<Enemy> GetSpawnUnitUnderLine(float height) const;

private:
    // sivi.cpp
    void ChooseStage();
    void Enter(Stage next);
    void BeginDash(engine::Vec2 destination);
    /// Flies on for one step. True once she has arrived, and the dash is over.
    bool Dash();
    void BeginEscape(engine::Vec2 destination);
    void ContinueEscape();

    // duel_stage.cpp
    void RunDuelStage();
    void CallSword();
    void BeginShadowStep();
    void ContinueShadowStep();
    void CloseIn();

    // curse_stage.cpp
    void RunCurseStage();
    void FormPool();
    void GoToSpeak();
    void ContinueSpeech();
    void KeepAwayAndThrow();

    // shield_stage.cpp
    void RunShieldStage();
    void FightFromBehindShield();
    void LooseSwordRing();
    void LieOpen();
    void SummonFromPools();
    void RestartWindow();

    bool isStarted = false;
    /// Where the running dash ends, and how far away that was in the last step.
    engine::Vec2 bestPoint;
    float lastDistance = 0;
    float _speechTime = 0;
    /// She catches her breath after an escape, before she throws.
    float _preferation = 0;
    bool waitToPike = false;
    bool corruptionReady = false;
    float _healDelay = 0;
    float _spawnDelay = 0;
    /// The warning of the next ring of swords has sounded.
    bool swordsPushing = false;
};

}  // namespace game

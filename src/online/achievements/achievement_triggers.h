#pragma once

#include "engine/core.h"

// Components that let buttons, animations and scenes count towards achievements.

namespace game {

/// One method for each deed that content may report.
class AchivRate : public engine::Component {
public:
    /// On the credits: counts them as seen once they have stayed open for long enough.
    bool seeChedits = false;

    void Rateachiv();
    /// The story is finished.
    void AchivHero();
    void Seecredits();
    void UseHeal();
    void UseEnergy();
    void UseImmortal();
    void Sivicake();
    void buy();

private:
    void OnEnable() override;
    void OnDisable() override { CancelCalls(); }
};

/// Counts a start of the game, once the logo has gone.
class EnterGameCounter : public engine::Component {
public:
    void WaitForLogo();

private:
    void OnEnable() override;
};

/// Counts its level as the first feat of the difficulty that it is played on.
class achivscripts : public engine::Component {
private:
    void OnStart() override;
};

/// Two more deeds: helping the makers, and opening a hoard.
class helperrazrab : public engine::Component {
public:
    void helperraz();
    void Tainik();
};

// Marks that content may carry. They do nothing.
class AchievementTracker : public engine::Component {};
class AchivTainik : public engine::Component {};
class PermsUnlock : public engine::Component {};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core.h"

namespace game {

class Character;

/// The hero and the difficulty that the player picked. The first holder outlives its scene; nothing of it is stored.
class CharChoice : public engine::Component {
public:
    enum class Char { ZORUN, SIVI, DOVAN };
    enum class Difficult { EASY, HARD };

    static inline engine::Ref<CharChoice> charChoice;

    Char character = Char::DOVAN;
    Difficult difficult = Difficult::EASY;

    static void SetChar(int id);
    static void SetDifficult(int id);
    /// Without a holder nobody has chosen, and the story's first hero plays.
    static Char GetChar();
    static Difficult GetDifficult();

    // For buttons. A number that stands for nothing picks the first hero, or the easy game.
    void SaveChar(int id);
    void SaveDiffucilt(int id);

private:
    void OnStart() override;
};

/// Of three things, the one that is that hero's.
template <class Thing>
Thing OfHero(CharChoice::Char hero, const Thing& zoruns, const Thing& sivis, const Thing& dovans) {
    return hero == CharChoice::Char::ZORUN ? zoruns : hero == CharChoice::Char::SIVI ? sivis : dovans;
}

/// Holds a level's three hero templates.
class CharManagerScript : public engine::Component {
public:
    static inline engine::Ref<CharManagerScript> manager;

    engine::TemplateOf<Character> sivi;
    engine::TemplateOf<Character> dovan;
    engine::TemplateOf<Character> zorun;

    /// Creates the chosen hero. The survival scene has its heroes standing ready, and gets one of those.
    engine::Ref<Character> Spawn(engine::Vec2 spawnChar) const;

    /// Only the chosen hero comes into a level: the other two would hold their pictures and sounds for nothing.
    void VisitCreatable(engine::ValueVisitor& visitor) override;

private:
    void OnCreate() override;
};

/// Starts a level: settles its difficulty, puts the hero in it and sets the first checkpoint.
class CharHandler : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    static inline engine::Ref<CharHandler> charHandler;

    /// The level opens with the page that explains the controls.
    bool showControlls = false;
    bool showVideoAd = false;
    /// The objects of one difficulty only. A level without both lists keeps its objects as they are.
    Objects easyHook;
    Objects hardHook;
    engine::Vec2 startPosition;
    engine::Ref<engine::GameObject> spawnPoint;
    /// The level is always played at `diffDefault`.
    bool useDefault = false;
    CharChoice::Difficult diffDefault = CharChoice::Difficult::EASY;

    /// The difficulty in force.
    CharChoice::Difficult currentDif = CharChoice::Difficult::EASY;

    engine::Vec2 getSpawn() const;

    /// Hides the objects of the difficulty in force, or brings them back.
    static void HideLevel();
    static void ShowLevel();

    /// Makes the spawn position the checkpoint and the last safe place.
    void Point();

private:
    void OnCreate() override;
    void OnStart() override;

    void KeepObjectsOfDifficulty();
    void SetLevelActive(bool active);
};

}  // namespace game

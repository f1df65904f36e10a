/*
 * Checks which hero, companion and level objects appear for the player's choice, and what a death
 * changes. The choice of hero or difficulty is made first and the scene opened afterwards, because
 * spawning acts on it then. Two small visitors are handed to components to learn what they would
 * make or show, without making or loading any of it.
 */
#include "hero/death_trecker.h"
#include "hero/follower.h"
#include "interface/hud/hero_portrait.h"
#include "interface/hud/spell_button.h"
#include "support/drawn_level_test.h"

namespace {

using namespace engine;
using namespace game;

using HeroSpawning = DrawnLevelTest;

// Each difficulty has one object of its own, so its name tells which set stayed. The text ends
// with a line break, so a test can append another object at the same indentation.
const std::string kBothSets = "objects:\n  Easy: {children: {Cushion: {}}}\n  Hard: {children: {Thorn: {}}}\n";

TEST_F(HeroSpawning, EachChoiceBringsItsHeroWithOneCompanion) {
    Run("scene yard\n expect Character.characterInfo == DOVAN");
    // The number 7 stands for no hero and falls back to Zorun.
    for (const auto& [id, type] : {std::pair{"0", "Zorun"}, {"1", "Sivi"}, {"2", "Dovan"}, {"7", "Zorun"}}) {
        // Passing through the menu would show anything left over from the former hero, as a count
        // above 1.
        Run(fmt::format("call CharChoice.SetChar {}\n scene main_menu\n scene yard\n wait 2", id));
        Run(fmt::format("expect {}.count == 1\n expect Character.count == 1\n expect CharChoice.count == 1", type));
        Run("expect Follower.count == 1\n expect FollowerPoints.count == 1");
        EXPECT_LT(Hero().Position().Length(), 0.05f);
        EXPECT_LT(Distance(Follower::dialogPoint(), Hero().Position()), 3.5f);
    }
}

/// Collects the templates that a component says it may make.
struct TemplateList : ValueVisitor {
    void OnReference(Handle& reference) override {
        // A reference to something other than a component, or to nothing, fails the cast and is
        // passed over.
        if (auto* component = dynamic_cast<Component*>(reference.Target())) found.push_back(component->Owner().name);
    }
    std::vector<std::string> found;
};

/// Counts the assets that a component says it may show or play.
struct AssetCount : ValueVisitor {
    // The warm function is not called, so counting loads nothing.
    void OnAsset(FunctionRef<void()> /*warm*/) override { ++count; }
    int count = 0;
};

// Gives the highest count among the handlers of one kind, and 0 if there are none, so a missing
// HUD also fails a test that expects 1.
template <class Handler>
int IconsWarmedByEach() {
    int most = 0;
    for (const Ref<Handler>& handler : FindAll<Handler>()) {
        AssetCount icons;
        static_cast<Component&>(*handler).VisitCreatable(icons);  // as the loader calls it
        most = std::max(most, icons.count);
    }
    return most;
}

// A level warms what its spawner can make, and the faces and spell icons that its HUD can show; with all three
// heroes it held two heroes' pictures for nothing.
TEST_F(HeroSpawning, OnlyTheChosenHeroIsWarmedForALevel) {
    Run("scene yard");
    for (const auto& [id, name] : {std::pair{"0", "zorun"}, {"1", "sivi"}, {"2", "dovan"}}) {
        Run(fmt::format("call CharChoice.SetChar {}\n scene yard\n wait 1", id));
        TemplateList made;
        CharManagerScript::manager->VisitCreatable(made);
        // An assertion, because the next line reads the first entry.
        ASSERT_EQ(made.found.size(), 1u) << name;
        EXPECT_EQ(made.found[0], name);
        EXPECT_EQ(IconsWarmedByEach<UICharImageHandler>(), 1) << name;
        EXPECT_EQ(IconsWarmedByEach<UICharButtonHandler>(), 1) << name;
    }
}

TEST_F(HeroSpawning, ADeathCountsOnceAndForTheChosenHero) {
    Run("wait 2\n call CharChoice.SetChar 1\n scene yard\n wait 2");
    // He is dead already when the cut comes, and it must not count a second death.
    Run("call Character.SetHealth 0\n call Character.CutHealth 5 false\n wait 1");
    Run("expect pref:DeathAll_DeathSivi == 1\n expect pref:SiviDeath_DeathSivi == 1");
    Run("expect pref:DeathAll_DeathDovan == 0\n expect pref:DovanDeath_DeathDovan == 0");
}

TEST_F(HeroSpawning, OnlyTheObjectsOfTheChosenDifficultyStay) {
    chosenDifficulty = CharChoice::Difficult::HARD;
    OpenFlatLevel(kBothSets);
    EXPECT_NEAR(DeathTrecker::deathTrecker->checkPoint.x, 20.5f, 0.01f);
    EXPECT_TRUE(FindByName("Thorn"));

    CharHandler::HideLevel();
    EXPECT_FALSE(FindByName("Thorn"));
    // Showing the level again must bring back the set of the chosen difficulty only, so the
    // Cushion stays away.
    CharHandler::ShowLevel();
    EXPECT_TRUE(FindByName("Thorn"));
    EXPECT_FALSE(FindByName("Cushion"));
}

TEST_F(HeroSpawning, ALevelCanFixItsDifficulty) {
    // This test chooses no difficulty itself: the spawner in the level names HARD and decides.
    OpenFlatLevel(kBothSets + "  Spawner: {CharHandler: {useDefault: true, diffDefault: HARD}}");
    Run("expect CharHandler.currentDif == HARD");
    EXPECT_TRUE(FindByName("Thorn"));
}

TEST_F(HeroSpawning, AnEarlyDeathKeepsWhatTheLevelStartedWith) {
    // One crate stands on its own and the other belongs to Hard. The count of 1 before and after
    // the restart means that the first is not lost and the second does not come back.
    OpenLevel({".P.....c..h.", "############"}, "legend: {h: {extends: crate, parent: Hard}}");
    Run("expect Destructable.count == 1\n call Character.SetHealth 0\n call Character.Restart\n wait 0.1");
    Run("expect Destructable.count == 1");
}

}  // namespace

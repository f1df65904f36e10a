/*
 * Checks the objects that switch others on or off and the zones that act when the hero or a shot
 * enters them. The first test calls each hook by name and compares its children with a table; the
 * others move the hero or place a shot and read what changed. MoveHero matters here because its
 * short wait gives a zone time to notice each entry and exit.
 */
#include <map>

#include "online/achievements/achievement_manager.h"
#include "staging_test.h"

using namespace engine;
using namespace game;

using Toggles = StagingTest;

TEST_F(Toggles, EveryHookSwitchesItsOwnObjects) {
    // The order of the names is part of the test: the children are made in this order, and sign i
    // in the table belongs to name i. For Onandof, "+-..." means that on is switched on, of is
    // switched off and the other three are left alone.
    const std::map<std::string, std::vector<std::string>> fields = {
        {"TurnOn", {"on", "offf"}},
        {"Turnoncan", {"on", "of", "can1", "can2", "img"}},
        {"Omdialog", {"on", "offf", "on2", "dialog"}},
        {"PrevEnabled", {"enableObject"}},
    };
    // One sign for each field: switched on, switched off, or left alone.
    const std::tuple<std::string, const char*, const char*> hooks[] = {
        {"TurnOn", "SimpleMethod", "+."},  {"TurnOn", "onhelper", "+."},       {"TurnOn", "onn", "+."},
        {"TurnOn", "off", "-."},           {"TurnOn", "offon", ".+"},          {"TurnOn", "offing", ".-"},
        {"TurnOn", "ons", "+-"},           {"TurnOn", "ons2", "+-"},           {"TurnOn", "onandof", "++"},
        {"TurnOn", "onandof2", "--"},      {"Turnoncan", "onnn", "..++."},     {"Turnoncan", "ons", "+...."},
        {"Turnoncan", "Onandof", "+-..."}, {"Turnoncan", "off", "---+-"},      {"Turnoncan", "onn", ".+..."},
        {"Turnoncan", "offf", "..--."},    {"Turnoncan", "onmusic", "..+.."},  {"Turnoncan", "ofmusic", "..-.."},
        {"Turnoncan", "offff", "...-."},   {"Omdialog", "ons", "+-.."},        {"Omdialog", "on3", "..+."},
        {"Omdialog", "picter", ".-.+"},    {"PrevEnabled", "SetEnabled", "+"},
    };
    OpenYard();
    for (const auto& [type, hook, signs] : hooks) {
        // Both starting states are needed. A child that was already on would look the same whether
        // the hook switched it on or left it alone.
        for (const bool before : {false, true}) {
            std::string links;
            std::string children;
            for (const std::string& field : fields.at(type)) {
                links += fmt::format("{0}: {0}, ", field);
                children += fmt::format("{}: {{active: {}}}, ", field, before);
            }
            // Each field links to a child of the same name. For PrevEnabled the text reads
            // {PrevEnabled: {enableObject: enableObject, }, children: {enableObject: {active:
            // false}, }}.
            const auto object = Spawn(fmt::format("{{{}: {{{}}}, children: {{{}}}}}", type, links, children));
            // Objects from earlier rounds are still in the yard, so the call names the one it
            // means.
            Run(fmt::format("call {}:{}.{}", object->name, type, hook));
            for (std::size_t i = 0; i < object->Children().size(); ++i) {
                EXPECT_EQ(object->Children()[i]->IsActive(), signs[i] == '.' ? before : signs[i] == '+')
                    << type << hook;
            }
        }
    }
}

TEST_F(Toggles, ASkippedSceneClosesItself) {
    OpenYard();
    const auto scene =
        Spawn("{extends: switch_zone, TurnOn: {on: Show, useSkip: true}, children: {Show: {active: false}}}", {5, 0});
    MoveHero({5, 0});
    EXPECT_TRUE(scene->FindChild("Show")->IsActive());
    Run("key tap Space\n wait 0.6");
    EXPECT_FALSE(scene->IsActive());
}

TEST_F(Toggles, AnEventZoneCountsTheHeroOnceHoweverManyCollidersHeHas) {
    OpenYard();
    // The two amounts differ so that the sum tells which action ran: one entry and one exit give 1
    // and then 11, while a doubled entry would already show 2.
    Spawn("{extends: event_zone, EventZone: {onEnter: [Character.AddCoins 1], onExit: [Character.AddCoins 10]}}",
          {5, 0});
    MoveHero({5, 0});
    EXPECT_EQ(Hero().coins, 1);
    MoveHero({0, 0});
    EXPECT_EQ(Hero().coins, 11);
}

TEST_F(Toggles, APlateOpensAGateAndATargetRevealsAPrize) {
    OpenLevel(R"(
origin: [0, -1]
legend:
  a: {extends: gate, name: First}
  e: {extends: gate, name: Second}
  p: {extends: pressure_plate, EventZone: {onEnter: [openquest.Opendor, "First:DoorSystem.OpenDoor"]}}
  s: {extends: target, children: {Lit: {PrevEnabled: {enableObject: Prize}}}}
  z: {extends: chest, name: Prize, active: false}
map: |
  ..........s.....
  ................
  .P..p..a....z..e
  ################
)");
    // Gate First stands in column 7, so the hero gets past 9 only if the plate in column 4 has
    // opened it. Second must stay shut because the action names First alone.
    Run("key down D\n until Character.x > 9 3\n key up D\n expect Second:DoorSystem.isOpen == false");
    // The centre of the target's cell, column 10 in the third row from the bottom.
    Shot({10.5f, 2.5f});
    Run("until Prize:active == true 1");
}

TEST_F(Toggles, TheDoorwayTakesTheHeroInAndShowsTheResults) {
    OpenYard();
    // D stays down the whole time, so the hero would run past 4 if the doorway did not hold him.
    Run("spawn doorway_exit 3 0\n key down D\n until UILevelEnd.isEnabled == true 3\n expect Character.x < 4");
}

TEST_F(Toggles, AchievementTriggersReportTheirConditions) {
    OpenYard();
    // A manager may already exist, and the test must not add a second one.
    if (!AchievementManager::manager) Spawn("AchievementManager: {}");
    for (const char* name : {"lost_sword", "cider_keg", "keepsake", "secret_place"}) Place(name, {5, 0.1f});
    Place("feat_sivi", {})->SetActive(true);
    MoveHero({5, 0});
    Run(R"(expect pref:FinderSword_Sword_001 == 1
           expect pref:drunk_drunk_001 == 1
           expect pref:Lovers_Los_001 == 1
           expect pref:secretzone_secretzone_001 >= 1
           expect pref:Harder_Eyse_002 == 1
           expect pref:Harder_Hard_002 == 0)");
}

TEST_F(Toggles, AFirstVisitZoneWorksOnceInTheWholeGame) {
    OpenYard();
    for (int copy = 0; copy < 2; ++copy) {
        Spawn("{extends: first_visit_zone, EventZone: {onEnter+: [Character.AddCoins 1]}}", {5, 0});
        RunFrames();
        // The hero enters the place twice for each copy. The second copy is a new object, so the
        // visit has to be remembered outside the zone itself.
        for (const float x : {5, 0, 5, 0}) MoveHero({x, 0});
    }
    EXPECT_EQ(Hero().coins, 1);
}

#include <map>
#include <set>

#include "engine/core.h"
#include "online/achievements/achievement_manager.h"
#include "online/achievements/achievement_triggers.h"
#include "online/achievements/achievements_base.h"
#include "support/campaign_test.h"
#include "world/staging/achievement_triggers.h"

namespace {

using namespace engine;
using namespace game;

/// How each achievement of the menu's page is earned. Those that a level must hold a thing for name its component;
/// the rest come from play, the menus or survival, and are proved where that is tested.
enum class Way { Play, Secret, Sword, Cider, Keepsake, Feats };

const std::map<std::string, Way> kWays = {
    {"Ach_001", Way::Play},      {"Ach_002", Way::Play},         {"Ach_003", Way::Play},
    {"Sam_001", Way::Play},      {"otragenee", Way::Play},       {"Buy", Way::Play},
    {"Useses", Way::Play},       {"Useses2", Way::Play},         {"Cake", Way::Play},
    {"secretzone", Way::Secret}, {"FinderSword", Way::Sword},    {"Lovers", Way::Keepsake},
    {"drunk", Way::Cider},       {"Yklonenee", Way::Play},       {"SiviEvasion", Way::Play},
    {"historywin", Way::Play},   {"Harder", Way::Feats},         {"DeathAll", Way::Play},
    {"SiviDeath", Way::Play},    {"DovanDeath", Way::Play},      {"Sadist", Way::Play},
    {"Gamer", Way::Play},        {"Hel_001", Way::Play},         {"helprazrab", Way::Play},
    {"credits", Way::Play},      {"AllAchievements", Way::Play},
};

/// The way that a placed thing gives, if it is one.
std::optional<Way> WayOf(GameObject& object) {
    if (object.Get<sectretzone>()) return Way::Secret;
    if (object.Get<FinderSword>()) return Way::Sword;
    if (object.Get<Drunker>()) return Way::Cider;
    if (object.Get<findtainik>()) return Way::Keepsake;
    return std::nullopt;
}

class DeedsTest : public CampaignTest {
protected:
    /// The live objects of the open level, without the dormant templates.
    static void ForEachPlaced(FunctionRef<void(GameObject&)> visit) {
        for (GameObject* root : World::Current().Roots()) {
            if (!(root->IsActiveSelf() && !root->IsActive())) root->ForEachInTree(visit);
        }
    }
};

// A thing that the shipped levels never place, or that reports under a name that the page does not know, leaves its
// achievement locked for good; so each placed one is found in the campaign and walked into there.
TEST_F(DeedsTest, EveryAchievementHasAWayToBeEarnedInTheShippedGame) {
    OpenMenu();
    std::vector<Achievement> page = AchievementsBase::aBase->achievementBase;
    for (const Achievement& achievement : page) EXPECT_TRUE(kWays.contains(achievement.link)) << achievement.link;
    EXPECT_EQ(page.size(), kWays.size()) << "a row for an achievement that the page no longer has";

    std::set<Way> placed;
    std::set<int> feats;
    for (const std::string& level : Levels()) {
        Run("scene main_menu");
        OpenLevel(level, Hero::SIVI, Difficulty::EASY);
        std::vector<std::pair<Way, Vec2>> spots;
        ForEachPlaced([&](GameObject& object) {
            // It counts the first feat as won as soon as a level opens, fight or no fight.
            EXPECT_FALSE(object.Get<achivscripts>()) << level << " " << object.Path();
            if (object.Get<FearlessFighter1>()) feats.insert(1);
            if (object.Get<FearlessFighter2>()) feats.insert(2);
            if (object.Get<FearlessFighter3>()) feats.insert(3);
            if (const auto way = WayOf(object); way && !placed.contains(*way))
                spots.emplace_back(*way, object.Position());
        });
        for (const auto& [way, spot] : spots) {
            if (placed.contains(way)) continue;
            placed.insert(way);
            Run(fmt::format("set Character.x {}\n set Character.y {}\n wait 0.5", spot.x, spot.y + 0.1f));
            for (const Achievement& achievement : page) {
                if (kWays.at(achievement.link) != way) continue;
                const std::string& condition = achievement.conditions.front().condition;
                EXPECT_GT(AchievementManager::CheckCondition(achievement.link, condition), 0)
                    << achievement.link << " in " << level;
            }
        }
    }
    for (const Way way : {Way::Secret, Way::Sword, Way::Cider, Way::Keepsake}) {
        EXPECT_TRUE(placed.contains(way)) << "no level places the thing for way " << static_cast<int>(way);
    }
    EXPECT_EQ(feats, (std::set<int>{1, 2, 3})) << "each boss's fall reports its own feat";
}

}  // namespace

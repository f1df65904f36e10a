// Every shipped level, on either difficulty, searched for places where a living hero is caught for good; and small
// drawn levels that show what the search counts as a way out.

#include "campaign/way_out.h"
#include "hero/character.h"
#include "support/campaign_test.h"
#include "support/drawn_level_test.h"

namespace {

using dead_ends::JudgeLevel;
using dead_ends::Verdict;
using engine::Vec2;

// Caps the examples in a failure message. The campaign test prints the full count beside them, the
// drawn levels do not.
constexpr std::size_t kPlacesShown = 12;

// Puts a space before each place, so that the text can follow a word directly; an empty list gives
// an empty string. With 30 places it stops after the twelfth.
std::string Describe(const std::vector<Vec2>& places) {
    std::string text;
    for (std::size_t shown = 0; shown < places.size() && shown < kPlacesShown; ++shown) {
        text += fmt::format(" ({}, {})", places[shown].x, places[shown].y);
    }
    return text;
}

// The parameter is a pair of level name and difficulty. Difficulty is spelled out through
// CampaignTest because the list of bases stands outside the scope of the class.
class DeadEndsTest : public CampaignTest,
                     public testing::WithParamInterface<std::tuple<std::string, CampaignTest::Difficulty>> {};

TEST_P(DeadEndsTest, FromEveryPlaceInReachTheHeroCanStillGetToTheExitOrDie) {
    const auto& [level, difficulty] = GetParam();
    OpenLevel(level, Hero::ZORUN, difficulty);
    // No route is played: the search works from the live hero, so the level has to be open before
    // he is dereferenced.
    const Verdict verdict = JudgeLevel(*game::Character::activeCharacter);
    // Neither check can stand in for the other. A level may offer a way to the exit and still hold
    // a pit that nobody gets out of.
    EXPECT_TRUE(verdict.finishes) << "no way to the exit";
    EXPECT_TRUE(verdict.caught.empty()) << verdict.caught.size() << " of " << verdict.reached
                                        << " places lead nowhere, such as" << Describe(verdict.caught);
}

// Combine pairs each level with both difficulties, so a level added to Levels() gets two more
// cases here without an edit.
INSTANTIATE_TEST_SUITE_P(Campaign, DeadEndsTest,
                         testing::Combine(testing::ValuesIn(CampaignTest::Levels()),
                                          testing::Values(CampaignTest::Difficulty::EASY,
                                                          CampaignTest::Difficulty::HARD)),
                         [](const auto& info) {
                             // GoogleTest wants a different name for each case, and the level
                             // alone would come up twice: level_03 becomes level_03_easy and
                             // level_03_hard.
                             const bool easy = std::get<1>(info.param) == CampaignTest::Difficulty::EASY;
                             return std::get<0>(info.param) + (easy ? "_easy" : "_hard");
                         });

/// Small levels that show the model at work.
struct Drawn {
    // Becomes part of the test's name, so it has to be unique and hold only letters, digits and
    // underscores.
    std::string_view name;
    std::vector<std::string> rows;
    // Gives a meaning to the marks that a drawing adds, such as Z for a teleporter or B for a
    // timed bridge. It stays empty for the drawings of water, a lift, or a key and its door.
    std::string legend;
    // The defaults describe a sound level, so an entry names only what differs from one.
    bool finishes = true;
    // Independent of finishes. The pit that is too deep leaves the exit in reach and still holds
    // whoever falls in, so it sets this and keeps finishes true; the bank that is too high expects
    // neither.
    bool catches = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Drawn.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const Drawn& drawn, std::ostream* out) {
    *out << drawn.name;
}

/// Whether its pit can be left depends only on where the teleporter leads.
// clang-format off
const std::vector<std::string> kPitWithATeleporter = {
    ".P...............X.",
    "######....#########",
    "######....#########",
    "######....#########",
    "######..Z.#########",
    "###################",
};
// clang-format on

const Drawn kDrawn[] = {
    {.name = "APitTooDeepToJumpOutOf",
     .rows =
         {
             ".P...............X.",
             "######....#########",
             "######....#########",
             "######....#########",
             "######....#########",
             "###################",
         },
     .catches = true},
    {.name = "APitWithAStep",
     .rows =
         {
             ".P...............X.",
             "######....#########",
             "######....#########",
             "######....#########",
             "######...##########",
             "###################",
         }},
    {.name = "APitOfWater",
     .rows =
         {
             ".P...............X.",
             "######....#########",
             "######....#########",
             "######....#########",
             "######~~~~#########",
             "######~~~~#########",
             "###################",
         }},
    {.name = "APitWithALift",
     .rows =
         {
             ".P...............X.",
             "######.....########",
             "######.....########",
             "######.....########",
             "######.....########",
             "######..|..########",
             "###################",
         }},
    {.name = "APitWithATeleporterOut",
     .rows = kPitWithATeleporter,
     .legend = "legend: {Z: {extends: teleporter, children: {Exit: {at: [6, 4]}}}}"},
    {.name = "APitWithATeleporterBackIn",
     .rows = kPitWithATeleporter,
     .legend = "legend: {Z: {extends: teleporter, children: {Exit: {at: [1, 0]}}}}",
     .catches = true},
    {.name = "ABankTooHighToLeapTo",
     .rows =
         {
             "..................X.",
             ".............#######",
             ".............#######",
             ".P...........#######",
             "#######~~~~~~#######",
             "#######~~~~~~#######",
             "####################",
         },
     .finishes = false},
    {.name = "ABankThatAPlateBridges",
     .rows =
         {
             "..................X.",
             ".............#######",
             ".............#######",
             ".P...B.......#######",
             "#######~~~~~~#######",
             "#######~~~~~~#######",
             "####################",
         },
     .legend = "legend: {B: timed_bridge}"},
    {.name = "AKeyBeyondItsDoor",
     .rows =
         {
             "####################",
             "....................",
             "....................",
             ".P......D.....k...X.",
             "####################",
         },
     .finishes = false},
    {.name = "AKeyBeforeItsDoor",
     .rows =
         {
             "####################",
             "....................",
             "....................",
             ".P...k..D.........X.",
             "####################",
         }},
};

// Holds the search to levels with known answers, which helps to tell a fault in a shipped level
// from a fault in the model.
class DeadEndModel : public DrawnLevelTest, public testing::WithParamInterface<Drawn> {};

TEST_P(DeadEndModel, FindsTheWayOutAndTheTraps) {
    OpenLevel(GetParam().rows, GetParam().legend);
    const Verdict verdict = JudgeLevel(Hero());
    EXPECT_EQ(verdict.finishes, GetParam().finishes);
    // An entry says whether the hero can be caught, not where, so the list is boiled down to yes
    // or no. The places are printed for the case where he is caught against expectation; in the
    // opposite case there are none to print.
    EXPECT_EQ(!verdict.caught.empty(), GetParam().catches) << Describe(verdict.caught);
}

// The empty first argument leaves the suite without a prefix. The name is a string_view, while the
// generator has to return a std::string, hence the conversion.
INSTANTIATE_TEST_SUITE_P(, DeadEndModel, testing::ValuesIn(kDrawn),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

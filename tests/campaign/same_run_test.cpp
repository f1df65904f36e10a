#include <iomanip>
#include <sstream>

#include "support/campaign_test.h"

namespace {

using namespace engine;

/// Every live object's name and pose, and every described field of its components, one object a line; and the next
/// number that chance would give.
std::string DigestOfTheWorld() {
    std::ostringstream digest;
    // Enough digits that a float which drifted in its last bit shows.
    digest << std::setprecision(9);
    for (GameObject* root : World::Current().Roots()) {
        root->ForEachInTree([&](GameObject& object) {
            if (!object.IsActive()) return;
            digest << object.Path() << " @" << object.Position().x << "," << object.Position().y << " "
                   << object.Angle();
            for (Component* component : object.Components()) {
                for (const TypeInfo* type = &component->Description(); type; type = type->Base()) {
                    digest << " | " << type->name;
                    for (const Field& field : type->fields) {
                        if (field.kind != Field::Kind::Static)
                            digest << " " << field.name << "=" << field.Show(component);
                    }
                }
            }
            digest << "\n";
        });
    }
    digest << "chance " << Random::Range(0, 1 << 30) << "\n";
    return digest.str();
}

/// One play of a level along its route, from a fresh data folder.
class OneRun : public CampaignTest {
public:
    explicit OneRun(std::uint64_t seed) { options.seed = seed; }

    std::string Play(const std::string& level) {
        OpenLevel(level, Hero::DOVAN, Difficulty::HARD);
        PlayRoute(level);
        std::string digest = DigestOfTheWorld();
        TearDown();
        return digest;
    }

private:
    void TestBody() override {}
};

TEST(WholeGame, TheSameSeedAndRouteGiveTheSameLevelDownToEveryField) {
    constexpr std::uint64_t kSeed = 11;
    const std::string first = OneRun(kSeed).Play("level_01");
    EXPECT_THAT(first, testing::HasSubstr("| Character "));
    EXPECT_GT(std::ranges::count(first, '\n'), 100) << first;
    const std::string second = OneRun(kSeed).Play("level_01");
    if (first == second) return;
    // The first line that differs says more than two pages of objects.
    std::istringstream a(first), b(second);
    for (std::string lineA, lineB; std::getline(a, lineA) && std::getline(b, lineB);) {
        ASSERT_EQ(lineA, lineB);
    }
    ADD_FAILURE() << "one run has more objects than the other";
}

}  // namespace

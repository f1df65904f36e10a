/*
 * Checks that a level's saveable objects and coins are written to an XML file and can be restored
 * from it. The tests place kegs, save, disturb the scene, load and compare positions after a
 * frame. Others load files that are missing, cut short or wrong in single entries, to show how
 * much of a restore each fault costs.
 */
#include "foundation/foundation_test.h"
#include "foundation/snapshot/level_snapshot.h"
#include "platform/device.h"

namespace game {
namespace {

using namespace engine;
using platform::Files;
using testing::ElementsAre;

class SnapshotTest : public FoundationTest {
protected:
    void SetUp() override {
        OpenMenu();
        // The entry in the file carries the objectName, and a restore looks up the template under
        // that name, so both have to be keg.
        Library::Current().Add("templates", "keg", "SaveableObject: {objectName: keg}");
        // The level number becomes part of the file's name, level7.xml.
        helper = Spawn("GameHelper: {levelID: 7}")->Get<GameHelper>();
    }

    static Ref<GameObject> PlaceKeg(Vec2 position) { return FindTemplate("keg").CreateAt(position); }

    std::vector<Vec2> KegsNextFrame() {
        // A frame has to pass before counting, so that objects created or destroyed by a restore
        // have settled.
        RunFrames();
        std::vector<Vec2> positions;
        for (const auto& keg : FindAll<SaveableObject>()) positions.push_back(keg->Position());
        return positions;
    }

    Ref<GameHelper> helper;
};

TEST_F(SnapshotTest, TheFileHoldsEvenObjectsThatHaveNotStarted) {
    PlaceKeg({3.14159f, -2.5f});
    PlaceKeg({2.125f, 0.375f});
    // No frame has run since the kegs were placed, so the save has to find objects that have not
    // started.
    helper->Save();

    // Numbers have a decimal comma and at most two decimals. A tie goes to the even digit: 2.125
    // becomes 2,12 while 0.375 becomes 0,38.
    EXPECT_EQ(Files::Read(platform::Device::DataFolder() / "level7.xml"), R"(<root>
  <player coins="0" />
  <instance x="3,14" y="-2,5" z="0">keg</instance>
  <instance x="2,12" y="0,38" z="0">keg</instance>
</root>
)");
}

TEST_F(SnapshotTest, ALevelsFirstSnapshotKeepsItsObjectsThroughAnEarlyRestore) {
    Run("scene level_10");
    const std::size_t placed = FindAll<SaveableObject>().size();
    // Opening the level has already written this file. If it were absent, the empty text would
    // give a count of 0 and fail below.
    const std::string file = Files::Read(platform::Device::DataFolder() / "level10.xml").value_or("");
    std::size_t written = 0;
    for (std::size_t at = file.find("<instance"); at != std::string::npos; at = file.find("<instance", at + 1)) {
        ++written;
    }
    // Without this an empty level would pass, as 0 equals 0.
    ASSERT_GT(placed, 0u);
    EXPECT_EQ(written, placed);

    GameHelper::activeGameHelper->Load();
    EXPECT_EQ(KegsNextFrame().size(), placed);
}

TEST_F(SnapshotTest, ARestoreUndoesWhatHappenedSinceHoweverOftenItRuns) {
    // One keg will be destroyed, one moved and a third added, so the restore has to recreate, put
    // back and remove.
    const Ref<GameObject> broken = PlaceKeg({1.5f, 0});
    const Ref<GameObject> moved = PlaceKeg({4, 2});
    helper->Save();
    broken->Destroy();
    moved->SetPosition({9, 9});
    PlaceKeg({7, 7});
    RunFrames();

    helper->Load();
    // Saving between two loads, with no frame in between, must record neither the kegs being
    // replaced nor any keg twice.
    helper->Save();
    helper->Load();

    EXPECT_THAT(KegsNextFrame(), ElementsAre(Vec2(1.5f, 0), Vec2(4, 2)));
}

TEST_F(SnapshotTest, WhatIsWrongInOneEntryCostsOnlyThatEntry) {
    // There is no level7.xml in this test, so Load falls back to level.xml.
    WriteDataFile("level.xml", R"(<root>
        <instance x="1.5" y="2,5" z="0">keg</instance>
        <instance x="abc" y="inf">keg</instance>
        <instance x="1" y="1" z="0">../scenes/boot</instance></root>)");
    helper->Load();

    // The first entry mixes a decimal point and a comma, and both are read. In the second, abc and
    // inf each become 0, and the third names no template and creates nothing.
    EXPECT_THAT(KegsNextFrame(), ElementsAre(Vec2(1.5f, 2.5f), Vec2(0, 0)));
    EXPECT_TRUE(Logged("Save data not found..."));
    EXPECT_TRUE(Logged("Error: Parse X abc"));
}

TEST_F(SnapshotTest, AMissingOrDamagedFileChangesNothing) {
    const Ref<GameObject> keg = PlaceKeg({1, 1});
    helper->Load();
    // The cases are an empty file, one that breaks off and one with the wrong root.
    for (const char* text : {"", "<root><instance", "<other />"}) {
        WriteDataFile("level7.xml", text);
        helper->Load();
    }
    RunFrames();

    // The same keg is still alive, so a failed load does not clear the scene first.
    EXPECT_TRUE(keg);
    EXPECT_TRUE(Logged("Level load failed...!"));
}

}  // namespace
}  // namespace game

/*
 * Checks where boxes end up on screen, in pixels counted from the lower left corner. A test spawns
 * a canvas, may resize the screen, reorder children or move the camera, and then asks for areas
 * through AreaOf or LiesAt. The tests run no frames of their own between a change and the
 * question. Expected numbers follow from a screen of 1280 by 720, where one canvas unit is one
 * pixel.
 */
#include "engine/render/camera.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsFollowTheScreenAndNotTheCanvassParent) {
    Spawn(R"(
at: [30, 4]
scale: [-1, 1]
children:
  Hud:
    Canvas: {}
    children:
      Corner: {at: [-10, 0], Box: {anchor: TopRight, size: [100, 50], margin: 20}}
      Strip: {Box: {anchor: FillBottom, size: [0, 40], margin: [10, 0]}}
      Grown: {scale: 2, Box: {size: 100}}
)");
    // The right edge is 1280 - 20 margin - 10 offset = 1250 and the top 720 - 20 = 700; the
    // parent's shift and mirroring play no part.
    EXPECT_TRUE(LiesAt("Corner", {{1150, 650}, {1250, 700}}));
    EXPECT_TRUE(LiesAt("Grown", {{540, 260}, {740, 460}}));

    screen.ReportSize({640, 480});
    // The smaller of the two ratios sets the scale: 640 / 1280 = 0.5 here, not 480 / 720. On the
    // wide screen below it is 1440 / 720 = 2, so a 10 margin becomes 20.
    EXPECT_TRUE(LiesAt("Corner", {{575, 445}, {625, 470}}));
    screen.ReportSize({3360, 1440});
    EXPECT_TRUE(LiesAt("Strip", {{20, 0}, {3340, 80}}));
}

TEST_F(UiLayout, LayoutsFlowTheActiveChildrenAndBoxesFitThem) {
    Spawn(R"(
Canvas: {}
children:
  List:
    Box: {anchor: BottomLeft, fit: Both}
    Column: {gap: 10, padding: 5}
    children:
      Back: {Box: {anchor: Fill}}
      Narrow: {Box: {anchor: Right, size: [40, 20]}}
      Hidden: {active: false, Box: {}}
      Cells:
        Box: {fit: Both}
        Grid: {columns: 2, gap: 10}
        children: {A: {Box: {size: 30}}, B: {Box: {size: 30}}, C: {Box: {size: 30}}}
  Line:
    Box: {anchor: FillTop, size: 50}
    Row: {gap: 20, align: End}
    children: {First: {Box: {size: 30}}, Last: {Box: {size: 50}}}
)");
    // Back fills the list without taking a place in the column, and Hidden adds neither height nor
    // gap. The grid is 70 square, so the list is 70 + 2 * 5 = 80 wide and 5 + 20 + 10 + 70 + 5 =
    // 110 high.
    EXPECT_TRUE(LiesAt("Back", {{0, 0}, {80, 110}}));
    EXPECT_TRUE(LiesAt("Narrow", {{35, 85}, {75, 105}}));
    EXPECT_TRUE(LiesAt("C", {{5, 5}, {35, 35}}));
    // Packed to the end, Last takes x 1230 to 1280 and First ends 20 before it.
    EXPECT_TRUE(LiesAt("First", {{1180, 680}, {1210, 710}}));

    FindByName("First")->SetSiblingIndex(1);
    EXPECT_TRUE(LiesAt("First", {{1250, 680}, {1280, 710}}));
    FindByName("First")->SetSiblingIndex(0);

    // MoveTo has to win over the place the Row would give First.
    The<Box>("First")->MoveTo(*FindByName("C"));
    EXPECT_TRUE(LiesAt("First", AreaOf("C")));
}

TEST_F(UiLayout, ABubbleGrowsWithItsTextAndStaysOverItsWorldPoint) {
    const auto camera = Spawn("Camera: {halfHeight: 6}");
    Spawn(R"(
Canvas: {}
children:
  Bubble:
    Box: {anchor: Bottom, fit: Both, maxWidth: 200}
    children: {Words: {Box: {anchor: Fill, margin: 10}, Text: {text: Hi}}}
)");
    const Vec2 oneLine = AreaOf("Bubble").Size();
    The<Text>("Words")->text = "A line that is much too long for one row";
    EXPECT_LE(AreaOf("Bubble").Size().x, 201);
    EXPECT_GT(AreaOf("Bubble").Size().y, oneLine.y + 20);

    The<Box>("Bubble")->PlaceInWorld({2, 1});
    // Moved after the bubble was placed, so the world point must be kept and projected again: one
    // unit right of the camera and one above it, at 720 / 12 = 60 pixels each, gives (700, 420).
    camera->SetPosition({1, 0});
    EXPECT_NEAR(AreaOf("Bubble").Center().x, 700, 0.1);
    EXPECT_NEAR(AreaOf("Bubble").min.y, 420, 0.1);
}

TEST_F(UiLayout, APanelOverTheWorldSlidesBackOnScreen) {
    Spawn("Camera: {halfHeight: 6}");
    Spawn(R"(
Canvas: {}
children:
  Panel: {Box: {size: [200, 60], pivot: [0.5, 0], keepOnScreen: true, margin: [10, 20]}}
  Loose: {Box: {size: [200, 60], pivot: [0.5, 0]}}
)");
    // Pixels from the screen's centre are sixty to a unit; each case is where the pivot lies.
    const struct {
        Vec2 point;
        Rect expected;
    } cases[] = {
        {{0, 0}, {{540, 360}, {740, 420}}},     // in view: left where it is
        {{0, 5.9f}, {{540, 640}, {740, 700}}},  // over the top: hangs below it
        {{-11, -7}, {{10, 20}, {210, 80}}},     // beyond the bottom left corner
        {{12, 0}, {{1070, 360}, {1270, 420}}},  // off the right side
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.point.x << ", " << each.point.y);
        The<Box>("Panel")->PlaceInWorld(each.point);
        The<Box>("Loose")->PlaceInWorld(each.point);
        const Rect area = AreaOf("Panel");
        EXPECT_NEAR(area.min.x, each.expected.min.x, 0.1);
        EXPECT_NEAR(area.min.y, each.expected.min.y, 0.1);
        EXPECT_NEAR(area.max.x, each.expected.max.x, 0.1);
        EXPECT_NEAR(area.max.y, each.expected.max.y, 0.1);
        // Loose gets the same points without keepOnScreen and must not be held back: at x -11 its
        // left edge is 640 - 660 - 100 = -120.
        EXPECT_NEAR(AreaOf("Loose").min.x, 640 + each.point.x * 60 - 100, 0.1);
    }
}

}  // namespace
}  // namespace engine

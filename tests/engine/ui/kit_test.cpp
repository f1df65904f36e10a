/*
 * Checks the ready-made window and the image, mask and text widgets, through the sounds they
 * start, the values they keep and the pixels they draw. The first test adds animation and audio to
 * the world, the last a renderer with an offscreen window, while the clamping test needs none of
 * these.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using UiKit = UiTest;

TEST_F(UiKit, AWindowRisesIsHeardAndTakesNoPressOnceItIsDown) {
    world.Add<Animators>();
    Audio& audio = world.Add<Audio>();
    Spawn(R"(
extends: canvas
children:
  Window:
    extends: window
    Animator: {animation: ui_panel}
    children: {Body: {children: {Resume: {extends: button}}}}
)");
    // Both rounds make the same press on Resume, so the state alone accounts for the difference. A
    // count covers whatever started during the animation and the press together.
    for (const auto& [state, sounds] : {std::pair{"Down", 0u}, {"Rise", 1u}}) {
        The<Animator>("Window")->Play(state);
        RunFor(0.6f);
        for (const bool down : {true, false}) {
            input.ReportFinger(0, AreaOf("Resume").Center(), down);
            RunFrames();
        }
        EXPECT_EQ(audio.TakeStarted().size(), sounds) << state;
    }
    EXPECT_NEAR(AreaOf("Resume").Size().x, 300, 0.1);
}

TEST_F(UiKit, FillAndAlphaStayBetweenNothingAndWhole) {
    const Ref<Image> image = Spawn("{Box: {}, Image: {fill: 7}}")->Get<Image>();
    EXPECT_EQ(image->Fill(), 1);
    // NAN needs its own care, since it fails every comparison and would slip through a plain
    // clamp; it has to end as 0.
    for (const auto& [given, kept] : {std::pair{-1.0f, 0.0f}, {NAN, 0}, {0.25f, 0.25f}, {2, 1}}) {
        image->SetFill(given);
        image->SetAlpha(given);
        EXPECT_EQ(image->Fill(), kept) << given;
        EXPECT_EQ(image->color.a, kept) << given;
    }
}

TEST_F(UiKit, FillsMasksAndTextReachTheRightPixels) {
    Renderer& renderer = world.Add<Renderer>();
    Window window({.offscreen = true});
    Spawn(R"(
Canvas: {}
children:
  Bar: {Box: {anchor: BottomLeft}, Image: {fill: 0.5}}
  Clock: {at: [100, 0], Box: {anchor: BottomLeft}, Image: {fill: 0.25, fillFrom: Radial}}
  Hole:
    at: [200, 0]
    Box: {anchor: BottomLeft}
    Mask: {}
    children: {Wide: {Box: {size: 300}, Image: {}}}
  Letter: {at: [400, 0], Box: {anchor: BottomLeft}, Text: {text: █, size: 60}}
)");
    // Draws anew on each call, so a change made just before is seen. Bitmap rows count from the
    // top and y from the bottom, so y must be at least 1. Only the blue byte is tested, which is
    // why red text counts as unlit.
    const auto isLit = [&](int x, int y) {
        renderer.Draw(window);
        const Bitmap pixels = window.ReadPixels();
        return (pixels.At(x, pixels.height - y) & 0xff) > 128;
    };
    // The bar fills from the left, the quarter clock covers its upper right part, and the mask
    // cuts the wide image off at x 300.
    const std::tuple<int, int, bool> probes[] = {{25, 50, true},  {75, 50, false},  {175, 75, true}, {175, 25, false},
                                                 {250, 50, true}, {350, 50, false}, {450, 50, true}};
    for (const auto& [x, y, lit] : probes) EXPECT_EQ(isLit(x, y), lit) << x << ", " << y;

    The<Text>("Letter")->color = kRed;
    EXPECT_FALSE(isLit(450, 50));
}

}  // namespace
}  // namespace engine

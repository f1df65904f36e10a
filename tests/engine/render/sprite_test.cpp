/*
 * Checks how sprites are sorted, blended, animated, tiled, posed and sliced, by reading back the
 * pixels they leave. SpawnSprite joins a text description with an SVG picture, a test then changes
 * the sprite or the camera, and a new Shoot shows the result. Pictures come out at 100 SVG units
 * to a world unit and are placed by their viewBox origin, with SVG's downward y turned up, so
 * expected points can be worked out from the markup.
 */
#include "engine/render/render_test.h"

namespace engine {
namespace {

using SpriteTest = RenderTest;

constexpr const char* kRedBlueHalves =
    "<rect width='400' height='400' fill='#f00'/><rect x='200' width='200' height='400' fill='#00f'/>";

TEST_F(SpriteTest, SortsByOrderThenDepthThenHierarchy) {
    SpawnSprite("{at: [-2, 0], depth: 5, Sprite: {color: '#ff0000', order: 1}}", Square());
    SpawnSprite("{at: [0, 0], depth: -1, Sprite: {color: '#00ff00'}}", Square());
    SpawnSprite("{at: [2, 0], Sprite: {color: '#0000ff'}}", Square());
    // The bar lies across the three squares. Red beats it by order despite its depth of 5, green
    // by its lower depth, and blue, equal in both, is covered because the bar was spawned later.
    const Ref<Sprite> bar = SpawnSprite("{scale: [8, 1], Sprite: {}}", Square());
    Shoot();
    EXPECT_THAT(ColorAt({-2, 0}), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt({0, 0}), IsAbout(0x00ff00));
    EXPECT_THAT(ColorAt({2, 0}), IsAbout(0xffffff));

    bar->SetEnabled(false);
    Shoot();
    EXPECT_THAT(ColorAt({2, 0}), IsAbout(0x0000ff));
}

TEST_F(SpriteTest, BlendsAndAddsWithoutDarkFringes) {
    camera->background = {0, 0, 1};
    SpawnSprite("{at: [-2, 0], Sprite: {color: '#ff000080'}}", Square());
    SpawnSprite("{at: [2, 0], Sprite: {color: '#ff000080', additive: true}}", Square());
    Shoot();
    // Alpha 0x80 over blue leaves 0x7f of the blue; the additive sprite adds the same red and
    // leaves the blue whole.
    EXPECT_THAT(ColorAt({-2, 0}), IsAbout(0x80007f));
    EXPECT_THAT(ColorAt({2, 0}), IsAbout(0x8000ff));

    camera->Owner().SetPosition({100, 0});
    camera->background = kWhite;
    // The slight shift and the tilt give the circle partly covered edge pixels. White on white
    // must stay white there; black bleeding in from the transparent texels would show as a darker
    // ring.
    SpawnSprite("{at: [100.01, 0], angle: 20, Sprite: {}}",
                Svg("viewBox='-50 -50 100 100'", "<circle r='40' fill='#fff'/>"));
    Shoot();
    // The projection picks the pixel with the least blue, but the whole pixel is then compared.
    EXPECT_THAT(std::ranges::min(shot.pixels, {}, [](std::uint32_t pixel) { return pixel & 0xff; }), IsAbout(0xffffff));
}

TEST_F(SpriteTest, PulsesFromWhenItWasEnabled) {
    const Ref<Sprite> sprite = SpawnSprite("Sprite: {pulsePeriod: 0.9, pulseAlpha: 0.5}", Square());
    // A sixth of the way in, an eased dip has gone a quarter of its depth, where a straight one would be at a third.
    const std::array<std::pair<float, std::uint32_t>, 5> kSeconds{
        {{0, 0xffffff}, {0.15f, 0xdedede}, {0.3f, 0x808080}, {0.3f, 0xdedede}, {0.6f, 0x808080}}};
    // The waits add up: the shots fall at 0, 0.15, 0.45, 0.75 and 1.35 seconds. With a period of
    // 0.9 the last is the bottom of the second dip, so the pulse repeats.
    for (const auto& [seconds, expected] : kSeconds) {
        RunFor(seconds);
        Shoot();
        EXPECT_THAT(ColorAt({0, 0}), IsAbout(expected)) << seconds;
    }
    sprite->SetEnabled(false);
    sprite->SetEnabled(true);
    Shoot();
    EXPECT_THAT(ColorAt({0, 0}), IsAbout(0xffffff)) << "starts over";
}

TEST_F(SpriteTest, FlipsAndScrollsRoundItsPivot) {
    const Ref<Sprite> sprite = SpawnSprite("Sprite: {}", Svg("viewBox='0 0 400 400'", kRedBlueHalves));
    Shoot();
    EXPECT_THAT(ColorAt({1, -1}), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt({3, -1}), IsAbout(0x0000ff));

    sprite->flipX = sprite->flipY = true;
    // Flipping mirrors the picture to x -4 to 0 and y 0 to 4. Of the offset only the quarter
    // counts, as whole repeats drop out: at x -0.5 the sample is 0.125 + 0.25 = 0.375, in the red
    // half, and at -3.5 it wraps from 1.125 to 0.125, red again.
    sprite->textureOffset = {1000.25f, 0};
    Shoot();
    EXPECT_THAT(ColorAt({1, -1}), IsAbout(0x000000));
    EXPECT_THAT(ColorAt({-0.5f, 1}), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt({-1.5f, 1}), IsAbout(0x0000ff));
    EXPECT_THAT(ColorAt({-3.5f, 1}), IsAbout(0xff0000));
}

TEST_F(SpriteTest, TilesNeitherPartNorOverlapAtAnyOffsetOrZoom) {
    const Picture tile =
        Svg("viewBox='-101 -77 333 217'", "<rect x='-101' y='-77' width='333' height='217' fill='#fff'/>");
    const Ref<Sprite> sprite = SpawnSprite("Sprite: {size: [200, 200], color: '#ffffff80'}", tile);
    for (int i = 0; i < 8; ++i) {
        sprite->textureOffset = Vec2(0.137f, -0.291f) * static_cast<float>(i);
        camera->halfHeight += 0.37f;
        Shoot();
        // Half-transparent white over black is 0x80. A gap between tiles would be darker and an
        // overlap about 0xc0, so the two extremes find even a single bad pixel.
        const auto [darkest, brightest] = std::ranges::minmax(shot.pixels);
        EXPECT_THAT(darkest, IsAbout(0x808080)) << i;
        EXPECT_THAT(brightest, IsAbout(0x808080)) << i;
    }
}

TEST_F(SpriteTest, FigurePartsFollowTheirParentsAndAnAfterimageKeepsThePose) {
    // The hand is listed before the arm it hangs from, so parents have to be found whatever the
    // order of the groups.
    const Picture figure = Svg("viewBox='-100 -300 200 300'", R"(
        <g id='hand' data-parent='arm' data-pivot='0 -100'><circle cy='-50' r='30' fill='#f00'/></g>
        <g id='arm' data-pivot='0 -200'><rect x='-20' y='-200' width='40' height='100' fill='#0f0'/></g>
        <g id='halo' data-pivot='0 0' data-hidden='true'><circle cy='-260' r='30' fill='#00f'/></g>)");
    const Ref<Sprite> sprite = SpawnSprite("Sprite: {}", figure);
    Shoot();
    EXPECT_THAT(ColorAt({0, 0.5f}), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt({0, 2.6f}), IsAbout(0x000000));

    sprite->FindPose("arm")->angle = 90;
    sprite->FindPose("halo")->alpha = 1;
    sprite->FindPose("root")->offset = {0, 1};
    sprite->flipX = true;
    EXPECT_EQ(sprite->FindPose("tail"), nullptr);
    // Has to come before the arm is turned back, as the copy must keep the pose of this moment. In
    // the copy the hand swings round the arm's pivot from (0, 0.5) to (1.5, 2), rises 1 with the
    // root, flips to x -1.5 and so lands at (3.5, 3).
    SpawnSprite("{at: [5, 0], Sprite: {}}", {})->CopyLook(*sprite);
    sprite->FindPose("arm")->angle = 0;
    Shoot();
    EXPECT_THAT(ColorAt({0, 1.5f}), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt({4.5f, 3}), IsAbout(0x00ff00));
    EXPECT_THAT(ColorAt({3.5f, 3}), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt({5, 3.6f}), IsAbout(0x0000ff));
}

TEST_F(SpriteTest, SlicesKeepTheirBorders) {
    SpawnSprite("Sprite: {size: [10, 4]}", Svg("viewBox='-50 -50 100 100' data-slice='25 25 25 25'", R"(
        <rect x='-50' y='-50' width='100' height='100' fill='#f00'/>
        <rect x='-25' y='-25' width='50' height='50' fill='#0f0'/>)"));
    Shoot();
    // The 25 unit border stays 0.25 wide, from x 4.75 to 5. Stretched with the rest it would be
    // 2.5 wide and the next probe would be red.
    EXPECT_THAT(ColorAt({4.85f, 0}), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt({4.5f, 1.6f}), IsAbout(0x00ff00));
}

TEST_F(SpriteTest, StaysSharpWhileSwellingWithoutRasterisingEveryFrame) {
    const Ref<Sprite> sprite =
        SpawnSprite("Sprite: {}", Svg("viewBox='-200 -200 400 400'", "<rect width='100' height='100' fill='#fff'/>"));
    for (int frame = 0; frame <= 60; ++frame) {
        const float scale = static_cast<float>(frame) / 15;
        sprite->Owner().SetLocalScale({scale, scale});
        renderer.Draw(window);
    }
    Shoot();
    EXPECT_THAT(ColorAt({3.97f, -1}), IsAbout(0xffffff));
    EXPECT_THAT(ColorAt({4.03f, -1}), IsAbout(0x000000));
    // The loop draws 61 frames, from scale 0 to 4, so most of them must reuse an earlier raster,
    // while the last shot still has its edge within 0.03 of x 4.
    EXPECT_LE(RasterCount(), 20u);
}

}  // namespace
}  // namespace engine

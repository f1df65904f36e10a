/*
 * Checks lines, lights, particles and terrain by what reaches the screen: objects are spawned from
 * a text description, Shoot takes a picture, and colours are compared at world points. Flat,
 * saturated colours tell which part of a drawing a point fell on. One particle test counts live
 * particles instead of reading pixels.
 */
#include "engine/render/line.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_test.h"
#include "engine/render/terrain_art.h"

namespace engine {
namespace {

using SceneryTest = RenderTest;

TEST_F(SceneryTest, ALineIsStrokedOverTheWaterBelowIt) {
    Spawn(R"(
at: [0, 1]
Line: {points: [[-3, 1], [0, 2], [3, 1]], width: 0.2, color: '#ff0000',
       depthBelow: 2, colorBelow: '#0000ff', colorAtBottom: '#0000ff'})");
    Shoot();
    // Halfway between (0, 2) and (3, 1) the stroke is at y 1.5, so the points are not shifted by
    // the object's own position.
    EXPECT_THAT(ColorAt({1.5f, 1.5f}), IsAbout(0xff0000));
    EXPECT_THAT(ColorAt({1.5f, 1.8f}), IsAbout(0x000000));
    EXPECT_THAT(ColorAt({0, -0.9f}), IsAbout(0x0000ff));
    EXPECT_THAT(ColorAt({0, -1.1f}), IsAbout(0x000000));
}

TEST_F(SceneryTest, ALinesPictureRepeatsLengthwiseHoweverItIsDrawn) {
    const auto line = Spawn("Line: {points: [[0, 0], [3, 4]], width: 1}")->Get<Line>();
    for (const char* viewBox : {"viewBox='0 0 200 100'", "viewBox='0 -100 100 200'"}) {
        line->picture = Svg(viewBox, "<rect width='100' height='100' fill='#f00'/>");
        Shoot();
        const Vec2 along = {0.6f, 0.8f};
        // At width 1 the picture is 2 units long: red from 2 to 3, bare from 3 to 4. The tall
        // viewBox must give the same, with its longer side along the line and its lower half
        // first.
        EXPECT_THAT(ColorAt(along * 2.5f), IsAbout(0xff0000)) << viewBox;
        EXPECT_THAT(ColorAt(along * 3.5f), IsAbout(0x000000)) << viewBox;
    }
}

TEST_F(SceneryTest, ALightAddsItsColourAndEndsAtItsRange) {
    camera->background = {0, 0, 1};
    Spawn("Light: {color: '#ff0000', range: 4}");
    Shoot();
    // Adding leaves the blue at full, where blending would lower it.
    EXPECT_THAT(ColorAt({0, 0}), IsAbout(0x7e00ff));
    EXPECT_THAT(ColorAt({3.9f, 0}), IsAbout(0x0000ff));
}

TEST_F(SceneryTest, ParticlesComeAndGoWithoutTheGamesRandomness) {
    Random::Seed(7);
    const float expected = Random::Range(0.0f, 1.0f);
    Random::Seed(7);
    const auto burst = Spawn("ParticleEmitter: {burst: 12, lifetime: 0.5}")->Get<ParticleEmitter>();
    const auto stream = Spawn("ParticleEmitter: {rate: 20, lifetime: 0.5}")->Get<ParticleEmitter>();
    RunFrames(2);
    EXPECT_EQ(burst->Count(), 12);
    RunFor(1);
    EXPECT_EQ(burst->Count(), 0);
    // 20 a second, each living half a second, settle at 10.
    EXPECT_NEAR(stream->Count(), 10, 1);
    // Equals the first draw after the same seed, so neither emitter took a number from Random.
    EXPECT_EQ(Random::Range(0.0f, 1.0f), expected);
}

TEST_F(SceneryTest, DriftingParticlesFillTheViewWhereverTheCameraJumps) {
    Spawn("ParticleEmitter: {followsCamera: true, rate: 20, lifetime: 5}");
    RunFrames();
    camera->Owner().SetPosition({300, -70});
    Shoot();
    EXPECT_GT(std::ranges::count_if(shot.pixels, [](std::uint32_t pixel) { return pixel != 0xff000000; }), 50'000);
}

TEST_F(SceneryTest, TerrainIsDressedDarkensAndRunsOnBeyondTheMap) {
    const auto plain = [](const std::string& viewBox, const std::string& fill) {
        return Svg("viewBox='" + viewBox + "'",
                   "<rect x='-500' y='-500' width='999' height='999' fill='" + fill + "'/>");
    };
    const auto terrain = Spawn("TerrainArt: {shade: '#404040', shadeDepth: 2}")->Get<TerrainArt>();
    terrain->region = {.fill = plain("0 0 400 400", "#fff"),
                       .top = plain("0 0 400 20", "#0f0"),
                       .side = plain("0 0 20 400", "#f00"),
                       .bottom = plain("0 -20 400 20", "#00f"),
                       .corner = plain("0 0 30 30", "#ff0"),
                       .cornerBottom = plain("0 -30 30 30", "#0ff")};
    terrain->SetCells(Cells::FromContent(Node::Scalar("..##..\n......\n##..##")));
    Shoot();

    // Cells are one unit with the map's lower left at (0, 0), so the upper block covers x 2 to 4,
    // y 2 to 3. The bottom row runs on to the left and downwards: its gap at x 3 is still open at
    // y -5, and the wall beside it still has its side art. Nothing runs on above the top row.
    const std::pair<Vec2, int> expected[] = {
        {{3, 2.5f}, 0xffffff},    {{3, 2.9f}, 0x00ff00},    {{3, 2.1f}, 0x0000ff},    {{2.1f, 2.5f}, 0xff0000},
        {{3.9f, 2.5f}, 0xff0000}, {{2.1f, 2.9f}, 0xffff00}, {{3.9f, 2.1f}, 0x00ffff}, {{3, 3.1f}, 0x000000},
        {{-9, 0.9f}, 0x00ff00},   {{10, -5}, 0x404040},     {{4.1f, -5}, 0xff0000},   {{3, -5}, 0x000000},
    };
    for (const auto& [point, rgb] : expected) EXPECT_THAT(ColorAt(point), IsAbout(rgb)) << point.x << ", " << point.y;
}

}  // namespace
}  // namespace engine

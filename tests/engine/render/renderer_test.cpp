#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ranges>

#include <malloc.h>

#include "engine/content/scenes.h"
#include "engine/content/template.h"
#include "engine/render/geometry.h"
#include "engine/render/render_test.h"

namespace engine {
namespace {

using RendererTest = RenderTest;
using NoWindowTest = EngineTest;

/// Fills the screen through two nested clips.
class ClippedOverlay : public Drawable {
public:
    bool IsOverlay() const override { return true; }

    void Draw(Painter& painter) override {
        painter.PushClip({{0, 0}, {200, 100}});
        painter.PushClip({{100, 0}, {900, 900}});
        painter.Fill({{0, 0}, Screen::Size()}, kGreen);
        painter.PushClip({{500, 500}, {600, 600}});
        painter.Fill({{0, 0}, Screen::Size()}, kRed);
        for (int i = 0; i < 3; ++i) painter.PopClip();
    }
};

DESCRIBE(ClippedOverlay, BASE(Drawable));

/// Holds a template that only a scene to come makes.
class LaterMaker : public Component {
public:
    void VisitCreatable(ValueVisitor& /*visitor*/) override {}

    Template made;
};

DESCRIBE(LaterMaker, BASE(Component), FIELDS(made));

TEST_F(RendererTest, OverlaysCoverTheWorldAreClippedAndNeedNoCamera) {
    Spawn("ClippedOverlay: {order: -5}");
    SpawnSprite("{scale: 30, Sprite: {order: 5}}", Square());
    Shoot();
    EXPECT_EQ(shot.At(150, 670), 0xff00ff00);
    EXPECT_EQ(std::ranges::count(shot.pixels, 0xff00ff00), 100 * 100);
    EXPECT_EQ(std::ranges::count(shot.pixels, 0xffff0000), 0);

    camera->SetEnabled(false);
    Shoot();
    EXPECT_EQ(shot.At(150, 670), 0xff00ff00);
    EXPECT_EQ(shot.At(640, 360), 0xff000000);
}

TEST_F(RendererTest, LeavingOutWhatIsHiddenChangesNoPixel) {
    const Picture backdrop = Picture::Load("regions/forest/near");
    const auto paint = [&](float shift, bool flushBetween) {
        Painter& painter = window.BeginFrame(kRed);
        painter.SetTransform(Affine::From({640, 360}, 0, {-60, 60}));
        painter.Draw(backdrop, kWhite);
        if (flushBetween) painter.Flush();
        painter.SetTransform(Affine::From({shift, shift}));
        for (const Rect& box :
             {Rect{{-50, 0}, {320, 208}}, Rect{{320, 96}, {704, 400}}, Rect{{900, 300}, {1400, 900}}}) {
            painter.Fill(box, kGreen);
        }
        return window.ReadPixels().pixels;
    };
    const auto alike = [](std::uint32_t a, std::uint32_t b) { return testing::Value(a, IsAbout(b)); };
    for (const float shift : {0.0f, 0.499f, 0.5f, -0.5f, 7.3f}) {
        EXPECT_TRUE(std::ranges::equal(paint(shift, false), paint(shift, true), [&](auto a, auto b) {
            return a == b || alike(a, b);
        })) << shift;
    }
}

TEST_F(RendererTest, AScenesPicturesAreReadyFromItsFirstFrameAndGoWithIt) {
    camera->Owner().KeepAcrossScenes();
    OpenScene(R"(
objects:
  Far: {at: [500, 0], Sprite: {picture: regions/forest/props/rock}}
  Hidden: {active: false, Sprite: {picture: figures/zorun}})");
    Shoot();
    EXPECT_EQ(RasterCount(), 2u);

    FindByName("Far")->SetPosition({0, 0});
    Shoot();
    EXPECT_EQ(RasterCount(), 2u);

    OpenScene("objects: {Rock: {Sprite: {picture: regions/forest/props/rock}}}");
    Shoot();
    EXPECT_EQ(RasterCount(), 1u);
}

// The menu held every enemy of the survival run, which only the arena makes, and the arena let them go when it opened.
TEST_F(RendererTest, WhatOnlyALaterSceneMakesIsWarmedWhenItIsAbout) {
    camera->Owner().KeepAcrossScenes();
    OpenScene(R"(
objects:
  Rock: {Sprite: {picture: regions/forest/props/rock}}
  Maker: {LaterMaker: {made: frozen_snowman}})");
    const auto isWarm = [&] {
        return window.BeginFrame(kBlack).Pictures().IsUsed(Picture::Load("regions/frozen/props/snowman"));
    };
    Shoot();
    EXPECT_EQ(RasterCount(), 1u);
    EXPECT_FALSE(isWarm());

    Scenes::Warm(*FindByName("Maker")->Get<LaterMaker>()->made);
    Shoot();
    EXPECT_TRUE(isWarm());
}

// Two sizes a step apart share the denser raster, so one picture is not in memory twice; sizes further apart, and
// denser ones, get rasters of their own.
TEST_F(RendererTest, APictureAtNeighbouringSizesIsRasterisedOnce) {
    using Form = PictureCache::Form;
    PictureCache& cache = window.BeginFrame(kBlack).Pictures();
    const Picture backdrop = Picture::Load("regions/forest/near");
    const float sparse = 30, dense = sparse * std::exp2(0.25f);
    const auto width = [&](float density) { return cache.Get(backdrop, Form::Whole, density).texture.Size().x; };

    cache.Request(backdrop, Form::Whole, sparse);
    cache.Request(backdrop, Form::Whole, dense);
    cache.FulfilRequests();
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_NEAR(width(sparse), backdrop.Bounds().Size().x * dense, 1);
    EXPECT_EQ(cache.Count(), 1u);

    EXPECT_NEAR(width(sparse / std::exp2(0.25f)), backdrop.Bounds().Size().x * sparse / std::exp2(0.25f), 1);
    EXPECT_NEAR(width(dense * std::exp2(0.25f)), backdrop.Bounds().Size().x * dense * std::exp2(0.25f), 1);
    EXPECT_EQ(cache.Count(), 3u);
}

// Twice the density costs four times the memory, so it goes only where it shows: to figures, whose parts turn,
// and to small pictures. A soft one is never drawn from more than a few hundred pixels.
TEST_F(RendererTest, ADensityFitsWhatThePictureIs) {
    using Form = PictureCache::Form;
    constexpr float kScreenDensity = 60;
    struct Case {
        const char* picture;
        Form form;
        float density;
        float pixelsPerUnit;  ///< across, in the texture
    };
    const std::array cases = {
        Case{"portraits/pibbo", Form::Whole, kScreenDensity, kScreenDensity},
        Case{"icons/heart", Form::Whole, kScreenDensity, 2 * kScreenDensity},
        Case{"figures/zorun", Form::Parts, kScreenDensity, 2 * kScreenDensity},
        Case{"effects/glow", Form::Whole, 10 * kScreenDensity, 2 * kScreenDensity},
    };
    PictureCache& cache = window.BeginFrame(kBlack).Pictures();
    // Pixels per unit across the first cutout of a figure, or across a whole picture.
    const auto densityOf = [](const Raster& raster, const Picture& picture) {
        const Vec2 texture = raster.texture.Size();
        if (raster.cutouts.empty()) return texture.x / picture.Bounds().Size().x;
        const Raster::Cutout& cutout = raster.cutouts.front();
        return cutout.uv.Size().x * texture.x / cutout.area.Size().x;
    };
    for (const Case& one : cases) {
        const Picture picture = Picture::Load(one.picture);
        const float density = densityOf(cache.Get(picture, one.form, one.density), picture);
        EXPECT_NEAR(density, one.pixelsPerUnit, 0.05f * one.pixelsPerUnit) << one.picture;
    }
}

// A big picture drawn as it is keeps only its patches that show, packed close, and looks just as it would whole at
// any offset; drawn turned it must come whole, since turned patches crack apart.
TEST_F(RendererTest, APackedPictureTakesLessAndLooksTheSame) {
    using Form = PictureCache::Form;
    const Picture backdrop = Picture::Load("regions/forest/near");
    const auto paint = [&](const Affine& transform, bool packed) {
        Painter& painter = window.BeginFrame(kRed);
        painter.SetTransform(transform);
        if (packed) {
            painter.Draw(backdrop, kWhite);
        } else {
            painter.DrawQuad(painter.TextureOf(backdrop, painter.PixelsPerUnit()), backdrop.Bounds(),
                             Painter::kWholeTexture, kWhite);
        }
        return window.ReadPixels().pixels;
    };
    const auto alike = [](std::uint32_t a, std::uint32_t b) { return a == b || testing::Value(a, IsAbout(b)); };
    for (const Affine& transform :
         {Affine::From({640, 360}, 0, {-60, 60}), Affine::From({640.3f, 359.6f}, 0, {-60, 60}),
          Affine::From({600, 380}, 0, {-55, 55}), Affine::From({640, 360}, 7, {-60, 60})}) {
        const std::vector<std::uint32_t> packed = paint(transform, true), whole = paint(transform, false);
        const auto unlike = std::ranges::count_if(std::views::iota(size_t{0}, packed.size()),
                                                  [&](size_t i) { return !alike(packed[i], whole[i]); });
        EXPECT_EQ(unlike, 0) << transform.origin.x;
    }

    PictureCache& cache = window.BeginFrame(kBlack).Pictures();
    const auto area = [&](Form form) {
        const Vec2 size = cache.Get(backdrop, form, 60).texture.Size();
        return size.x * size.y;
    };
    EXPECT_LT(area(Form::Patches), 0.85f * area(Form::Whole));
    // A small picture has one raster for every kind of drawing, and a big one kept whole serves as patches too.
    const Picture icon = Picture::Load("icons/heart");
    EXPECT_EQ(&cache.Get(icon, Form::Patches, 60).texture, &cache.Get(icon, Form::Whole, 60).texture);
    const Picture far = Picture::Load("regions/forest/far");
    const Texture* whole = &cache.Get(far, Form::Whole, 60).texture;
    EXPECT_EQ(&cache.Get(far, Form::Patches, 60).texture, whole);
}

// A figure's parts lie side by side in its texture, apart and close together.
TEST_F(RendererTest, AFiguresPartsArePackedCloseWithoutOverlapping) {
    PictureCache& cache = window.BeginFrame(kBlack).Pictures();
    for (const char* name : {"figures/sivi", "figures/enemy_hesta_tank"}) {
        const Raster& raster = cache.Get(Picture::Load(name), PictureCache::Form::Parts, 60);
        const Vec2 size = raster.texture.Size();
        float used = 0;
        for (size_t i = 0; i < raster.cutouts.size(); ++i) {
            const Rect& uv = raster.cutouts[i].uv;
            used += uv.Size().x * uv.Size().y;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(HasArea(Intersection(uv, raster.cutouts[j].uv))) << name;
        }
        EXPECT_GT(used, 0.7f) << name << " " << size.x << "x" << size.y;
    }
}

// Rasterised in batches, with each batch uploaded before the next is made.
TEST_F(RendererTest, RequestsOfManyBatchesAllBecomeTextures) {
    PictureCache& cache = window.BeginFrame(kBlack).Pictures();
    const std::array pictures = {Picture::Load("regions/forest/near"), Picture::Load("regions/forest/far")};
    const std::array densities = {45.0f, 84.0f};  // some 20 MiB in all
    for (const Picture& picture : pictures) {
        for (const float density : densities) cache.Request(picture, PictureCache::Form::Whole, density);
    }
    cache.FulfilRequests();
    ASSERT_EQ(cache.Count(), pictures.size() * densities.size());
    for (const Picture& picture : pictures) {
        for (const float density : densities)
            EXPECT_TRUE(cache.Get(picture, PictureCache::Form::Whole, density).texture);
    }
    EXPECT_EQ(cache.Count(), pictures.size() * densities.size());
}

// Once a big raster had been made and freed, the allocator kept later ones of that size in per-thread pools, and the
// process grew with every scene change. Big blocks must go on coming straight from the system.
TEST_F(RendererTest, BigBlocksComeFromTheSystemAfterABigRasterIsFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
    constexpr size_t kBigBlock = 1 << 20;
    OpenScene("objects: {Backdrop: {Sprite: {picture: title/backdrop}}}");
    Shoot();

    const size_t mappedBefore = mallinfo2().hblkhd;
    const auto block = std::make_unique_for_overwrite<std::byte[]>(kBigBlock);
    *static_cast<volatile std::byte*>(block.get()) = std::byte{1};
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + kBigBlock);
}

TEST_F(NoWindowTest, ATextureReadsAsEmptyOnceItsWindowIsGone) {
    Texture texture;
    {
        Window window({.offscreen = true});
        texture = window.BeginFrame(kBlack).MakeTexture(Bitmap(4, 4));
        EXPECT_TRUE(texture);
    }
    EXPECT_FALSE(texture);
}

TEST_F(NoWindowTest, NoDisplayIsAClearError) {
    const auto open = [] {
        unsetenv("DISPLAY");
        setenv("WAYLAND_DISPLAY", "none", 1);
        try {
            Window window;
        } catch (const std::runtime_error& error) {
            std::fputs(error.what(), stderr);
            std::_Exit(1);
        }
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(open(), testing::ExitedWithCode(1), "no display");
}

TEST_F(NoWindowTest, CamerasTakeOverByPriorityThenAgeAndConvertPositions) {
    const Ref<GameObject> high = Spawn("{at: [10, 2], scale: [-1, 1], Camera: {priority: 1, halfHeight: 3}}");
    Spawn("Camera: {}");
    const Ref<GameObject> newest = Spawn("Camera: {}");
    EXPECT_EQ(Camera::Current(), high->Get<Camera>());
    EXPECT_EQ(Camera::Current()->WorldToScreen({11, 5}), Vec2(760, 720));
    EXPECT_LT(Distance(Camera::Current()->ScreenToWorld({760, 720}), {11, 5}), 1e-4f);

    high->SetActive(false);
    EXPECT_EQ(Camera::Current(), newest->Get<Camera>());
}

TEST_F(NoWindowTest, FaultyPicturesNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<svg>\n<g></svg>", "art/bad.svg:2: "},
        {"<svg viewBox='0 0 10'/>", "art/bad.svg:1: viewBox needs 4 numbers"},
        {"<svg viewBox='0 0 0 10'/>", "the viewBox is empty"},
        {"<svg viewBox='0 0 9 9'>\n<g id='a' data-pivot='0 0' data-parent='b'/></svg>", ":2: unknown part 'b'"},
        {"<svg viewBox='0 0 9 9'><g id='a' data-pivot='0 0' data-parent='b'/>\n"
         "<g id='b' data-pivot='0 0' data-parent='a'/></svg>",
         ":2: this part hangs from itself"},
    };
    for (const auto& [source, message] : cases) {
        const std::string svg = source;
        EXPECT_THAT([&] { Picture::FromSvg("bad", svg); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }

    Spawn("tag: x\nSprite: {picture: no/such}");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(":2: unknown picture 'no/such'")));
}

TEST_F(NoWindowTest, EveryPictureOfTheGameLoads) {
    const std::filesystem::path art = library.Root() / "art";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") continue;
        library.Attempt([&] { Picture::Load(entry.path().lexically_relative(art).replace_extension().string()); });
    }
}

}  // namespace
}  // namespace engine

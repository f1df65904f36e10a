/*
 * Tests spawn sprites, call `Shoot` to draw the world and copy the pixels into `shot`, then
 * compare colours through `ColorAt` and `IsAbout`. Changes to the world show up in `shot` only
 * after another `Shoot`.
 */
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"
#include "support/engine_test.h"

/// Draws into an offscreen window through a camera at the origin, over black, at 60 pixels a unit.
class RenderTest : public EngineTest {
protected:
    RenderTest() { camera->background = engine::kBlack; }

    static engine::Picture Svg(const std::string& attributes, const std::string& body) {
        return engine::Picture::FromSvg(
            "test", fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}</svg>", attributes, body));
    }

    /// A white square of one unit round its pivot.
    static engine::Picture Square() {
        // A hundred SVG units make one world unit.
        return Svg("viewBox='-50 -50 100 100'", "<rect x='-50' y='-50' width='100' height='100' fill='#fff'/>");
    }

    engine::Ref<engine::Sprite> SpawnSprite(const std::string& yaml, const engine::Picture& picture) {
        const engine::Ref<engine::Sprite> sprite = Spawn(yaml)->Get<engine::Sprite>();
        sprite->picture = picture;
        return sprite;
    }

    void Shoot() {
        renderer.Draw(window);
        shot = window.ReadPixels();
    }

    /// 0xRRGGBB at a point of the world in the last shot.
    std::uint32_t ColorAt(engine::Vec2 point) const {
        const engine::Vec2 pixel = camera->WorldToScreen(point);
        // Screen y runs upwards and bitmap rows downwards: in a shot 720 high, a y of 360 is row
        // 719 - 360 = 359. The mask drops alpha.
        return shot.At(engine::FloorToInt(pixel.x), shot.height - 1 - engine::FloorToInt(pixel.y)) & 0xffffff;
    }

    // The picture cache is reached through a painter, so counting begins a new frame.
    size_t RasterCount() { return window.BeginFrame(engine::kBlack).Pictures().Count(); }

    engine::Screen& screen = world.Add<engine::Screen>();
    engine::Renderer& renderer = world.Add<engine::Renderer>();
    engine::Window window{{.offscreen = true}};
    engine::Ref<engine::Camera> camera = Spawn("Camera: {}")->Get<engine::Camera>();
    engine::Bitmap shot;
};

MATCHER_P(IsAbout, rgb, fmt::format("is about #{:06x}", rgb)) {
    *result_listener << fmt::format("#{:06x}", arg);
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        // Each channel may differ by 3: 0x80 matches 0x83 but not 0x84. The casts keep the
        // difference signed, since an unsigned one would wrap.
        return std::abs(static_cast<int>(arg >> shift & 0xff) - static_cast<int>(rgb >> shift & 0xff)) <= 3;
    });
}

/*
 * Turns triangles given in the caller's units into SDL vertices and gathers them in the draw list
 * until `Flush` submits them. The transform is applied as triangles are added, so it may change
 * freely between calls; the clip belongs to the renderer and applies on submission, so a change of
 * it flushes first. `clips` is a stack whose first entry is the whole screen, which also supplies
 * the height for flipping y.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/picture_cache.h"

namespace engine {
namespace {

constexpr int kGlowSize = 128;

/// Clamps to 0..1, with NaN as 0.
float Saturated(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(Saturated(channel) * 255 + 0.5f);
}

/// A premultiplied colour of alpha 0 adds light and covers nothing, so additive drawing needs no batch of its own.
SDL_Color Premultiplied(Color color, Blend blend) {
    const float alpha = blend == Blend::Opaque ? 1 : Saturated(color.a);
    // Red at alpha 0.5 becomes (128, 0, 0, 128) when normal, (128, 0, 0, 0) when additive and
    // (255, 0, 0, 255) when opaque.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == Blend::Additive ? 0 : alpha)};
}

Bitmap GlowBitmap() {
    Bitmap bitmap(kGlowSize, kGlowSize);
    constexpr float kRadius = (kGlowSize - 1) / 2.0f;
    for (int y = 0; y < kGlowSize; ++y) {
        for (int x = 0; x < kGlowSize; ++x) {
            const float nearness = Saturated(1 - std::hypot(x - kRadius, y - kRadius) / kRadius);
            // The curve has slope 0 at the rim, so no edge shows; halfway out it gives 0.375, byte
            // 96. The multiplication copies that byte into all four channels, making white that is
            // already premultiplied.
            bitmap.At(x, y) = ToByte(nearness * nearness * (2 - nearness)) * 0x01010101u;
        }
    }
    return bitmap;
}

}  // namespace

Painter::Painter(std::shared_ptr<SDL_Renderer> renderer)
    : renderer(std::move(renderer)),
      list(std::make_unique<DrawList>()),
      pictures(std::make_unique<PictureCache>(*this)) {}

// Has to be here, where `DrawList` and `PictureCache` are complete types. Members go in reverse
// order of declaration, so the glow and the picture cache are released before the painter's hold
// on the renderer.
Painter::~Painter() = default;

void Painter::Begin(Vec2 screenSize, Color background) {
    Flush();  // A frame that was never shown may have left some.
    transform = {};
    clips = {{{0, 0}, screenSize}};
    ApplyClip();
    SDL_SetRenderDrawColor(renderer.get(), ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(renderer.get());
}

void Painter::Flush() {
    list->Submit(renderer.get(), clips.front().max);
}

float Painter::PixelsPerUnit() const {
    return LargestScale(transform);
}

Rect Painter::VisibleArea() const {
    return IsDrawable(transform) ? transform.Inverse().Bounds(clips.back()) : Rect{};
}

bool Painter::CanSee(const Rect& area) const {
    // Compares upright boxes, so a turned area may pass although it lies just outside, but nothing
    // visible is refused.
    return IsDrawable(transform) && HasArea(Intersection(transform.Bounds(area), clips.back()));
}

void Painter::PushClip(const Rect& area) {
    // An area out of sight still pushes a clip, an empty one, so that `PopClip` stays matched and
    // `DrawTriangles` draws nothing meanwhile.
    clips.push_back(CanSee(area) ? Intersection(transform.Bounds(area), clips.back()) : Rect{});
    ApplyClip();
}

void Painter::PopClip() {
    clips.pop_back();
    ApplyClip();
}

void Painter::ApplyClip() {
    Flush();
    const auto pixel = [](float at) { return static_cast<int>(std::lround(at)); };
    const Rect& clip = clips.back();
    // Edges are rounded before they are subtracted, so clips that share an edge still meet. On a
    // screen 600 high, y from 100 to 300 becomes a box at 300, 200 high.
    const SDL_Rect box = {pixel(clip.min.x), pixel(clips.front().max.y) - pixel(clip.max.y),
                          pixel(clip.max.x) - pixel(clip.min.x), pixel(clip.max.y) - pixel(clip.min.y)};
    SDL_RenderSetClipRect(renderer.get(), clips.size() > 1 ? &box : nullptr);
}

Texture Painter::MakeTexture(const Bitmap& bitmap) {
    SDL_Texture* handle = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            bitmap.width, bitmap.height);
    // The empty texture draws plain colour, and `Glow` will try again the next time it is asked.
    if (!handle) return {};
    SDL_UpdateTexture(handle, nullptr, bitmap.pixels.data(), bitmap.BytesPerRow());
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);

    Texture texture;
    texture.owner = renderer;
    texture.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    // A renderer takes its textures with it.
    texture.handle.reset(handle, [owner = texture.owner](SDL_Texture* unused) {
        if (!owner.expired()) SDL_DestroyTexture(unused);
    });
    return texture;
}

const Texture& Painter::Glow() {
    if (!glow) glow = MakeTexture(GlowBitmap());
    return glow;
}

void Painter::DrawTriangles(const Texture& texture, std::span<const Vertex> corners, std::span<const int> order,
                            Blend blend) {
    const Rect& clip = clips.back();
    // SDL takes a clip of no width or height for no clip at all.
    if (clip.Size().x < 1 || clip.Size().y < 1) return;

    const float screenHeight = clips.front().max.y;
    const auto onScreen = [&](const Vertex& corner) {
        const Vec2 at = transform.Point(corner.position);
        return SDL_Vertex{{at.x, screenHeight - at.y},
                          Premultiplied(corner.color, blend),
                          {Saturated(corner.uv.x), Saturated(1 - corner.uv.y)}};
    };
    converted.resize(corners.size());
    std::ranges::transform(corners, converted.begin(), onScreen);
    list->Add(texture, blend == Blend::Opaque, converted, order);
}

void Painter::DrawQuad(const Texture& texture, const Rect& area, const Rect& uv, Color color, Blend blend) {
    if ((color.a <= 0 && blend != Blend::Opaque) || !CanSee(area)) return;
    const Vertex corners[] = {{area.min, uv.min, color},
                              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
                              {area.max, uv.max, color},
                              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}};
    DrawTriangles(texture, corners, kQuadOrder, blend);
}

void Painter::Fill(const Rect& area, Color color, Blend blend) {
    // Solid colour is passed on as opaque, which lets the draw list cut out what it hides.
    DrawQuad({}, area, kWholeTexture, color, blend == Blend::Normal && color.a >= 1 ? Blend::Opaque : blend);
}

}  // namespace engine

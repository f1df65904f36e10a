#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

struct SDL_Vertex;

namespace engine {

class DrawList;
class PictureCache;
struct Raster;

enum class Blend {
    Normal,
    Additive,
    Opaque,  ///< Ignores alpha. The cheapest, and what it hides is not drawn at all.
};

/// A triangle's corner.
struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< From (0, 0) at the texture's bottom left corner to (1, 1).
    Color color;
};

/// Draws into a window in the order it is asked to, gathering triangles of one texture into one batch.
/// Positions pass through the transform into screen pixels, counted from the bottom left corner with y up.
/// Colours are given plain, not premultiplied, and multiply the texture.
class Painter {
public:
    static constexpr Rect kWholeTexture = {{0, 0}, {1, 1}};
    /// Two triangles from four corners given in turn.
    static constexpr int kQuadOrder[] = {0, 1, 2, 0, 2, 3};

    explicit Painter(std::shared_ptr<SDL_Renderer> renderer);
    ~Painter();

    void SetTransform(const Affine& toScreen) { transform = toScreen; }
    const Affine& Transform() const { return transform; }
    /// How many pixels one unit covers under the transform, along its longer axis.
    float PixelsPerUnit() const;
    /// A box, in the transform's units, round all that can be seen. Empty when the transform flattens everything.
    Rect VisibleArea() const;

    /// Hides all that is outside `area` (its upright box on the screen) until the matching `PopClip`. Clips nest.
    void PushClip(const Rect& area);
    void PopClip();

    Texture MakeTexture(const Bitmap& bitmap);
    /// The whole picture as one texture, sharp when one of its units covers that many pixels.
    const Texture& TextureOf(const Picture& picture, float pixelsPerUnit);
    /// A white spot that fades smoothly to nothing at its rim.
    const Texture& Glow();

    /// An empty texture draws plain colour.
    void DrawTriangles(const Texture& texture, std::span<const Vertex> corners, std::span<const int> order,
                       Blend blend = Blend::Normal);
    void DrawQuad(const Texture& texture, const Rect& area, const Rect& uv, Color color, Blend blend = Blend::Normal);
    void Fill(const Rect& area, Color color, Blend blend = Blend::Normal);

    /// The picture at its own size with its pivot on the origin.
    void Draw(const Picture& picture, Color color, Blend blend = Blend::Normal);
    /// The picture stretched over `area`.
    void Draw(const Picture& picture, const Rect& area, Color color, Blend blend = Blend::Normal);
    /// Stretched too, but its borders keep their thickness, `borderScale` times their own, as long as they fit.
    void DrawSliced(const Picture& picture, const Rect& area, float borderScale, Color color);
    /// Copies of the picture side by side, cut to `area`. One of them lies on `tile`.
    void DrawTiled(const Picture& picture, const Rect& area, const Rect& tile, Color color,
                   Blend blend = Blend::Normal);
    /// A figure with one pose for each of its parts.
    void DrawFigure(const Picture& picture, std::span<const PartPose> poses, Color color, Blend blend = Blend::Normal);

    PictureCache& Pictures() { return *pictures; }

    /// Starts a frame of that many pixels, with no transform and no clip.
    void Begin(Vec2 screenSize, Color background);
    /// Hands all that has been drawn so far to the graphics card.
    void Flush();

private:
    bool CanSee(const Rect& area) const;
    void ApplyClip();
    /// The raster of a picture drawn as it is under the current transform; `DrawRegion` takes no other.
    const Raster& RasterToDraw(const Picture& picture, float pixelsPerUnit);
    void DrawRegion(const Raster& raster, const Rect& area, const Rect& uv, Color color, Blend blend);

    std::shared_ptr<SDL_Renderer> renderer;
    std::unique_ptr<DrawList> list;
    std::vector<SDL_Vertex> converted;
    std::unique_ptr<PictureCache> pictures;
    Texture glow;
    Affine transform;
    std::vector<Rect> clips = {Rect()};  ///< In screen pixels. The first is the whole screen.
};

}  // namespace engine

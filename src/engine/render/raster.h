#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture turned into pixels at one density.
struct Raster {
    /// A block of a whole picture that is worth drawing. Without a graphics card, blending is what a frame costs,
    /// so empty blocks are left out and solid ones are not blended.
    struct Patch {
        Rect uv;     ///< In the picture.
        Rect texel;  ///< In the texture: the same unless the patches are packed.
        bool opaque = false;
    };

    /// Where one part of a figure is, in the picture and in the texture.
    struct Cutout {
        int part = 0;
        Rect area;
        Rect uv;
    };

    Bitmap bitmap;  ///< Given up once it has become the texture.
    Texture texture;
    std::vector<Patch> patches;
    std::vector<Cutout> cutouts;  ///< In drawing order.
};

// These two may run on any thread. `density` is in pixels per unit.

/// The picture's bounds fill the bitmap exactly, so that tiles meet without a seam.
Raster RasteriseWhole(const Picture& picture, float density);
/// Only the patches, packed close with a border of their neighbours' pixels, so that they meet without a seam. What
/// is clear takes no memory. Stays whole when packing would save little.
Raster RasterisePatches(const Picture& picture, float density);
/// Each part is trimmed, and all are packed into one bitmap.
Raster RasteriseParts(const Picture& picture, float density);

}  // namespace engine

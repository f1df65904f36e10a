#pragma once

#include <span>
#include <vector>

#include <SDL_render.h>

#include "engine/render/coverage.h"
#include "engine/render/texture.h"

namespace engine {

/// The triangles of a frame, on their way to SDL. Without a graphics card every pixel drawn costs processor time,
/// so whatever a later opaque box will hide is cut out of the boxes before it: most of a backdrop never gets drawn.
class DrawList {
public:
    /// Corners are in SDL's own terms, with premultiplied colours.
    void Add(const Texture& texture, bool opaque, std::span<const SDL_Vertex> corners, std::span<const int> order);
    /// Draws everything, one call for each run of like shapes, and empties the list.
    void Submit(SDL_Renderer* renderer, Vec2 screenSize);

private:
    struct Shape {
        size_t first = 0;  ///< In `vertices`, three for each triangle.
        size_t count = 0;
        bool opaque = false;
        bool isBox = false;
    };

    struct Batch {
        Texture texture;
        bool opaque = false;
        size_t endShape = 0;
    };

    void CutOutHidden(Vec2 screenSize);
    void Trim(Shape& shape, const Rect& box);

    std::vector<SDL_Vertex> vertices;
    std::vector<Shape> shapes;
    std::vector<Batch> batches;
    std::vector<SDL_Vertex> outgoing;
    Coverage coverage;
};

}  // namespace engine

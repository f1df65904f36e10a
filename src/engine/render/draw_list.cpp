/*
 * Collects triangles in drawing order and passes them to SDL in as few calls as that order allows.
 * Add appends a shape's vertices and extends the last batch or opens a new one. If anything is
 * opaque, Submit first walks the shapes from front to back and cuts away what opaque boxes hide,
 * then draws batch by batch and empties the list. Shapes refer to their vertices by index, so
 * trimmed pieces can be appended at the end while the old vertices stay behind unused.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <ranges>

#include "engine/render/painter.h"

namespace engine {
namespace {

/// Where a box's first corner and the opposite one are among its six vertices.
constexpr size_t kFirstCorner = 0;
constexpr size_t kOppositeCorner = 2;

// The source colour already contains its alpha, so it is added unscaled: 0.5 at half alpha over 1
// gives 0.5 + 1 * 0.5 = 1.
SDL_BlendMode PremultipliedBlending() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

/// Drivers differ on which side owns a pixel whose centre lies on an edge, and `Coverage` has to know.
float OffPixelCentre(float coordinate) {
    constexpr float kClearance = 1.0f / 128;
    const float centre = std::floor(coordinate) + 0.5f;
    // 10.499 is too close to the centre at 10.5 and moves to about 10.508, while 10.4 stays.
    return std::abs(coordinate - centre) < kClearance ? centre + kClearance : coordinate;
}

/// Whether `point` of four corners goes round an upright rectangle, starting along x.
bool FormsBox(std::span<const SDL_Vertex> corners, SDL_FPoint SDL_Vertex::*point) {
    const auto at = [&](int corner) { return corners[corner].*point; };
    return at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x;
}

bool IsOneColor(std::span<const SDL_Vertex> vertices) {
    // The colour is four bytes, so a single comparison covers all channels, alpha included.
    const auto color = [](const SDL_Vertex& vertex) { return std::bit_cast<Uint32>(vertex.color); };
    return std::ranges::count(vertices, color(vertices.front()), color) == std::ssize(vertices);
}

}  // namespace

void DrawList::Add(const Texture& texture, bool opaque, std::span<const SDL_Vertex> corners,
                   std::span<const int> order) {
    // The texture coordinates must form a box too, because Trim interpolates each of them along
    // one axis only. The order must match, since the two corners are found by their place in it.
    const bool isBox = std::ranges::equal(order, Painter::kQuadOrder) && FormsBox(corners, &SDL_Vertex::position) &&
                       FormsBox(corners, &SDL_Vertex::tex_coord);
    shapes.push_back({vertices.size(), order.size(), opaque, isBox});
    for (const int index : order) {
        SDL_Vertex& vertex = vertices.emplace_back(corners[index]);
        // Equal coordinates move alike, so a box remains a box.
        vertex.position = {OffPixelCentre(vertex.position.x), OffPixelCentre(vertex.position.y)};
    }

    // Only the last batch can take the shape, as joining an earlier one would change what is drawn
    // over what.
    if (batches.empty() || batches.back().texture.handle != texture.handle || batches.back().opaque != opaque) {
        batches.push_back({texture, opaque});
    }
    batches.back().endShape = shapes.size();
}

void DrawList::Submit(SDL_Renderer* renderer, Vec2 screenSize) {
    if (std::ranges::any_of(batches, &Batch::opaque)) CutOutHidden(screenSize);

    // Runs on across the batches, each of which begins where the one before ended.
    size_t next = 0;
    for (const Batch& batch : batches) {
        outgoing.clear();
        for (; next < batch.endShape; ++next) {
            std::ranges::copy(std::span(vertices).subspan(shapes[next].first, shapes[next].count),
                              std::back_inserter(outgoing));
        }
        // Trimming may have left none of the batch's shapes with any vertices.
        if (outgoing.empty()) continue;

        SDL_Texture* texture = batch.texture.Handle();
        const SDL_BlendMode mode = batch.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlending();
        // SDL takes the blend mode from the texture, or from the renderer when there is none.
        if (texture) {
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, mode);
        }
        SDL_RenderGeometry(renderer, texture, outgoing.data(), static_cast<int>(outgoing.size()), nullptr, 0);
    }
    vertices.clear();
    shapes.clear();
    batches.clear();
}

void DrawList::CutOutHidden(Vec2 screenSize) {
    coverage.Reset(screenSize);
    // Later shapes are drawn over earlier ones, so going backwards the coverage holds just what
    // lies in front of the shape at hand.
    for (Shape& shape : shapes | std::views::reverse) {
        if (!shape.isBox) continue;
        const SDL_FPoint a = vertices[shape.first + kFirstCorner].position;
        const SDL_FPoint b = vertices[shape.first + kOppositeCorner].position;
        // The box may be mirrored, so its first corner need not be the lowest.
        const Rect box = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        // The pieces get a single colour, so a box with several is left whole, though it can still
        // hide others. Covering comes after trimming, or an opaque box would hide itself.
        if (IsOneColor(std::span(vertices).subspan(shape.first, shape.count))) Trim(shape, box);
        if (shape.opaque) coverage.Add(box);
    }
}

/// Replaces a box by its pieces that can be seen.
void DrawList::Trim(Shape& shape, const Rect& box) {
    // These are copies, because appending below may reallocate the vertices. They stay unsorted,
    // so that a mirrored box keeps its texture mirrored: from x 0 to 100 with texture 1 to 0, a
    // piece starting at 32 gets 0.68.
    const SDL_Vertex a = vertices[shape.first + kFirstCorner], b = vertices[shape.first + kOppositeCorner];
    const auto vertexAt = [&](float x, float y) {
        return SDL_Vertex{{x, y},
                          a.color,
                          {std::lerp(a.tex_coord.x, b.tex_coord.x, InverseLerp(a.position.x, b.position.x, x)),
                           std::lerp(a.tex_coord.y, b.tex_coord.y, InverseLerp(a.position.y, b.position.y, y))}};
    };

    shape.first = vertices.size();
    for (const Rect& piece : coverage.Uncovered(box)) {
        const SDL_Vertex corners[] = {vertexAt(piece.min.x, piece.min.y), vertexAt(piece.max.x, piece.min.y),
                                      vertexAt(piece.max.x, piece.max.y), vertexAt(piece.min.x, piece.max.y)};
        for (const int index : Painter::kQuadOrder) vertices.push_back(corners[index]);
    }
    // Zero when the box is fully hidden, and then Submit copies nothing for it.
    shape.count = vertices.size() - shape.first;
}

}  // namespace engine

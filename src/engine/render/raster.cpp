#include "engine/render/raster.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <utility>

#include <librsvg/rsvg.h>

#include "engine/core/log.h"
#include "engine/render/geometry.h"

namespace engine {
namespace {

constexpr int kBlockSize = 16;
constexpr int kSmallestPatchedArea = 200 * 200;
/// Clear pixels round each part, so that its edge is smooth when turned and no neighbour bleeds in.
constexpr int kGutter = 2;
/// How many widths of sheet are tried for a figure's parts.
constexpr int kSheetWidthsTried = 8;
/// Pixels of its neighbours round a packed patch, which filtering reads at its edges.
constexpr int kSeam = 1;
/// Packing that would keep more than this share of the whole picture's pixels is not worth the patches' seams.
constexpr float kMostPackedShare = 0.95f;

/// Pixel columns from `left` and rows from `top`, up to but without `right` and `bottom`.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    PixelBox Grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }

    Rect UvIn(const Bitmap& bitmap) const {
        const auto width = static_cast<float>(bitmap.width), height = static_cast<float>(bitmap.height);
        return {{left / width, 1 - bottom / height}, {right / width, 1 - top / height}};
    }
};

class Svg {
public:
    explicit Svg(const Picture& picture) : size(picture.Bounds().Size()) {
        const std::string& source = picture.Source();
        GError* error = nullptr;
        handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error));
        if (error) Log::Error("The picture {} cannot be drawn: {}", picture.Name(), error->message);
        g_clear_error(&error);
    }

    /// Draws the element that `selector` names, or everything when it is null.
    Bitmap Render(float density, const char* selector) const {
        Bitmap bitmap(PixelsFor(size.x * density), PixelsFor(size.y * density));
        if (!handle) return bitmap;

        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.BytesPerRow());
        cairo_t* cairo = cairo_create(surface);
        // Stretching to whole pixels here, and not through the viewport, avoids a half-covered last row or column.
        const RsvgRectangle viewport = {0, 0, size.x * density, size.y * density};
        cairo_scale(cairo, bitmap.width / viewport.width, bitmap.height / viewport.height);
        rsvg_handle_render_layer(handle.get(), cairo, selector, &viewport, nullptr);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        return bitmap;
    }

private:
    static int PixelsFor(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

    Vec2 size;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle = {nullptr, g_object_unref};
};

enum class Cover { Empty, Partial, Solid };

/// Looks one pixel beyond the block too, because filtering does.
Cover CoverOf(const Bitmap& bitmap, const PixelBox& block) {
    const PixelBox box = block.Grown(1);
    std::uint32_t inAny = 0, inAll = ~0u;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, bitmap.height); ++y) {
        for (int x = std::max(box.left, 0); x < std::min(box.right, bitmap.width); ++x) {
            inAny |= bitmap.At(x, y);
            inAll &= bitmap.At(x, y);
        }
    }
    if (inAny == 0) return Cover::Empty;
    return inAll >> 24 == 0xff ? Cover::Solid : Cover::Partial;
}

struct Block {
    PixelBox box;
    Cover cover;
};

/// Adds a run of blocks, lengthening the one right above it when that is its like.
void AddRun(std::vector<Block>& blocks, const Block& run) {
    const auto above = std::ranges::find_if(blocks, [&](const Block& block) {
        return block.cover == run.cover && block.box.bottom == run.box.top && block.box.left == run.box.left &&
               block.box.right == run.box.right;
    });
    if (above != blocks.end()) {
        above->box.bottom = run.box.bottom;
    } else if (run.cover != Cover::Empty) {
        blocks.push_back(run);
    }
}

/// The blocks worth drawing, like kinds in a row so that they make one batch.
std::vector<Block> FindBlocks(const Bitmap& bitmap) {
    const bool small = bitmap.width * bitmap.height < kSmallestPatchedArea;
    const int step = small ? std::max(bitmap.width, bitmap.height) : kBlockSize;

    std::vector<Block> blocks;
    for (int top = 0; top < bitmap.height; top += step) {
        Block run = {{}, Cover::Empty};
        for (int left = 0; left < bitmap.width; left += step) {
            const PixelBox box = {left, top, std::min(left + step, bitmap.width), std::min(top + step, bitmap.height)};
            const Cover cover = CoverOf(bitmap, box);
            if (cover != run.cover) AddRun(blocks, std::exchange(run, {box, cover}));
            run.box.right = box.right;
        }
        AddRun(blocks, run);
    }
    std::ranges::stable_sort(blocks, {}, &Block::cover);
    return blocks;
}

std::vector<Raster::Patch> PatchesOf(const std::vector<Block>& blocks, const Bitmap& bitmap) {
    std::vector<Raster::Patch> patches;
    for (const Block& block : blocks) {
        const Rect uv = block.box.UvIn(bitmap);
        patches.push_back({uv, uv, block.cover == Cover::Solid});
    }
    return patches;
}

/// The box round all that is not clear; its width is negative when there is nothing.
PixelBox InkOf(const Bitmap& bitmap) {
    PixelBox ink = {bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y) == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    return ink;
}

Bitmap Crop(const Bitmap& source, const PixelBox& box) {
    Bitmap crop(box.Width(), box.Height());
    for (int row = 0; row < box.Height(); ++row) {
        std::copy_n(&source.At(box.left, box.top + row), box.Width(), &crop.At(0, row));
    }
    return crop;
}

/// Where boxes of these sizes go in rows, tallest first, on a sheet `width` wide; adds the height it grows to.
std::vector<PixelBox> Shelve(const std::vector<PixelBox>& boxes, int width, int& height) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return boxes[i].Height(); });
    std::vector<PixelBox> places(boxes.size());
    int left = 0, top = 0;
    for (const size_t i : order) {
        if (left + boxes[i].Width() > width) {
            left = 0;
            top = height;
        }
        places[i] = {left, top, left + boxes[i].Width(), top + boxes[i].Height()};
        left = places[i].right;
        height = std::max(height, places[i].bottom);
    }
    return places;
}

/// Shelves the boxes on the sheet, of those from as wide as the widest box to `widest`, that takes least memory.
std::vector<PixelBox> ShelveSmallest(const std::vector<PixelBox>& boxes, int widest, Bitmap& sheet) {
    const int narrowest = std::ranges::max(boxes, {}, &PixelBox::Width).Width();
    const int step = std::max(1, (widest - narrowest) / kSheetWidthsTried);
    std::vector<PixelBox> best;
    for (int width = narrowest; width <= std::max(widest, narrowest); width += step) {
        int height = 0;
        std::vector<PixelBox> places = Shelve(boxes, width, height);
        if (best.empty() || width * height < sheet.width * sheet.height) {
            best = std::move(places);
            sheet.width = width;
            sheet.height = height;
        }
    }
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, 0);
    return best;
}

/// Copies `box` of `source` to `place` on `sheet` with a seam round it of the pixels next to it, or of its own edge
/// where the source ends, as a texture's own edge is read.
void CopyWithSeam(const Bitmap& source, const PixelBox& box, Bitmap& sheet, const PixelBox& place) {
    for (int row = -kSeam; row < box.Height() + kSeam; ++row) {
        const int y = std::clamp(box.top + row, 0, source.height - 1);
        for (int column = -kSeam; column < box.Width() + kSeam; ++column) {
            const int x = std::clamp(box.left + column, 0, source.width - 1);
            sheet.At(place.left + column, place.top + row) = source.At(x, y);
        }
    }
}

/// A stretch of one column of blocks that goes to one place on a sheet, with the runs of like blocks in it.
struct Piece {
    PixelBox box;
    PixelBox place;
    std::vector<Block> runs;
};

/// Lays the columns of blocks, without their empty blocks, one after another down columns of a sheet as tall as the
/// picture, cutting them where a column of the sheet is full. Every piece has a seam round it.
class ColumnPacker {
public:
    explicit ColumnPacker(const Bitmap& bitmap) : height(bitmap.height + 2 * kSeam) {
        for (int left = 0; left < bitmap.width; left += kBlockSize) {
            open = false;
            for (int top = 0; top < bitmap.height; top += kBlockSize) {
                const PixelBox box = {left, top, std::min(left + kBlockSize, bitmap.width),
                                      std::min(top + kBlockSize, bitmap.height)};
                Add({box, CoverOf(bitmap, box)});
            }
        }
    }

    std::vector<Piece> pieces;

    Vec2 SheetSize() const {
        if (pieces.empty()) return {};
        return GridPoint((column + 1) * kColumnWidth, column == 0 ? used : height);
    }

private:
    static constexpr int kColumnWidth = kBlockSize + 2 * kSeam;

    void Add(const Block& block) {
        if (block.cover == Cover::Empty) {
            open = false;
            return;
        }
        const int needed = block.box.Height() + (open ? 0 : 2 * kSeam);
        if (used + needed > height) {
            ++column;
            used = 0;
            open = false;
        }
        if (!open) Begin(block.box);
        Piece& piece = pieces.back();
        piece.box.bottom = block.box.bottom;
        piece.place.bottom += block.box.Height();
        used += block.box.Height();
        if (!piece.runs.empty() && piece.runs.back().cover == block.cover) {
            piece.runs.back().box.bottom = block.box.bottom;
        } else {
            piece.runs.push_back(block);
        }
    }

    void Begin(const PixelBox& box) {
        const int left = column * kColumnWidth + kSeam, top = used + kSeam;
        pieces.push_back(
            {.box = {box.left, box.top, box.right, box.top}, .place = {left, top, left + box.Width(), top}});
        used += 2 * kSeam;
        open = true;
    }

    int height;
    int column = 0;
    int used = 0;
    bool open = false;
};

}  // namespace

Raster RasteriseWhole(const Picture& picture, float density) {
    Raster raster = {.bitmap = Svg(picture).Render(density, nullptr)};
    raster.patches = PatchesOf(FindBlocks(raster.bitmap), raster.bitmap);
    return raster;
}

Raster RasterisePatches(const Picture& picture, float density) {
    Bitmap whole = Svg(picture).Render(density, nullptr);
    const ColumnPacker packer(whole);
    const Vec2 size = packer.SheetSize();
    if (packer.pieces.empty() || size.x * size.y > kMostPackedShare * static_cast<float>(whole.width * whole.height)) {
        std::vector<Raster::Patch> patches = PatchesOf(FindBlocks(whole), whole);
        return {.bitmap = std::move(whole), .patches = std::move(patches)};
    }

    Raster raster = {.bitmap = Bitmap(static_cast<int>(size.x), static_cast<int>(size.y))};
    for (const Piece& piece : packer.pieces) {
        CopyWithSeam(whole, piece.box, raster.bitmap, piece.place);
        for (const Block& run : piece.runs) {
            const int down = run.box.top - piece.box.top;
            const PixelBox place = {piece.place.left, piece.place.top + down, piece.place.right,
                                    piece.place.top + down + run.box.Height()};
            raster.patches.push_back({run.box.UvIn(whole), place.UvIn(raster.bitmap), run.cover == Cover::Solid});
        }
    }
    // Like kinds in a row make one batch.
    std::ranges::stable_sort(raster.patches, {}, &Raster::Patch::opaque);
    return raster;
}

Raster RasteriseParts(const Picture& picture, float density) {
    const Svg svg(picture);
    const Rect bounds = picture.Bounds();
    Raster raster;
    std::vector<Bitmap> cuts;
    std::vector<PixelBox> padded;
    for (int part = Picture::kRootPart + 1; part < std::ssize(picture.Parts()); ++part) {
        const Bitmap layer = svg.Render(density, ("#" + picture.Parts()[part].name).c_str());
        const PixelBox ink = InkOf(layer);
        if (ink.Width() <= 0) continue;
        raster.cutouts.push_back({.part = part, .area = Portion(bounds, ink.Grown(1).UvIn(layer))});
        cuts.push_back(Crop(layer, ink));
        padded.push_back(PixelBox{0, 0, ink.Width(), ink.Height()}.Grown(kGutter));
    }
    if (cuts.empty()) return raster;

    const int widest = static_cast<int>(bounds.Size().x * density) + 1 + 2 * kGutter;
    const std::vector<PixelBox> places = ShelveSmallest(padded, widest, raster.bitmap);
    for (size_t i = 0; i < cuts.size(); ++i) {
        const PixelBox place = places[i].Grown(-kGutter);
        for (int row = 0; row < place.Height(); ++row) {
            std::copy_n(&cuts[i].At(0, row), place.Width(), &raster.bitmap.At(place.left, place.top + row));
        }
        raster.cutouts[i].uv = place.Grown(1).UvIn(raster.bitmap);
    }
    return raster;
}

}  // namespace engine

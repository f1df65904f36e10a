#include "engine/render/picture_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Blocks of this size and more come straight from the system and go straight back to it.
constexpr int kOwnMappingBytes = 256 * 1024;
/// Step 0, in pixels per unit: that of the usual camera in the usual window, which so gets its pixels one to one.
constexpr float kBaseDensity = 60;
constexpr int kStepsPerDoubling = 4;
/// How far, in steps, a picture may be magnified before the next step is taken.
constexpr float kStepTolerance = 0.1f;
/// Figures of up to this many pixels get up to twice the density, which keeps their parts sharp as they turn.
constexpr float kLargestOversampledFigure = 300 * 300;
/// So do plain pictures this small: sparks, icons and shots, which spin. Larger ones are seldom turned, and twice the
/// density would take four times the memory.
constexpr float kLargestOversampledPicture = 128 * 128;
/// A soft picture is drawn from at most this many pixels across, however large it is shown.
constexpr float kSoftSide = 256;
/// Pictures of fewer pixels are not packed. Soft ones, and the tiles of the ground at any usual size, stay under it.
constexpr float kSmallestPackedArea = 320 * 320;
constexpr float kShortestSide = 16;
constexpr float kLongestSide = 8192;
constexpr float kMostScreensCovered = 3;
/// Bitmaps waiting for the graphics card are held to about this many bytes at a time, so that a whole scene's
/// pixels are never in memory twice over, once as bitmaps and once as textures.
constexpr size_t kBatchBytes = 2 * 1024 * 1024;

/// A picture already rasterised this many steps denser than asked for is drawn from that raster: scaling it down
/// so little keeps it as sharp, and one picture shown at two near sizes is in memory once.
constexpr int kSharedSteps = 1;

float StepOf(float density) {
    return std::log2(density / kBaseDensity) * kStepsPerDoubling;
}

float DensityOf(int step) {
    return kBaseDensity * std::exp2(static_cast<float>(step) / kStepsPerDoubling);
}

int ChooseStep(const Picture& picture, PictureCache::Form form, float pixelsPerUnit) {
    const Vec2 size = picture.Bounds().Size();
    const float longest = std::max(size.x, size.y), area = size.x * size.y;
    const float density = std::max(kShortestSide / longest, pixelsPerUnit);
    const Vec2 screen = Screen::Size();
    const float most = std::min({kLongestSide / longest, std::sqrt(kMostScreensCovered * screen.x * screen.y / area),
                                 picture.IsSoft() ? kSoftSide / longest : kLongestSide});

    const float oversampledArea =
        form == PictureCache::Form::Parts ? kLargestOversampledFigure : kLargestOversampledPicture;
    const bool oversampled = area * density * density <= oversampledArea;
    const float step = oversampled ? 2 * std::floor((StepOf(2 * density) + kStepTolerance) / 2)
                                   : std::ceil(StepOf(density) - kStepTolerance);
    return static_cast<int>(std::min(step, std::floor(StepOf(most))));
}

/// Patches of a small picture would save little, so it is kept whole for every kind of drawing.
PictureCache::Form Settled(const Picture& picture, PictureCache::Form form, int step) {
    const Vec2 pixels = picture.Bounds().Size() * DensityOf(step);
    const bool small = pixels.x * pixels.y < kSmallestPackedArea;
    return form == PictureCache::Form::Patches && small ? PictureCache::Form::Whole : form;
}

Raster (*RasteriserOf(PictureCache::Form form))(const Picture&, float) {
    switch (form) {
        case PictureCache::Form::Parts: return RasteriseParts;
        case PictureCache::Form::Patches: return RasterisePatches;
        case PictureCache::Form::Whole: break;
    }
    return RasteriseWhole;
}

}  // namespace

PictureCache::PictureCache(Painter& painter) : painter(painter) {
#if defined(__GLIBC__)
    // Rasters are big blocks, made on passing threads. Left to itself the allocator raises the size at which it maps
    // a block of its own each time such a block is freed, and later rasters then stay in per-thread pools that it
    // seldom hands back: the process grew with every scene change although nothing leaked. A fixed size stops that.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

const Raster& PictureCache::Get(const Picture& picture, Form form, float pixelsPerUnit) {
    const Entry& entry = Use(picture, form, pixelsPerUnit);
    FulfilRequests();
    return entry.raster;
}

void PictureCache::Request(const Picture& picture, Form form, float pixelsPerUnit) {
    if (picture) Use(picture, form, pixelsPerUnit);
}

void PictureCache::Request(const Picture& picture, float pixelsPerUnit, bool upright) {
    if (!picture) return;
    const bool sliced = picture.Slice() != Picture::Borders{};
    Use(picture, picture.IsFigure() ? Form::Parts : sliced ? Form::Whole : FormToDraw(upright), pixelsPerUnit);
}

bool PictureCache::IsUsed(const Picture& picture) const {
    return std::ranges::any_of(entries,
                               [&](const auto& item) { return item.second.used && item.second.picture == picture; });
}

PictureCache::Entry& PictureCache::Use(const Picture& picture, Form form, float pixelsPerUnit) {
    const int step = ChooseStep(picture, form, pixelsPerUnit);
    const Key key = {&picture.Source(), Settled(picture, form, step), step};
    const auto denser = entries.lower_bound(key);
    if (IsNear(denser, key, 0, kSharedSteps)) return Used(denser->second);
    // A whole raster's patches map straight onto its texture, so one that is kept anyway serves as patches too.
    if (key.form == Form::Patches) {
        const Key whole = {key.picture, Form::Whole, key.step};
        const auto wholeDenser = entries.lower_bound(whole);
        if (IsNear(wholeDenser, whole, 0, kSharedSteps)) return Used(wholeDenser->second);
    }

    // A sparser one that is still only asked for is made denser instead, and serves both.
    const auto sparser = denser == entries.begin() ? entries.end() : std::prev(denser);
    if (IsNear(sparser, key, -kSharedSteps, -1) && std::ranges::count(requests, &sparser->second) > 0) {
        auto node = entries.extract(sparser);
        node.key() = key;
        node.mapped().density = DensityOf(key.step);
        return Used(entries.insert(std::move(node)).position->second);
    }

    Entry& entry = entries.try_emplace(key).first->second;
    entry = {picture, key.form, DensityOf(key.step)};
    requests.push_back(&entry);
    return Used(entry);
}

bool PictureCache::IsNear(std::map<Key, Entry>::const_iterator place, const Key& key, int fewest, int most) const {
    return place != entries.end() && place->first.picture == key.picture && place->first.form == key.form &&
           place->first.step >= key.step + fewest && place->first.step <= key.step + most;
}

PictureCache::Entry& PictureCache::Used(Entry& entry) {
    entry.used = true;
    return entry;
}

void PictureCache::FulfilRequests() {
    for (auto batch = requests.begin(); batch != requests.end();) {
        const auto end = BatchEnd(batch);
        Rasterise(std::span(batch, end));
        // Each bitmap goes as soon as it is a texture, before the next batch is drawn.
        for (Entry* entry : std::span(batch, end))
            entry->raster.texture = painter.MakeTexture(std::exchange(entry->raster.bitmap, {}));
        // What the batch's threads freed would otherwise stay theirs until the load ends, on top of all the textures.
        if (end != requests.end()) ReturnFreedMemory();
        batch = end;
    }
    requests.clear();
}

std::vector<PictureCache::Entry*>::iterator PictureCache::BatchEnd(std::vector<Entry*>::iterator from) {
    size_t bytes = 0;
    return std::find_if(from, requests.end(), [&](const Entry* entry) {
        const Vec2 pixels = entry->picture.Bounds().Size() * entry->density;
        bytes += static_cast<size_t>(pixels.x * pixels.y) * sizeof(std::uint32_t);
        return bytes > kBatchBytes && entry != *from;
    });
}

void PictureCache::Rasterise(std::span<Entry*> batch) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < batch.size(); i = next++) {
            Entry& entry = *batch[i];
            entry.raster = RasteriserOf(entry.form)(entry.picture, entry.density);
        }
    };
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min<size_t>(batch.size(), std::thread::hardware_concurrency())) {
        helpers.emplace_back(work);
    }
    work();
}

void PictureCache::ForgetUses() {
    FulfilRequests();
    for (auto& [key, entry] : entries) entry.used = false;
}

void PictureCache::EvictUnused() {
    std::erase_if(entries, [](const auto& item) { return !item.second.used; });
}

void PictureCache::ReturnFreedMemory() {
#if defined(__GLIBC__)
    // Rasterising leaves freed blocks in the pools of its threads, and the allocator by itself hands back only the
    // free space at the top of each pool.
    malloc_trim(0);
#endif
}

}  // namespace engine

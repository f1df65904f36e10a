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
/// Pictures of up to this many pixels get up to twice the density, which keeps them sharp between pixels and turned.
constexpr float kLargestOversampledArea = 300 * 300;
constexpr float kShortestSide = 16;
constexpr float kLongestSide = 8192;
constexpr float kMostScreensCovered = 3;

float StepOf(float density) {
    return std::log2(density / kBaseDensity) * kStepsPerDoubling;
}

int ChooseStep(Vec2 size, float pixelsPerUnit) {
    const float longest = std::max(size.x, size.y), area = size.x * size.y;
    const float density = std::max(kShortestSide / longest, pixelsPerUnit);
    const Vec2 screen = Screen::Size();
    const float most = std::min(kLongestSide / longest, std::sqrt(kMostScreensCovered * screen.x * screen.y / area));

    const bool oversampled = area * density * density <= kLargestOversampledArea;
    const float step = oversampled ? 2 * std::floor((StepOf(2 * density) + kStepTolerance) / 2)
                                   : std::ceil(StepOf(density) - kStepTolerance);
    return static_cast<int>(std::min(step, std::floor(StepOf(most))));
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

void PictureCache::Request(const Picture& picture, float pixelsPerUnit) {
    if (picture) Use(picture, picture.IsFigure() ? Form::Parts : Form::Whole, pixelsPerUnit);
}

bool PictureCache::IsUsed(const Picture& picture) const {
    return std::ranges::any_of(entries,
                               [&](const auto& item) { return item.second.used && item.second.picture == picture; });
}

PictureCache::Entry& PictureCache::Use(const Picture& picture, Form form, float pixelsPerUnit) {
    const int step = ChooseStep(picture.Bounds().Size(), pixelsPerUnit);
    const auto [place, isNew] = entries.try_emplace({&picture.Source(), form, step});
    Entry& entry = place->second;
    if (isNew) {
        entry = {picture, form, kBaseDensity * std::exp2(static_cast<float>(step) / kStepsPerDoubling)};
        requests.push_back(&entry);
    }
    entry.used = true;
    return entry;
}

void PictureCache::FulfilRequests() {
    if (requests.empty()) return;

    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < requests.size(); i = next++) {
            Entry& entry = *requests[i];
            entry.raster = (entry.form == Form::Parts ? RasteriseParts : RasteriseWhole)(entry.picture, entry.density);
        }
    };
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min<size_t>(requests.size(), std::thread::hardware_concurrency())) {
        helpers.emplace_back(work);
    }
    work();
    helpers.clear();

    for (Entry* entry : requests) entry->raster.texture = painter.MakeTexture(std::exchange(entry->raster.bitmap, {}));
    requests.clear();
}

void PictureCache::ForgetUses() {
    FulfilRequests();
    for (auto& [key, entry] : entries) entry.used = false;
}

void PictureCache::EvictUnused() {
    std::erase_if(entries, [](const auto& item) { return !item.second.used; });
}

}  // namespace engine

#pragma once

#include <compare>
#include <map>
#include <span>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/raster.h"

namespace engine {

class Painter;

/// Keeps each picture's pixels at the densities it is drawn at. Densities come in steps, so that something that
/// swells or shrinks is rasterised a few times and not in every frame.
class PictureCache {
public:
    /// Patches are drawn only upright, by `Painter::DrawRegion`; a picture too small to pack is kept whole for them.
    enum class Form { Whole, Parts, Patches };

    explicit PictureCache(Painter& painter);

    /// Rasterises on first use. The picture must not be empty.
    const Raster& Get(const Picture& picture, Form form, float pixelsPerUnit);

    /// Orders what `Get` would give. Counts as a use.
    void Request(const Picture& picture, Form form, float pixelsPerUnit);
    /// Orders the picture in the form that drawing it as it is takes: in parts when it has some.
    void Request(const Picture& picture, float pixelsPerUnit, bool upright = true);
    /// How a picture that is not a figure is kept for drawing as it is: in patches when upright, and whole when turned,
    /// since turned patches would crack apart.
    static Form FormToDraw(bool upright) { return upright ? Form::Patches : Form::Whole; }
    /// Whether it has been used, at any density, since uses were last forgotten.
    bool IsUsed(const Picture& picture) const;
    /// Makes all that has been requested, on every core.
    void FulfilRequests();

    /// Starts telling used pictures from unused ones afresh.
    void ForgetUses();
    void EvictUnused();
    /// Gives the system back what rasterising has freed. It takes a moment, so it suits the end of a load.
    static void ReturnFreedMemory();

    size_t Count() const { return entries.size(); }

private:
    struct Key {
        const void* picture;
        Form form;
        int step;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Picture picture;
        Form form;
        float density;
        bool used = true;
        Raster raster;
    };

    Entry& Use(const Picture& picture, Form form, float pixelsPerUnit);
    /// Whether `place` holds the same picture and form as `key`, from `fewest` to `most` steps denser.
    bool IsNear(std::map<Key, Entry>::const_iterator place, const Key& key, int fewest, int most) const;
    static Entry& Used(Entry& entry);
    /// Where a batch that starts at `from` ends: at the request that would take it over its budget of bitmaps. It
    /// holds at least one.
    std::vector<Entry*>::iterator BatchEnd(std::vector<Entry*>::iterator from);
    /// Makes the bitmaps, on every core.
    static void Rasterise(std::span<Entry*> batch);

    Painter& painter;
    std::map<Key, Entry> entries;
    std::vector<Entry*> requests;
};

}  // namespace engine

/*
 * Lays out the objects under a canvas as a flat list of Placed entries, and uses it for drawing
 * and for finding what the pointer can hit. PlaceRoot makes the first entry, and a Nest derives
 * each child's transform, clip and tint from its parent's. The walk goes depth first, so parents
 * lie behind their children: Draw runs through the list forwards, PointerTargets backwards.
 * Arrange and Locate compute everything anew on each call, so a result describes only the moment
 * it was made.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"

namespace engine {
namespace {

Rect WholeScreen() {
    return {{}, Screen::Size()};
}

Affine WorldToScreen() {
    const Ref<Camera> camera = Camera::Current();
    return camera ? camera->DrawnProjection() : Affine();
}

// Tints multiply on the way down, so a disabled control dims its children as well.
Color Tinted(Color tint, const GameObject& object) {
    ForEachWidget(object, [&](const Widget& widget) { tint = tint * widget.Tint(); });
    return tint;
}

Placed PlaceRoot(const Canvas& canvas) {
    GameObject& object = canvas.Owner();
    Placed root{.object = &object, .clip = WholeScreen(), .tint = Tinted(canvas.color, object)};
    if (canvas.inWorld) {
        const Vec2 pixel = Vec2{1, 1} / Canvas::kPixelsPerUnit;
        // Applied from right to left: canvas pixels become units, then take the object's pose,
        // then the camera's view. A box 200 pixels wide is 2 units wide before the object's scale.
        root.toScreen = WorldToScreen() * object.DrawnTransform() * Affine::From({}, 0, pixel);
        if (const Ref<Box> box = object.Get<Box>()) root.area = box->AreaIn({});
    } else {
        const Vec2 screen = Screen::Size();
        // The smaller ratio keeps the whole design size in view. A 2560 x 1080 screen gives min(2,
        // 1.5) = 1.5, and so an area about 1707 x 720, centred on the origin.
        const float scale = std::min(screen.x / Canvas::kDesignSize.x, screen.y / Canvas::kDesignSize.y);
        root.toScreen = Affine::From(screen / 2, 0, {scale, scale});
        root.area = Rect::Around({}, screen / scale);
    }
    return root;
}

/// What the children of one placed object share.
class Nest {
public:
    explicit Nest(const Placed& parent) : parent(parent), clip(parent.clip) {
        const Ref<Mask> mask = parent.object->Get<Mask>();
        // Only the children get the narrower clip; the masking object itself keeps the one it was
        // placed with.
        if (mask && mask->IsEnabled()) clip = Intersection(clip, parent.ScreenArea());
        if (const Ref<Layout> layout = parent.object->Get<Layout>()) slots = layout->SlotsIn(parent.area);
    }

    Placed Place(GameObject& child) const {
        const auto slot = std::ranges::find(slots, &child, &Layout::Slot::child);
        const Ref<Box> box = child.Get<Box>();
        // Without a slot from the layout, a box has the parent's whole area to itself. A child
        // without a box ignores slots and covers the parent.
        const Rect area = box ? box->AreaIn(slot != slots.end() ? slot->area : parent.area) : parent.area;
        const Vec2 pivot = box ? area.min + area.Size() * box->Pivot() : area.Center();

        const Affine pose = Affine::From(pivot + child.LocalPosition(), child.LocalAngle(), child.LocalScale());
        Affine toScreen = parent.toScreen * pose;
        // Measured from the pivot, so that scale and angle act round it. An area from 290 to 390
        // with its pivot at the right end becomes -100 to 0.
        const Rect own{area.min - pivot, area.max - pivot};
        if (const auto point = box ? box->WorldPoint() : std::nullopt) {
            // Only the origin is replaced: the scale and angle of the tree still hold, but the
            // anchor and local position no longer decide where the pivot lies.
            toScreen.origin = WorldToScreen().Point(*point);
            if (box->keepOnScreen) toScreen.origin += IntoView(toScreen.Bounds(own), box->margin);
        }
        return {&child, toScreen, own, clip, Tinted(parent.tint, child)};
    }

private:
    /// How far a rectangle of the screen has to move to lie inside the clip, kept that far from its edges. One that
    /// is too big for it keeps its top and its left side in view.
    Vec2 IntoView(const Rect& shown, Vec2 margin) const {
        // In a room from 0 to 100, a box from 90 to 120 moves by max(-20, -90) = -20. One from 50
        // to 200 is too big and moves by max(-100, -50) = -50, so its low end meets the room's.
        const auto along = [](float low, float high, float roomLow, float roomHigh) {
            if (high > roomHigh) return std::max(roomHigh - high, roomLow - low);
            return low < roomLow ? roomLow - low : 0.0f;
        };
        // The margin is in the parent's units and the clip in screen pixels: at a scale of 1.5, a
        // margin of 10 keeps 15 pixels clear.
        const Vec2 edge = margin * std::abs(parent.toScreen.Direction({0, 1}).y);
        // The vertical axis is negated on the way in and out. That makes the top the low end, the
        // one that stays in view when the box is too tall.
        return {along(shown.min.x, shown.max.x, clip.min.x + edge.x, clip.max.x - edge.x),
                -along(-shown.max.y, -shown.min.y, -(clip.max.y - edge.y), -(clip.min.y + edge.y))};
    }

    Placed parent;
    Rect clip;
    std::vector<Layout::Slot> slots;
};

void ArrangeTree(const Placed& placed, std::vector<Placed>& arranged) {
    // With multiplied tints nothing below could show either, so the whole subtree is left out, and
    // it stops no pointer.
    if (placed.tint.a <= 0) return;
    arranged.push_back(placed);
    if (placed.object->Children().empty()) return;

    const Nest nest(placed);
    for (GameObject* child : placed.object->Children()) {
        if (child->IsActive() && !child->Get<Canvas>()) ArrangeTree(nest.Place(*child), arranged);
    }
}

/// Hidden panels too, so that opening one does not stall a frame.
void WarmTree(Painter& painter, const Placed& placed) {
    if (!IsDrawable(placed.toScreen)) return;
    painter.SetTransform(placed.toScreen);
    ForEachWidget(*placed.object, [&](Widget& widget) { widget.Warm(painter, placed); });

    const Nest nest(placed);
    for (GameObject* child : placed.object->Children()) {
        if (!child->Get<Canvas>()) WarmTree(painter, nest.Place(*child));
    }
}

/// Sorts as the renderer does, from the back to the front.
auto DrawingRank(Ref<Canvas> canvas) {
    // Sibling indices from the root down to the canvas. Compared in turn they give hierarchy
    // order: {0, 2} comes before {0, 2, 1}, and that before {1}.
    std::vector<int> path;
    for (Ref<GameObject> object = canvas->Owner(); object; object = object->Parent()) {
        path.insert(path.begin(), object->SiblingIndex());
    }
    // Canvases in the world sort behind overlays, then a lower order behind a higher one. Depth is
    // negated, so the greater depth lies further back.
    return std::tuple(canvas->IsOverlay(), canvas->order, -canvas->Owner().Depth(), path);
}

bool StopsPointer(const GameObject& object) {
    bool stops = false;
    ForEachWidget(object, [&](const Widget& widget) { stops |= widget.StopsPointer(); });
    return stops;
}

}  // namespace

std::vector<Placed> Canvas::Arrange() const {
    std::vector<Placed> arranged;
    ArrangeTree(PlaceRoot(*this), arranged);
    return arranged;
}

void Canvas::Draw(Painter& painter) {
    const Rect screen = WholeScreen();
    Rect clip = screen;
    for (const Placed& placed : Arrange()) {
        if (!IsDrawable(placed.toScreen) || !HasArea(placed.clip)) continue;
        // Text in a box without a size reaches an unknown way, so only masks cull it. A sprite there may
        // well reach into a mask from outside.
        const bool isBounded = HasArea(placed.area) || (placed.clip != screen && !placed.object->Get<SpriteView>());
        if (isBounded && !placed.ScreenArea().Overlaps(placed.clip)) continue;

        // Each clip already includes those of the masks above it, so one pushed clip at a time is
        // enough, and neighbours with the same clip share it. The clip is in screen coordinates,
        // hence the transform is reset before the push.
        if (placed.clip != clip) {
            if (clip != screen) painter.PopClip();
            clip = placed.clip;
            painter.SetTransform({});
            if (clip != screen) painter.PushClip(clip);
        }
        painter.SetTransform(placed.toScreen);
        ForEachWidget(*placed.object, [&](Widget& widget) { widget.Guarded([&] { widget.Draw(painter, placed); }); });
    }
    if (clip != screen) painter.PopClip();
}

void Canvas::Warm(Painter& painter) {
    WarmTree(painter, PlaceRoot(*this));
}

// Climbs to the nearest canvas, then places each object on the way back down. An inactive object,
// or a chain of parents without a canvas, gives nothing.
std::optional<Placed> Locate(const GameObject& object) {
    if (!object.IsActive()) return std::nullopt;
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) return PlaceRoot(*canvas);
    const auto parent = object.Parent() ? Locate(*object.Parent()) : std::nullopt;
    if (!parent) return std::nullopt;
    // The search cannot miss, since the object is a child of this parent. It turns the const
    // reference into the mutable one that Place takes.
    return Nest(*parent).Place(**std::ranges::find(parent->object->Children(), &object));
}

std::vector<Placed> PointerTargets() {
    std::vector<Placed> targets;
    std::vector<std::pair<decltype(DrawingRank({})), std::vector<Placed>>> layers;
    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
        if (!canvas->IsRunning()) continue;
        std::vector<Placed> layer = canvas->Arrange();
        std::erase_if(layer, [](const Placed& placed) { return !StopsPointer(*placed.object); });
        if (!layer.empty()) layers.emplace_back(DrawingRank(canvas), std::move(layer));
    }
    std::ranges::sort(layers, [](const auto& a, const auto& b) { return a.first > b.first; });
    // With a1, a2 on the rear canvas and b1, b2 on the front one, the result is b2, b1, a2, a1.
    for (const auto& [rank, layer] : layers) targets.insert(targets.end(), layer.rbegin(), layer.rend());
    return targets;
}

DESCRIBE(Canvas, BASE(Drawable), FIELDS(inWorld));

}  // namespace engine

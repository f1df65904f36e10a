/*
 * Collects the drawables of the object trees into one list sorted from back to front, then runs
 * one step, `Warm` or `Draw`, on each entry. An ordinary frame makes the pictures asked for and
 * draws what is running. The first frame after a scene has loaded puts a warming pass in front,
 * which tells the cache what to keep. `items` is refilled by each gathering, and `expected` is
 * emptied by each round of requests.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/content/scenes.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/picture_cache.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace engine {
namespace {

/// A template, or a scene that is still loading.
bool IsDormant(const GameObject& root) {
    // A root that was itself switched off fails the first test, so `Gather::All` still warms its
    // pictures.
    return root.IsActiveSelf() && !root.IsActive();
}

}  // namespace

void Renderer::Draw(Window& window) {
    const Ref<Camera> camera = Camera::Current();
    Painter& painter = window.BeginFrame(camera ? camera->background : kBlack);
    // Without a camera this stays empty, and `VisitItems` then skips all but the overlays.
    const std::optional<Affine> projection = camera ? std::optional(camera->DrawnProjection()) : std::nullopt;

    // A scene's first frame finds out which pictures it needs, at which sizes, and lets the others go before it
    // makes the new ones, so that two scenes' pictures are never held at once.
    const bool loading = sceneIsNew && Scenes::IsBusy();
    const bool opening = sceneIsNew && !loading;
    PictureCache& cache = painter.Pictures();
    // The order matters: old uses are forgotten, warming notes the new ones, and eviction goes by
    // those.
    if (opening) {
        cache.ForgetUses();
        GatherItems(Gather::All);
        VisitItems(painter, projection, &Drawable::Warm);
        RequestExpected(cache);
        cache.EvictUnused();
    }
    // While a scene loads, requests wait in `expected`, and `sceneIsNew` stays set so that the
    // opening pass comes later.
    if (!loading) {
        RequestExpected(cache);
        cache.FulfilRequests();
    }
    if (opening) cache.ReturnFreedMemory();

    // Gathered afresh, since the warming list also holds what is switched off.
    GatherItems(Gather::Running);
    VisitItems(painter, projection, &Drawable::Draw);
    sceneIsNew = loading;
}

void Renderer::Expect(const Picture& picture) {
    if (std::ranges::find(expected, picture) == expected.end()) expected.push_back(picture);
}

void Renderer::OnSceneLoading() {
    expected.clear();
    sceneIsNew = true;
}

void Renderer::GatherItems(Gather which) {
    items.clear();
    for (const GameObject* root : World::Current().Roots()) {
        if (!IsDormant(*root)) GatherBelow(*root, 0, which);
    }
    // World items come before overlays, then lower orders, then greater depths: at equal order,
    // depth 5 sorts as -5, before depth 2 as -2. A stable sort leaves ties in tree order, so
    // children cover their parents.
    std::ranges::stable_sort(items, {},
                             [](const Item& item) { return std::tuple(item.overlay, item.order, -item.depth); });
}

void Renderer::GatherBelow(const GameObject& object, float parentDepth, Gather which) {
    if (which == Gather::Running && !object.IsActive()) return;

    const float depth = parentDepth + object.LocalDepth();
    for (Component* component : object.Components()) {
        const bool wanted = which == Gather::All || component->IsRunning();
        if (!wanted || !component->Description().IsA(TypeOf<Drawable>())) continue;
        auto* drawable = static_cast<Drawable*>(component);
        items.push_back({drawable, drawable->IsOverlay(), drawable->order, depth});
    }
    for (const GameObject* child : object.Children()) GatherBelow(*child, depth, which);
}

void Renderer::VisitItems(Painter& painter, const std::optional<Affine>& projection, void (Drawable::*step)(Painter&)) {
    for (const Item& item : items) {
        if (!item.overlay && !projection) continue;
        // Set anew for each item, because drawables change the painter's transform and leave it
        // so.
        painter.SetTransform(item.overlay ? Affine() : *projection);
        item.drawable->Guarded([&] { (item.drawable->*step)(painter); });
    }
}

/// What nothing shows yet will most likely be spawned into the world at its own size.
void Renderer::RequestExpected(PictureCache& cache) {
    const Ref<Camera> camera = Camera::Current();
    // Half the screen's height over half the camera's: 720 pixels and a `halfHeight` of 5 give 72
    // pixels per unit.
    const float pixelsPerUnit = Screen::Size().y / 2 / (camera ? camera->halfHeight : Camera::kUsualHalfHeight);
    for (const Picture& picture : expected) {
        if (!cache.IsUsed(picture)) cache.Request(picture, pixelsPerUnit);
    }
    expected.clear();
}

}  // namespace engine

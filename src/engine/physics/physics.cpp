/*
 * Decides which colliders may touch and has the space refilter when that changes. The decision
 * rests on layers, by the matrix and each collider's own mask, and on single pairs, by lists kept
 * on both colliders. Simulate hands each step over to the space.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/content/library.h"
#include "engine/core/game_object.h"
#include "engine/physics/internal/space.h"

namespace engine {
namespace {

constexpr const char* kSettingsFile = "physics.yaml";

LayerTable LoadLayers() {
    LayerTable layers;
    Library* library = currentSystem<Library>;
    if (!library || !std::filesystem::exists(library->Root() / kSettingsFile)) return layers;
    library->Attempt([&] {
        const Node settings = library->LoadFile(kSettingsFile);
        settings.AllowOnly({"layers", "ignore"});
        // The assignment comes last, so a throw while reading leaves the default table, which has
        // no names and ignores nothing.
        layers = LayerTable(settings["layers"], settings["ignore"]);
    });
    return layers;
}

}  // namespace

Physics::Physics() : layers(LoadLayers()), space(std::make_unique<physics::Space>()) {}

Physics::~Physics() = default;

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Each is on the other's list, so the shorter one tells. The hero's lists hold every enemy that he passes through,
    // and enemies ask again at each touch.
    Collider& shorter = a.ignored.size() <= b.ignored.size() ? a : b;
    Collider& longer = &shorter == &a ? b : a;
    const bool isIgnored = std::ranges::count(shorter.ignored, Ref<Collider>(longer)) > 0;
    if (ignore == isIgnored) return;

    for (const auto& [own, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        // Empty entries go at the same time. Taking the other one out first means that it is never
        // listed twice.
        std::erase_if(own->ignored, [other](const Ref<Collider>& entry) { return !entry || entry == other; });
        if (ignore) own->ignored.push_back(other);
        if (own->presence) physics::Space::Current().Refilter(*own->presence);
    }
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    Physics& self = SystemOf<Physics>();
    if (self.layers.Ignores(a, b) == ignore) return;
    self.layers.SetIgnored(a, b, ignore);
    self.space->index.ForEach([&](physics::Presence& presence) {
        // A contact between the two layers has a collider of layer a on one side, so refiltering
        // those is enough.
        if (presence.collider.Owner().Layer() == a) self.space->Refilter(presence);
    });
}

bool Physics::CanTouch(const Collider& a, const Collider& b) {
    // A pair stands on both lists, so the shorter one tells. After the swap the sizes cannot
    // compare this way again, so it recurses once at most.
    if (a.ignored.size() > b.ignored.size()) return CanTouch(b, a);
    const int layerA = a.Owner().Layer();
    const int layerB = b.Owner().Layer();
    return !Layers().Ignores(layerA, layerB) && !a.passesThrough.Has(layerB) && !b.passesThrough.Has(layerA) &&
           std::ranges::none_of(a.ignored, [&](const Ref<Collider>& entry) { return entry.Get() == &b; });
}

const LayerTable& Physics::Layers() {
    return SystemOf<Physics>().layers;
}

void Physics::Simulate() {
    space->Step();
}

}  // namespace engine

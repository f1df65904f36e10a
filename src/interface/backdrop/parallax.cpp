#include "interface/backdrop/parallax.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "hero/character.h"

namespace game {
using namespace engine;
namespace {

constexpr float kSettleTime = 0.1f;
constexpr float kBackgroundDepth = 90;
constexpr float kDepthPerLayer = 0.1f;
constexpr float kArtworkNudge = -0.001f;
/// The speed at which a texture scrolls by its whole width for each unit of camera travel.
constexpr float kWholeWidthSpeed = 50;
constexpr float kLineSpacing = 0.5f;
constexpr float kLayerLift = 0.8f;
/// After whatever moves a camera in the late step.
constexpr int kAfterCameras = 1000;

const Camera& CameraOf(const Character& hero) {
    return *(hero.tempCamera ? hero.tempCamera : hero.characterCamera);
}

}  // namespace

DESCRIBE(UIParallaxChip, FIELDS(snapPoint));
DESCRIBE(UIParallaxManager::ParallaxData, FIELDS(speed, dontUseOffset, stickY, pref));
DESCRIBE(UIParallaxManager::ParallaxGroup, FIELDS(name, layers));
DESCRIBE(UIParallaxManager, ORDER(kAfterCameras),
         FIELDS(parallaxID, parallax, overrideStartPosition, overStartPosition, stickYOffset, mainOffsetY),
         STATICS(manager), METHODS(InstantiateID, Clear, LatePosition), METHOD_AS("SetStartPosition", SetPosition));

void UIParallaxManager::SetPosition(Vec2 /*startPosition*/) {
    if (manager) manager->Redraw();
}

void UIParallaxManager::InstantiateID(int ID) {
    if (manager) manager->ParallaxID(ID);
}

void UIParallaxManager::Clear() {
    if (manager) manager->ClearAll();
}

/// The hero's recorded start alone, even during a scene camera's flight. Measuring from the flying camera would
/// freeze the layers for the flight and make them jump when it begins and ends; a fixed shift of the start would
/// only move every texture's phase.
Vec2 UIParallaxManager::startPosition() const {
    return currentGroup && Character::activeCharacter ? Character::activeCharacter->startPos() : Vec2();
}

void UIParallaxManager::OnCreate() {
    manager = this;
}

void UIParallaxManager::OnStart() {
    if (parallaxID < 0) return;
    parallaxID = 0;
    CallAfter("LatePosition", kSettleTime);
    ParallaxID(parallaxID);
}

void UIParallaxManager::OnLateFrame() {
    Redraw();
}

void UIParallaxManager::LatePosition() {
    totalStartPosition = overrideStartPosition ? overStartPosition : startPosition();
}

void UIParallaxManager::ParallaxID(int ID) {
    if (ID < 0 || ID >= std::ssize(parallax)) return Log::Warning("The background has no group {}", ID);
    ClearAll();
    currentGroup = parallax[ID];
    const std::vector<ParallaxData>& layers = currentGroup->layers;
    for (int i = 0; i < std::ssize(layers); ++i) {
        const Ref<GameObject> layer = GameObject::Create(fmt::format("Layer: {}", i + 1), Position());
        layer->SetParent(Owner());
        layer->SetDepth(static_cast<float>(i - std::ssize(layers)) * kDepthPerLayer);

        const Vec2 nudge(layers[i].dontUseOffset ? 0 : kArtworkNudge, 0);
        const GameObject& artwork = layers[i].pref.Create({.position = Position() + nudge, .parent = layer})->Owner();
        layerGroup.push_back({layers[i], layer, artwork.GetInChildren<Sprite>()});
    }
}

void UIParallaxManager::ClearAll() {
    for (const ParallaxLayer& built : layerGroup) {
        if (built.layer) built.layer->Destroy();
    }
    layerGroup.clear();
}

void UIParallaxManager::Redraw() {
    if (!currentGroup || !Character::activeCharacter) return;
    const Camera& view = CameraOf(*Character::activeCharacter);
    // Where it appears to be between two physics steps. Following its true place would make the layers judder.
    const Vec2 camera = view.Owner().DrawnTransform().origin;
    // The background fills the screen however far a camera zooms out.
    Owner().SetLocalScale(Vec2(1, 1) * (view.halfHeight / Camera::kUsualHalfHeight));
    Owner().SetPosition(camera + Vec2(0, mainOffsetY));
    Owner().SetDepth(kBackgroundDepth);

    const float travel = camera.x - startPosition().x;
    for (int i = 0; i < std::ssize(layerGroup); ++i) {
        const ParallaxLayer& built = layerGroup[i];
        if (!built.layer) continue;
        built.scroller->textureOffset = {travel * built.data.speed / kWholeWidthSpeed, 0};
        built.layer->SetPosition({camera.x, HeightOf(i) + kLayerLift});
    }
}

float UIParallaxManager::HeightOf(int index) const {
    const ParallaxData& data = layerGroup[index].data;
    const float height = Position().y - (data.dontUseOffset ? mainOffsetY : 0);
    const float line = totalStartPosition.y + static_cast<float>(index) * kLineSpacing;
    return data.stickY && height > line ? std::max(line, height - stickYOffset) : height;
}

DESCRIBE(UiParallaxDebug, FIELDS(parallax, preff));

void UiParallaxDebug::OnStart() {
    preff.Create({.position = parallax->snapPoint->Position(), .parent = Owner().Parent()})
        ->Owner()
        .SetLocalScale({1, 1});
}

}  // namespace game

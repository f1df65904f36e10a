/*
 * Water is built from map cells, rippled by the hero, and dripped. Ponds scans its cells on
 * creation and makes one pond for each stretch of surface, moving the wave's end point and
 * stretching the basin to fit. The wave turns the distance between its end points into a row of
 * vertices when it starts; a hero's entry presses some of them down, and each physics step spreads
 * the dent and redraws the line. DWater stands apart: its first contact plays the burst and then
 * destroys it.
 */
#include "world/water/water.h"

#include <algorithm>
#include <array>
#include <utility>

#include "enemies/conditions.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line.h"

namespace game {
using namespace engine;
namespace {

constexpr float kVelocityDamping = 0.999999f;
constexpr float kWaveTimeScale = 50;
/// The heights of the vertices around the one that the hero falls on.
constexpr std::array kSplash{-0.1f, -0.15f, -0.2f, -0.15f, -0.1f};
constexpr int kSplashReach = kSplash.size() / 2;
constexpr float kBurstTime = 0.5f;

}  // namespace

DESCRIBE(Wave, FIELDS(APoint, BPoint, lineCollider, waterInLine), STATE(size));

void Wave::OnStart() {
    // A length of 3 gives 15 vertices, at x from 0 to 2.8. A length under 0.1 gives none: the
    // collider keeps its points, and the loops over the vertices have nothing to do.
    const int count = RoundToInt(Distance(APoint->Position(), BPoint->Position()) / STEP_PER_VERTEX);
    if (count < 1) return;
    for (int i = 0; i < count; ++i) vertex.emplace_back(static_cast<float>(i) * STEP_PER_VERTEX, 0);
    newHeight.resize(count);
    velocity.resize(count);
    Draw();

    // The collider's points are in the space of its own object, so the world positions go through
    // the inverse of its transform.
    const Affine toCollider = lineCollider->Owner().WorldTransform().Inverse();
    lineCollider->SetPoints(
        {toCollider.Point(Position() + vertex.front()), toCollider.Point(Position() + vertex.back())});
}

void Wave::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != kHeroTag) return;
    const int middle = RoundToInt((other.Position().x - Position().x) / STEP_PER_VERTEX);
    // The whole splash must fit without touching the end vertices. With 15 vertices a middle from
    // 3 to 11 passes, which writes at most to 1 and 13.
    if (middle <= kSplashReach || middle >= size() - 1 - kSplashReach) return;
    for (int i = 0; i < std::ssize(kSplash); ++i) vertex[middle - kSplashReach + i].y = kSplash[i];
}

void Wave::OnPhysicsStep() {
    // Each vertex is drawn to the mean of itself and its neighbours; the two ends stay at rest.
    for (int i = 1; i < size() - 1; ++i) newHeight[i] = (vertex[i - 1].y + vertex[i].y + vertex[i + 1].y) / 3;
    // A step of 0.02 gives a share of 1, and one of 0.01 a half. The cap keeps a long step from
    // adding more than the whole velocity.
    const float share = std::min(Time::Delta() * kWaveTimeScale, 1.0f);
    // This needs a loop of its own: the means above must all be taken from the old heights before
    // any vertex moves.
    for (int i = 0; i < size(); ++i) {
        velocity[i] = (velocity[i] + newHeight[i] - vertex[i].y) * kVelocityDamping;
        newHeight[i] += share * velocity[i];
        vertex[i].y = newHeight[i];
    }
    Draw();
}

void Wave::Draw() {
    std::vector<Vec2>& points = waterInLine->points;
    points.resize(vertex.size());
    std::ranges::transform(vertex, points.begin(), [origin = Position()](Vec2 point) { return origin + point; });
}

DESCRIBE(Ponds, FIELDS(pond));

void Ponds::OnCreate() {
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) {
            // A surface cell with another to its left belongs to a pond already begun, so only the
            // leftmost cell of a stretch starts one.
            if (IsSurface(x, y) && !IsSurface(x - 1, y)) AddPond(x, y);
        }
    }
}

int Ponds::DepthAt(int x, int y) const {
    int depth = 0;
    while (cells.At(x, y - depth)) ++depth;
    return depth;
}

void Ponds::AddPond(int left, int y) {
    Vec2 size;
    // The deepest column sets the depth for the whole pond: columns of 1, 3 and 2 cells give a
    // size of 3 by 3.
    for (int x = left; IsSurface(x, y); ++x) size = {size.x + 1, std::max(size.y, static_cast<float>(DepthAt(x, y)))};

    const Vec2 corner = Position() + Vec2(static_cast<float>(left), static_cast<float>(y + 1));
    const Ref<Wave> wave = pond.Create({.position = corner + pond->Owner().LocalPosition(), .parent = Owner()});
    // Lowering the surface must not lower the floor. If the template sits 0.1 below the cell's
    // top, the basin is 0.1 less deep and ends at the same height.
    size.y += pond->Owner().LocalPosition().y;
    // A surface's last vertex lies one step short of its length.
    wave->BPoint->SetLocalPosition({size.x + Wave::STEP_PER_VERTEX, 0});
    wave->waterInLine->depthBelow = size.y;
    wave->Owner().FindChild("Basin")->SetLocalScale(size);
}

DESCRIBE(DWater, FIELDS(anim, rb), METHODS(LateDestroy));

void DWater::OnTriggerEnter(Collider& /*other*/) {
    if (std::exchange(isTriggered, true)) return;
    rb->SetSimulated(false);
    anim->Play("Flush");
    CallAfter("LateDestroy", kBurstTime);
}

void DWater::LateDestroy() {
    Owner().Destroy();
}

}  // namespace game

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// A move or turn beyond these is a jump, and is drawn as one.
constexpr float kLongestGlide = 1.5f;
constexpr float kWidestSweep = 45;

bool Accept(bool isFinite, const GameObject& object) {
    if (!isFinite) Log::Error("'{}' was given a pose that is not a number", object.Path());
    return isFinite;
}

/// -1 below a mirrored parent, where angles run the other way round.
float Handedness(const GameObject& parent) {
    return parent.WorldTransform().Determinant() < 0 ? -1 : 1;
}

}  // namespace

void GameObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->WorldTransform().Inverse().Point(position) : position);
}

float GameObject::Angle() const {
    return parent ? Repeat(parent->Angle() + localAngle * Handedness(*parent), 360) : localAngle;
}

void GameObject::SetAngle(float degrees) {
    SetLocalAngle(parent ? (degrees - parent->Angle()) * Handedness(*parent) : degrees);
}

Vec2 GameObject::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void GameObject::SetLocalPosition(Vec2 position) {
    if (position == localPosition || !Accept(position.IsFinite(), *this)) return;
    RecordMotion(position - localPosition, 0);
    localPosition = position;
    MarkMoved();
}

void GameObject::SetLocalAngle(float degrees) {
    if (degrees == localAngle || !Accept(std::isfinite(degrees), *this)) return;
    RecordMotion({}, SignedAngle(degrees - localAngle));
    localAngle = Repeat(degrees, 360);
    MarkMoved();
}

void GameObject::SetLocalScale(Vec2 scale) {
    if (scale == localScale || !Accept(scale.IsFinite(), *this)) return;
    localScale = scale;
    MarkMoved();
}

void GameObject::SetUp(Vec2 direction) {
    if (direction != Vec2()) SetAngle(direction.Angle() - kUp.Angle());
}

const Affine& GameObject::RefreshPose() const {
    const Affine local = Affine::From(localPosition, localAngle, localScale);
    worldTransform = parent ? parent->WorldTransform() * local : local;
    poseIsStale = false;
    if (parent) parent->hasFreshChild = true;
    return worldTransform;
}

void GameObject::MarkMoved() {
    if (std::exchange(poseIsStale, true)) return;  // Then everything below is stale already.
    // A walking crowd moves every step, and most of what hangs on it does not care.
    if (movesHeardBy != 0 || components.size() > kMoveBits) TellMoved();
    // A child whose pose nobody has read since it was last marked is stale still, and so is all below it: what hangs
    // on a walking crowd unseen costs nothing.
    if (!std::exchange(hasFreshChild, false)) return;
    for (GameObject* child : children) child->MarkMoved();
}

// By index, and forgetting each that turns out not to listen, so that a component added meanwhile is asked too.
void GameObject::TellMoved() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        const bool isTracked = i < kMoveBits;
        if (isTracked && !(movesHeardBy & MoveBit(i))) continue;
        Component& component = *components[i];
        if (!component.created) continue;
        component.OnMoved();
        if (isTracked && component.ignoresMoves) movesHeardBy &= ~MoveBit(i);
    }
}

void GameObject::RecordMotion(Vec2 shift, float turn) {
    if (shift.Length() > kLongestGlide || std::abs(turn) > kWidestSweep || !activeInHierarchy) {
        motion = {};
    } else if (Time::InPhysicsStep()) {
        if (motion.step != Time::StepCount()) motion = {.step = Time::StepCount()};
        motion.shift += shift;
        motion.turn += turn;
    }
}

bool GameObject::MovedInLastStep() const {
    return motion.step == Time::StepCount() || (parent && parent->MovedInLastStep());
}

Affine GameObject::DrawnTransform() const {
    if (!MovedInLastStep()) return WorldTransform();
    const float lag = motion.step == Time::StepCount() ? 1 - Time::StepFraction() : 0;
    const Affine local = Affine::From(localPosition - motion.shift * lag, localAngle - motion.turn * lag, localScale);
    return parent ? parent->DrawnTransform() * local : local;
}

}  // namespace engine

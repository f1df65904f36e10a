/*
 * Moves particles in world space and draws each as one textured quad. `OnEnable` only resets; the
 * first `OnFrame` seeds the dice and emits the burst, and each frame then ages and moves the
 * particles, removes the expired and emits what the rate has earned. `Draw` changes no particle:
 * place, size, angle and alpha are worked out from its stored values and the view.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/picture_cache.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;
constexpr Rect kDot = {{-0.5f, -0.5f}, {0.5f, 0.5f}};
/// Radians per second; unequal, so that the path never closes.
constexpr Vec2 kSwayRate = {1.3f, 0.9f};
/// Drifting particles wrap round this far outside the view, where nobody sees them jump.
constexpr Vec2 kViewMargin = {1, 1};
constexpr float kFullTurn = 2 * kPi;

float Wrap(float value, float from, float to) {
    return from + Repeat(value - from, to - from);
}

}  // namespace

DESCRIBE(ParticleEmitter, BASE(Drawable),
         FIELDS(picture, additive, burst, rate, box, followsCamera, lifetime, speed, direction, spread, gravity, drag,
                sway, spin, scale, endScale, fadeIn, fadeOut),
         METHODS(Emit));

void ParticleEmitter::OnEnable() {
    particles.clear();
    begun = false;
}

/// Waits for the first frame, because whoever creates an effect often places it afterwards.
void ParticleEmitter::Begin() {
    begun = true;
    const Vec2 at = Position();
    const std::hash<float> hash;
    dice.seed(hash(at.x) + 3 * hash(at.y) + 7 * Time::FrameCount() + order);

    if (followsCamera) {
        // Starts as if it had long been running: rate 10 with lifetimes from 2 to 4 gives 30
        // particles, whose ages are then spread out so that they do not all end together.
        Emit(RoundToInt(rate * (lifetime.x + lifetime.y) / 2));
        for (Particle& particle : particles) particle.age = Roll({0, particle.lifetime});
    }
    Emit(burst);
}

void ParticleEmitter::OnFrame() {
    if (!begun) Begin();

    const float elapsed = Time::Delta();
    // Drag as a power of e does not depend on the frame rate: with drag 1, two steps of half a
    // second keep 0.61 each and 0.37 together, as one whole second does.
    const float kept = std::exp(-drag * elapsed);
    for (Particle& particle : particles) {
        particle.age += elapsed;
        particle.velocity = (particle.velocity - Vec2{0, gravity * elapsed}) * kept;
        particle.position += particle.velocity * elapsed;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    float due = 0;
    // The fraction is carried over: rate 10 at 0.016 seconds a frame owes 0.16 each time, so the
    // seventh frame reaches 1.12, emits one and keeps 0.12.
    owed = std::modf(owed + rate * elapsed, &due);
    Emit(RoundToInt(due));
}

void ParticleEmitter::Emit(int count) {
    for (; count > 0 && Count() < kMostParticles; --count) particles.push_back(MakeParticle());
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle() {
    const Affine object = Owner().WorldTransform();
    const Vec2 place = {Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    const Ref<Camera> camera = followsCamera ? Camera::Current() : nullptr;
    // Without a current camera the box serves instead.
    const Vec2 area = camera ? camera->View().Size() + kViewMargin * 2 : box;

    // The spread is the whole angle: 30 turns a particle by at most 15 to either side.
    const float heading = direction + Roll({-spread, spread}) / 2;
    // Made unit length so that the object's scale does not change the speed.
    const Vec2 way = object.Direction(kRight.Rotated(heading)).Normalized();
    return {.position = object.Point(place * area),
            .velocity = way * Roll(speed),
            .lifetime = Roll(lifetime),
            .scale = Roll(scale),
            .spin = Roll(spin),
            .phase = Roll({0, kFullTurn})};
}

float ParticleEmitter::Roll(Vec2 range) {
    return std::lerp(range.x, range.y, std::generate_canonical<float, 24>(dice));
}

float ParticleEmitter::AlphaAt(float life) const {
    // Fades are shares of the lifetime. With `fadeIn` 0.2 and `fadeOut` 0.5, a life of 0.1 gives
    // 0.5 and so does 0.75. The tests for 0 avoid the division when there is no fade.
    return std::min({1.0f, fadeIn > 0 ? life / fadeIn : 1, fadeOut > 0 ? (1 - life) / fadeOut : 1});
}

float ParticleEmitter::LargestParticleScale() const {
    return std::max(scale.x, scale.y) * std::max(endScale, 1.0f);
}

Vec2 ParticleEmitter::DrawnPosition(const Particle& particle, const Rect& view) const {
    const Vec2 wander = {std::sin(particle.phase + particle.age * kSwayRate.x),
                         std::cos(2 * particle.phase + particle.age * kSwayRate.y)};
    // The sway is added only for drawing, so it never builds up in the stored position.
    const Vec2 at = particle.position + wander * sway;
    if (!followsCamera) return at;
    const Vec2 from = view.min - kViewMargin, to = view.max + kViewMargin;
    return {Wrap(at.x, from.x, to.x), Wrap(at.y, from.y, to.y)};
}

void ParticleEmitter::Draw(Painter& painter) {
    if (particles.empty()) return;

    const Affine world = painter.Transform();
    const Rect view = painter.VisibleArea();
    // One texture for all sizes makes the emitter one batch.
    const Texture& texture =
        picture ? painter.TextureOf(picture, painter.PixelsPerUnit() * LargestParticleScale()) : painter.Glow();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.scale * std::lerp(1.0f, endScale, life);
        // A spinning particle starts at an angle taken from its phase; one without spin stays
        // upright.
        const float angle = particle.spin == 0 ? 0 : Degrees(particle.phase) + particle.spin * particle.age;
        painter.SetTransform(world * Affine::From(DrawnPosition(particle, view), angle, {size, size}));
        painter.DrawQuad(texture, picture ? picture.Bounds() : kDot, Painter::kWholeTexture,
                         color.WithAlpha(color.a * AlphaAt(life)), additive ? Blend::Additive : Blend::Normal);
    }
}

void ParticleEmitter::Warm(Painter& painter) {
    painter.Pictures().Request(picture, PictureCache::Form::Whole, painter.PixelsPerUnit() * LargestParticleScale());
}

}  // namespace engine

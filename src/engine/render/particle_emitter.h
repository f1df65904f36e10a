#pragma once

#include <random>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace engine {

/// Sparks, dust and whatever drifts in the air. Particles are only for the eye: they live in the world, touch
/// nothing, and have dice of their own, so adding an effect never changes how a seeded game plays.
/// A field written as a pair is a range from which each particle draws.
class ParticleEmitter : public Drawable {
public:
    Picture picture;  ///< Without one, a soft dot one unit across.
    bool additive = false;

    int burst = 0;   ///< Emitted at once each time the emitter is enabled.
    float rate = 0;  ///< Emitted per second.
    Vec2 box;        ///< The size of the area round the object in which particles appear.
    /// Fills the camera's view instead, from the first frame on; what leaves on one side comes back on the other.
    bool followsCamera = false;

    Vec2 lifetime = {1, 1};
    Vec2 speed = {1, 1};
    float direction = 90;  ///< Degrees counter-clockwise from the object's right.
    float spread = 360;    ///< The whole width of the fan round `direction`, in degrees.
    float gravity = 0;     ///< Downwards, in units per second squared.
    float drag = 0;        ///< How quickly speed dies away, per second.
    float sway = 0;        ///< How far particles wander from their path.
    Vec2 spin;             ///< Degrees per second.

    Vec2 scale = {1, 1};
    float endScale = 1;    ///< A factor reached at the end of life.
    float fadeIn = 0;      ///< The share of life spent appearing.
    float fadeOut = 0.5f;  ///< The share of life spent vanishing.

    void Emit(int count);
    int Count() const { return static_cast<int>(particles.size()); }

    void Draw(Painter& painter) override;
    void Warm(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float scale = 0;
        float spin = 0;
        float phase = 0;  ///< Radians; sets it apart from the others in sway and turn.
    };

    void OnEnable() override;
    void OnFrame() override;

    void Begin();
    Particle MakeParticle();
    float Roll(Vec2 range);
    float AlphaAt(float life) const;
    float LargestParticleScale() const;
    Vec2 DrawnPosition(const Particle& particle, const Rect& view) const;

    std::vector<Particle> particles;
    std::minstd_rand dice;
    float owed = 0;  ///< The fraction of a particle that `rate` has earned.
    bool begun = false;
};

}  // namespace engine

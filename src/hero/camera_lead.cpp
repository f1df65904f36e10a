#include <optional>

#include "engine/core.h"
#include "hero/character.h"

namespace game {

using namespace engine;

/// On the hero's camera: looks a little ahead of him, and lets him jump without the whole view jumping too.
class CameraLead : public Component {
public:
    /// The view's middle against the feet of a hero who stands facing right.
    Vec2 offset;
    /// How eagerly it swings round, and how eagerly it follows up and down.
    Vec2 eagerness;
    /// It never trails by more than this, so a long fall shows what is below.
    float maxLagAbove = 0;
    float maxLagBelow = 0;

private:
    void OnEnable() override {
        hero = Owner().GetInParents<Character>();
        Owner().SetLocalPosition({ahead, offset.y});
        height.reset();
    }

    void OnLateFrame() override {
        const float feet = hero->Owner().DrawnTransform().origin.y;
        ahead = Lerp(ahead, hero->Facing().x * offset.x, eagerness.x * Time::Delta());
        const float eased = Lerp(height.value_or(feet), feet, eagerness.y * Time::Delta());
        height = Clamp(eased, feet - maxLagBelow, feet + maxLagAbove);
        Owner().SetLocalPosition({ahead, offset.y + *height - feet});
    }

    Ref<Character> hero;
    float ahead = 0;
    /// The level that the view is framed on.
    std::optional<float> height;
};

// Ahead of the scenery that is placed by where the camera is.
DESCRIBE(CameraLead, ORDER(-10), FIELDS(offset, eagerness, maxLagAbove, maxLagBelow));

}  // namespace game

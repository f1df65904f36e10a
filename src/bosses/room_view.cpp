#include <algorithm>

#include "engine/core.h"
#include "engine/render/camera.h"
#include "hero/character.h"

namespace game {

using namespace engine;

/// Draws the hero's camera back until a whole boss room shows, for as long as he is in it. A scene camera would not
/// do, since that hides the controls.
class RoomView : public Component {
public:
    /// What is to show around this object, whatever the shape of the screen.
    Vec2 size;
    /// How much of that lies outside the room, on each side.
    float margin = 1;
    float blendTime = 0.9f;

private:
    void OnLateFrame() override {
        const Ref<Character> hero = Character::activeCharacter;
        if (!hero) return;
        const bool isInside = Rect::Around(Position(), size - Vec2(2 * margin, 0)).Contains(hero->Position());
        if (!isInside && progress == 0) return;
        progress = MoveTowards(progress, isInside ? 1 : 0, Time::Delta() / blendTime);
        Blend(*hero->characterCamera, progress * progress * (3 - 2 * progress));
    }

    /// The camera has just placed itself by the hero, as it does in every frame.
    void Blend(Camera& camera, float share) const {
        const Vec2 view = camera.View().Size();
        const float fitting = std::max(size.y, size.x * view.y / view.x) / 2;
        camera.halfHeight = Lerp(Camera::kUsualHalfHeight, fitting, share);

        GameObject& mount = camera.Owner();
        const Vec2 toCentre = Position() - mount.DrawnTransform().origin;
        mount.SetLocalPosition(mount.LocalPosition() + toCentre * share);
    }

    float progress = 0;
};

// After the camera has followed the hero, and before the scenery follows the camera.
DESCRIBE(RoomView, ORDER(-5), FIELDS(size, margin, blendTime));

}  // namespace game

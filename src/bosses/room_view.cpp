#include <algorithm>

#include "engine/core.h"
#include "engine/render/camera.h"

namespace game {

using namespace engine;

/// Zooms the camera on its object so that a whole boss room shows, whatever the shape of the screen.
class RoomView : public Component {
public:
    Vec2 size;

private:
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }

    void Fit() {
        Camera& camera = *Get<Camera>();
        const Vec2 view = camera.View().Size();
        if (view.x > 0) camera.halfHeight = std::max(size.y, size.x * view.y / view.x) / 2;
    }
};

DESCRIBE(RoomView, FIELDS(size));

}  // namespace game

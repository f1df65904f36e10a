#pragma once

#include <vector>

#include "engine/core/system.h"
#include "engine/render/picture.h"

namespace engine {

class Drawable;
class GameObject;
class Painter;
class PictureCache;
class Window;

/// Draws the world through the current camera, and the overlays on top. It does nothing until asked to draw.
class Renderer : public System {
public:
    /// Draws one frame, which the caller then presents or reads back.
    void Draw(Window& window);

    /// Notes a picture that is likely to be drawn soon.
    void Expect(const Picture& picture);

    void OnSceneLoading() override;

private:
    struct Item {
        Drawable* drawable;
        bool overlay;
        int order;
        float depth;
    };

    enum class Gather { Running, All };

    /// Fills `items`, from the back to the front.
    void GatherItems(Gather which);
    void GatherBelow(const GameObject& object, float parentDepth, Gather which);
    void VisitItems(Painter& painter, const std::optional<Affine>& projection, void (Drawable::*step)(Painter&));
    void RequestExpected(PictureCache& cache);

    std::vector<Item> items;
    std::vector<Picture> expected;
    bool sceneIsNew = false;
};

}  // namespace engine

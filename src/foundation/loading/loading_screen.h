#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/picture.h"
#include "foundation/text/translated_text.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LoadingSceneBar : public engine::Component {
public:
    static inline engine::Ref<LoadingSceneBar> loadBar;

    engine::Ref<engine::Image> image;

    void SetFill(float fill);

private:
    void OnEnable() override;
};

/// Shows the next tip with its picture at each load, and the first again after the last.
class LoadingClips : public engine::Component {
public:
    struct ClipInfo {
        ModalSource translates;
        engine::Picture image;
    };

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    std::vector<ClipInfo> clips;

    int currentID = 0;

    void Validate() const override;

private:
    void OnEnable() override;
};

}  // namespace game

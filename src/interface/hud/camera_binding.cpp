/*
 * Shows a canvas while its camera is the current one. The derived handlers choose `camera` in
 * OnFrame, and the base class turns the canvas on or off by it in OnLateFrame.
 */
#include "interface/hud/camera_binding.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "hero/character.h"

namespace game {
using namespace engine;

void CanvasOnCamera::OnLateFrame() {
    Get<Canvas>()->SetEnabled(!camera || camera == Camera::Current());
}

void UICameraHandler::OnFrame() {
    const Ref<Character> hero = Character::activeCharacter;
    if (!hero) return;
    if (!switchCamera) {
        camera = hero->characterCamera;
    } else if (hero->tempCamera) {
        // When the scene camera ends, the last one is kept rather than cleared, because an empty
        // `camera` would make the canvas show.
        camera = hero->tempCamera;
    }
}

void CharacterCameraHandler::OnFrame() {
    if (foundHero || !Character::activeCharacter) return;
    // The search runs once, in the first frame that has a hero, and a later change of hero does
    // not repeat it.
    foundHero = true;
    camera = Character::activeCharacter->Owner().GetInChildren<Camera>();
}

void UITempBlock::OnCreate() {
    if (!Owner().Children().empty()) tempBlock = Owner().Children().front();
}

void UITempBlock::OnFrame() {
    const Ref<Character> hero = Character::activeCharacter;
    tempBlock->SetActive(hero && hero->tempCamera);
}

DESCRIBE(CanvasOnCamera, STATE(camera));
DESCRIBE(UICameraHandler, BASE(CanvasOnCamera), FIELDS(switchCamera));
DESCRIBE(CharacterCameraHandler, BASE(CanvasOnCamera));
DESCRIBE(UITempBlock);
DESCRIBE(UIComboCounter);

}  // namespace game

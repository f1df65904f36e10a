/*
 * Turns a press and the release after it into one `onTap`, and starts afresh whenever the object
 * is enabled.
 */
#include "interface/dialogue/continue_keys.h"

#include "engine/input/input.h"

namespace game {
using namespace engine;

bool SkipKeyWentDown() {
    return Input::WentDown(KeyCode::Space) || Input::WentDown(PadButton(0));
}

bool SkipKeyWentUp() {
    return Input::WentUp(KeyCode::Space) || Input::WentUp(PadButton(0));
}

void ContinueKeys::OnEnable() {
    appearedInFrame = Time::FrameCount();
    isPressed = false;
}

void ContinueKeys::OnFrame() {
    // The press that made the object appear may still be reported in this frame, and would
    // otherwise count as a new one.
    if (Time::FrameCount() == appearedInFrame) return;
    if (SkipKeyWentDown() || (takesEnter && Input::WentDown(KeyCode::Return))) isPressed = true;
    if (isPressed && (SkipKeyWentUp() || Input::WentUp(KeyCode::Return))) {
        isPressed = false;
        onTap.Invoke();
    }
}

DESCRIBE(ContinueKeys, FIELDS(takesEnter, onTap));

}  // namespace game

/*
 * Keeps the loading screen's bar reachable through a static reference and picks the tip to show
 * from a counter in the preference store.
 */
#include "foundation/loading/loading_screen.h"

#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"

namespace game {
using namespace engine;
using platform::Preferences;

namespace {

constexpr std::string_view kNextTipKey = "LoadingClipID";

}  // namespace

void LoadingSceneBar::SetFill(float fill) {
    image->SetFill(fill);
}

void LoadingSceneBar::OnEnable() {
    loadBar = this;
    SetFill(0);
}

// OnEnable falls back to index 0, and `at` would throw there on an empty list.
void LoadingClips::Validate() const {
    if (clips.empty()) throw ContentError("there must be at least one tip");
}

void LoadingClips::OnEnable() {
    currentID = Preferences::GetInt(kNextTipKey);
    // With three tips, a stored 2 shows the last one and stores 3, which the next load finds out
    // of range and turns into 0.
    if (currentID < 0 || currentID >= std::ssize(clips)) currentID = 0;
    Preferences::SetInt(kNextTipKey, currentID + 1);

    const ClipInfo& tip = clips.at(currentID);
    image->picture = tip.image;
    text->text = tip.translates.ToString();
}

DESCRIBE(LoadingSceneBar, FIELDS(image), STATICS(loadBar));
DESCRIBE(LoadingClips::ClipInfo, FIELDS(translates, image));
DESCRIBE(LoadingClips, FIELDS(image, text, clips), STATE(currentID));

}  // namespace game

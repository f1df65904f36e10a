/*
 * Plays the panel's clip as an interface sound, at the volume that controls use.
 */
#include "interface/widgets/panel_sound.h"

#include "engine/ui/controls.h"
#include "foundation/sound/mixer.h"

namespace game {
using namespace engine;

void PanelSound::OnEnable() {
    TotalSound::PlayUI("Panel", clip, Control::soundVolume);
}

DESCRIBE(PanelSound, FIELDS(clip));

}  // namespace game

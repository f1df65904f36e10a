/*
 * Plays clips from ten slots on the object's own source, at the mixer's effects volume times the
 * slot's own. The numbered methods, and the first enabling if playAwake names a slot, all lead to
 * PlayAnimatorSound.
 */
#include "foundation/sound/sound_board.h"

#include "engine/core.h"
#include "foundation/sound/mixer.h"

namespace game {
using namespace engine;

Sound AnimatorSoundBoard::AnimatorSound::clip() const {
    return randoms.empty() ? _clip : randoms[Random::Range(0, static_cast<int>(randoms.size()) - 1)];
}

void AnimatorSoundBoard::PlayAnimatorSound(const AnimatorSound& sound) {
    // The clip is fetched once because clip() may draw a different variant at each call; the one
    // tested must be the one played.
    const Sound clip = sound.clip();
    if (clip && source && TotalSound::sound) source->PlayOnce(clip, TotalSound::sound->_volumeEffects * sound.volume);
}

// Not in the create step: the source is not running yet then, and would play nothing.
void AnimatorSoundBoard::OnEnable() {
    if (std::exchange(hasWoken, true)) return;
    const AnimatorSound* slots[] = {&clipID01, &clipID02, &clipID03, &clipID04, &clipID05,
                                    &clipID06, &clipID07, &clipID08, &clipID09, &clipID10};
    // Slots count from 1 and the array from 0, so a playAwake of 3 plays clipID03 at index 2.
    // Values outside 1 to 10, such as the default 0, play nothing.
    if (playAwake >= 1 && playAwake <= std::ssize(slots)) PlayAnimatorSound(*slots[playAwake - 1]);
}

DESCRIBE(AnimatorSoundBoard::AnimatorSound, FIELDS(_clip, randoms, volume));
DESCRIBE(AnimatorSoundBoard,
         FIELDS(playAwake, clipID01, clipID02, clipID03, clipID04, clipID05, clipID06, clipID07, clipID08, clipID09,
                clipID10),
         METHODS(PlaySoundID01, PlaySoundID02, PlaySoundID03, PlaySoundID04, PlaySoundID05, PlaySoundID06,
                 PlaySoundID07, PlaySoundID08, PlaySoundID09, PlaySoundID10));

}  // namespace game

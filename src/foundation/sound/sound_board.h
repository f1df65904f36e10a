#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace game {

/// Ten sound slots for animation events to play, through the audio source on the same object.
class AnimatorSoundBoard : public engine::Component {
public:
    struct AnimatorSound {
        engine::Sound _clip;
        /// Variants that take the place of `_clip`. The last of several is never drawn.
        std::vector<engine::Sound> randoms;
        float volume = 1;

        engine::Sound clip() const;
    };

    /// The slot, from 1 to 10, that plays when the board is created.
    int playAwake = 0;
    AnimatorSound clipID01, clipID02, clipID03, clipID04, clipID05, clipID06, clipID07, clipID08, clipID09, clipID10;

    void PlayAnimatorSound(const AnimatorSound& sound);

    void PlaySoundID01() { PlayAnimatorSound(clipID01); }
    void PlaySoundID02() { PlayAnimatorSound(clipID02); }
    void PlaySoundID03() { PlayAnimatorSound(clipID03); }
    void PlaySoundID04() { PlayAnimatorSound(clipID04); }
    void PlaySoundID05() { PlayAnimatorSound(clipID05); }
    void PlaySoundID06() { PlayAnimatorSound(clipID06); }
    void PlaySoundID07() { PlayAnimatorSound(clipID07); }
    void PlaySoundID08() { PlayAnimatorSound(clipID08); }
    void PlaySoundID09() { PlayAnimatorSound(clipID09); }
    void PlaySoundID10() { PlayAnimatorSound(clipID10); }

private:
    void OnCreate() override { source = Get<engine::AudioSource>(); }
    void OnEnable() override;

    engine::Ref<engine::AudioSource> source;
    bool hasWoken = false;
};

}  // namespace game

/*
 * Connects objects in the scene and the interface to the sound system. ReplaySound and kostersound
 * keep adjusting loudness to the hero's distance, the first on its own source and the second
 * through a quester's listener. The small components pass a click, an enabling or a start on to
 * the mixer's static calls, and AudioManager looks sounds up by name.
 */
#include "foundation/sound/placed_sounds.h"

#include <algorithm>
#include <limits>

#include "engine/core.h"
#include "engine/ui/controls.h"
#include "foundation/smart_math.h"
#include "foundation/sound/mixer.h"
#include "hero/character.h"

namespace game {
using namespace engine;

void ReplaySound::OnCreate() {
    // The counter is shared by all instances, so the first is named 1, the next 2, and their
    // one-shots do not replace one another.
    oneShotName = std::to_string(++instancesMade);
}

void ReplaySound::OnEnable() {
    // Enabling grants a full count again. The handle is kept so that OnDisable can stop the loop;
    // otherwise a second enabling would leave two running.
    replayLeft = replayCount;
    replay = StartRoutine(Repeat());
}

Routine ReplaySound::Repeat() {
    while (replayLeft > 0 || playAlways) {
        --replayLeft;
        // A muted turn still uses up one of the count, so muting does not postpone the end.
        if (!mute) PlayOnce();
        FollowDistance();
        co_await Seconds(replayDelay);
    }
}

void ReplaySound::PlayOnce() {
    if (playAround) {
        TotalSound::PlayAround(oneShotName, sound, replayVolume);
    } else {
        source->PlayOnce(sound, replayVolume);
    }
}

void ReplaySound::FollowDistance() {
    if (!source || !TotalSound::sound) return;
    const float rate = SmartMath::GetRateByDistanceToCharacter(Position(), replayDistance);
    // Runs in every frame as well as after a play, so the source follows the mixer's fade and
    // falls silent while effects are muted.
    source->volume = rate * TotalSound::sound->_volumeEffects;
}

void kostersound::OnCreate() {
    // The quester must be fetched before FollowDistance uses it, and it needs at least one
    // listener already in its list.
    quester = Get<SoundQuester>();
    fireSound->volume = 0;
    FollowDistance();
}

void kostersound::FollowDistance() {
    quester->listeners.at(0).multiply = Loudness();
}

float kostersound::Loudness() const {
    if (!Character::activeCharacter) return 0;
    const float reach = optimalDistance();
    const float distance = Distance(Position(), Character::activeCharacter->Position());
    if (distance > reach) return 0;
    // At the very edge of the reach only lowEnterVolume is left of the sum, 0.05 by default,
    // scaled by multiply. Any further out the result drops straight to 0.
    return (SmartMath::Percent(reach, reach - distance) / 100 + lowEnterVolume) * multiply;
}

void UIButtonSound::PlayButtonClick() {
    TotalSound::PlayUI("UIButton", buttonClip, 1);
}

void UIButtonSound::OnStart() {
    Get<Button>()->onClick.Add(*this, [this] { PlayButtonClick(); });
}

void PlayAround::OnEnable() {
    using Limits = std::numeric_limits<int>;
    std::string name = Owner().name;
    // The mixer compares whole names, so with a random suffix neither replacement nor the piling
    // limit takes earlier plays into account.
    if (useRandomSeed) name += fmt::format("_{}", Random::Range(Limits::min(), Limits::max()));
    TotalSound::PlayAround(name, clip, volume);
}

void offsound::OnStart() {
    TotalSound::MakeSoundDown();
}

Sound AudioManager::GetAudio(const std::string& name) {
    return manager ? manager->GetByName(name) : Sound();
}

Sound AudioManager::GetByName(const std::string& name) const {
    // If a name is listed twice, the first entry wins.
    const auto found = std::ranges::find(audio, name, &AudioConstructor::name);
    return found == audio.end() ? Sound() : found->audio;
}

DESCRIBE(ReplaySound,
         FIELDS(source, sound, replayCount, replayDelay, replayVolume, replayDistance, playAlways, mute, playAround),
         STATE(replayLeft), STATICS(instancesMade));
DESCRIBE(kostersound, FIELDS(fireSound, multiply, overrideBySource, _optimalDistance, lowEnterVolume));
DESCRIBE(UIButtonSound, FIELDS(buttonClip), METHODS(PlayButtonClick));
DESCRIBE(PlayAround, FIELDS(clip, volume, useRandomSeed));
DESCRIBE(offsound);
DESCRIBE(AudioManager::AudioConstructor, FIELDS(name, audio));
DESCRIBE(AudioManager, FIELDS(audio), STATICS(manager), METHODS(GetAudio));

}  // namespace game

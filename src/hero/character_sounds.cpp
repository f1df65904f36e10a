/*
 * Plays the hero's sounds by name. SetSound looks up the entry, NextClip picks one of its
 * alternatives, and the clip goes either to TotalSound or to the hero's own audio source.
 * Footfalls take the same path, from Steps through LeftStep and RightStep.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "foundation/sound/mixer.h"
#include "hero/character.h"

namespace game {

using namespace engine;

/// Beside the hero's animator: passes the footfalls of the walk on to the hero.
class Steps : public Component {
public:
    void LeftStep() { character->LeftStep(); }
    void RightStep() { character->RightStep(); }

private:
    // Has to sit on a direct child of the object that carries the Character.
    void OnCreate() override { character = Owner().Parent()->Get<Character>(); }

    Ref<Character> character;
};

DESCRIBE(Steps, METHODS(LeftStep, RightStep));

/// Never the same alternative twice running. Of three or more, the last is never drawn.
Sound Character::SoundData::NextClip() {
    if (randoms.empty()) return clip;
    const int count = static_cast<int>(randoms.size());
    const int choices = count > 2 ? count - 1 : count;
    // With four alternatives there are 3 choices: from 1, a step of 1 leads to 2, and a step of 2
    // wraps round to 0.
    randomID = (randomID + Random::Range(1, choices)) % choices;
    return randoms[randomID];
}

void Character::SetSound(int layer, const std::string& name, bool breakOther, float time) {
    // A dead hero starts no new sound, and an unknown layer is ignored.
    if (isDead || (layer != kBodySounds && layer != kSpellSounds)) return;
    if (breakOther) BreakSound(layer);
    spellLayer->Seek(time);

    SoundData* sound = GetClipByName(name);
    if (!sound) return;
    if (sound->playAround) {
        TotalSound::PlayAround(sound->name, sound->NextClip(), sound->volume);
    } else {
        soundLayer->PlayOnce(sound->NextClip(), sound->volume);
    }
}

void Character::BreakSound(int layer) {
    if (layer == kBodySounds) soundLayer->Stop();
    if (layer == kSpellSounds) spellLayer->Stop();
}

// The pointer leads into sounds itself, so it must not be kept across a change to that list. An
// unknown name is logged and gives null.
Character::SoundData* Character::GetClipByName(std::string_view name) {
    const auto found = std::ranges::find(sounds, name, &SoundData::name);
    if (found != sounds.end()) return &*found;
    Log::Info("Cant find SoundData ''{}''!", name);
    return nullptr;
}

void Character::LeftStep() {
    SetSound(kBodySounds, "LeftStep", false, 0);
}

void Character::RightStep() {
    SetSound(kBodySounds, "RightStep", false, 0);
}

}  // namespace game

// The short-lived objects through which the mixer plays a sound once.

#include "engine/core.h"
#include "engine/render/camera.h"
#include "foundation/sound/mixer.h"
#include "hero/character.h"
#include "world/lifetime/self_destroy.h"

namespace game {
using namespace engine;

namespace {

constexpr std::string_view kPilingMark = "Coins";
/// How many seconds' worth of one piling sound may play at once.
constexpr float kPileSeconds = 7;
constexpr float kLowestPilePitch = 0.95f;
constexpr float kHighestPilePitch = 1.05f;
/// A replaced sound rings on under the start of the next.
constexpr float kReplacedOverlap = 0.1f;
constexpr float kInterfaceReach = 500;

// The object's name is the only key by which PlayingUnder recognises earlier plays, so creation
// and lookup must both build it here.
std::string ObjectName(std::string_view name) {
    return fmt::format("SO_{}", name);
}

// Compares whole names and skips references that have gone dead but are not yet cleared from the
// list. The result is a separate vector, so a caller can destroy what it finds without disturbing
// the shared list.
std::vector<Ref<SoundQuester>> PlayingUnder(std::string_view name) {
    const std::string objectName = ObjectName(name);
    std::vector<Ref<SoundQuester>> playing;
    for (const Ref<SoundQuester>& line : TotalSound::overallSoundLines) {
        if (line && line->Owner().name == objectName) playing.push_back(line);
    }
    return playing;
}

Ref<SoundQuester> CreateOneShot(std::string_view name, Sound clip, float volume, Vec2 position) {
    const Ref<GameObject> object = GameObject::Create(ObjectName(name), position);
    const Ref<SoundQuester> quester = object->Add<SoundQuester>();
    const Ref<AudioSource> source = object->Add<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    quester->listeners.push_back({.title = fmt::format("OS: {}", name), .source = source});
    object->Add<SelfDestroy>()->SetTime(clip.Length());
    // Playback waits for the end of the frame, which leaves the callers time to set pitch or reach
    // on the returned quester before it is heard.
    quester->StartOverall();
    return quester;
}

}  // namespace

Ref<SoundQuester> TotalSound::PlayAround(std::string_view name, Sound clip, float volume) {
    if (!Character::activeCharacter || !clip) return nullptr;
    const bool pilesUp = name.find(kPilingMark) != std::string_view::npos;
    // The limit is checked before anything is created, so a refused sound leaves no object behind.
    // Sounds that do not pile up cut off their predecessor instead.
    if (pilesUp && InUsed(name, clip.Length())) return nullptr;
    if (!pilesUp) ShotUsed(name);

    const Ref<SoundQuester> quester = PlayPoint(name, clip, volume, Character::activeCharacter->Position());
    // PlayPoint has the same conditions as those checked above, so the quester exists here. The
    // slight change of pitch keeps piled copies from sounding identical.
    if (pilesUp) quester->Get<AudioSource>()->pitch = Random::Range(kLowestPilePitch, kHighestPilePitch);
    return quester;
}

Ref<SoundQuester> TotalSound::PlayPoint(std::string_view name, Sound clip, float volume, Vec2 point) {
    if (!Character::activeCharacter || !clip) return nullptr;
    // Being in this list is what lets InUsed count the sound and ShotUsed cut it off.
    return overallSoundLines.emplace_back(CreateOneShot(name, clip, volume, point));
}

// Needs no hero, unlike the other two. The one-shot stays out of overallSoundLines, so interface
// sounds are neither counted nor replaced and may overlap freely. Without a camera it is placed at
// the default position.
Ref<SoundQuester> TotalSound::PlayUI(std::string_view name, Sound clip, float volume) {
    if (!clip) return nullptr;
    const Ref<Camera> camera = Camera::Current();
    const Ref<SoundQuester> quester = CreateOneShot(name, clip, volume, camera ? camera->Position() : Vec2());
    const Ref<AudioSource> source = quester->Get<AudioSource>();
    source->minDistance = source->maxDistance = kInterfaceReach;
    quester->Get<SelfDestroy>()->dontDestroyOnDistance = true;
    Log::Info("Clip:{}", name);
    return quester;
}

bool TotalSound::InUsed(std::string_view name, float time) {
    // For a clip of half a second the bound is 7 / 0.5 = 14, so a new one is refused once 15 are
    // found. The test for a positive time also guards the division.
    return time > 0 && std::ssize(PlayingUnder(name)) > RoundToInt(kPileSeconds / time);
}

void TotalSound::ShotUsed(std::string_view name) {
    for (const Ref<SoundQuester>& line : PlayingUnder(name)) line->Owner().Destroy(kReplacedOverlap);
}

void TotalSound::ClearList() {
    RemoveDestroyed(overallSoundLines);
}

}  // namespace game

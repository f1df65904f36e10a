#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

// Small components with which a designer gives an object its sound.

namespace game {

class SoundQuester;

/// Repeats a sound on a timer, louder the nearer the hero is.
class ReplaySound : public engine::Component {
public:
    static inline int instancesMade = 0;

    engine::Ref<engine::AudioSource> source;
    engine::Sound sound;
    /// Plays for each enabling, unless `playAlways` is on.
    int replayCount = 10;
    float replayDelay = 1;
    float replayVolume = 1;
    float replayDistance = 20;
    bool playAlways = false;
    bool mute = false;
    /// Plays at the hero through the mixer, and not through `source`.
    bool playAround = false;

    int replayLeft = 10;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { replay.Stop(); }
    void OnFrame() override { FollowDistance(); }

    engine::Routine Repeat();
    void PlayOnce();
    void FollowDistance();

    /// Its own, so that a play replaces only this component's last one.
    std::string oneShotName;
    engine::RoutineHandle replay;
};

/// The campfire's loop: scales the first listener of the quester beside it by the hero's distance.
class kostersound : public engine::Component {
public:
    engine::Ref<engine::AudioSource> fireSound;
    float multiply = 1;
    /// Takes the hearing distance from `fireSound` in place of `_optimalDistance`.
    bool overrideBySource = true;
    float _optimalDistance = 13;
    /// The loudness at the edge of hearing.
    float lowEnterVolume = 0.05f;

    float optimalDistance() const { return overrideBySource ? fireSound->maxDistance : _optimalDistance; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override { FollowDistance(); }

    void FollowDistance();
    float Loudness() const;

    engine::Ref<SoundQuester> quester;
};

/// The click of the button on the same object.
class UIButtonSound : public engine::Component {
public:
    engine::Sound buttonClip;

    void PlayButtonClick();

private:
    void OnStart() override;
};

/// Plays a sound at the hero each time it is enabled.
class PlayAround : public engine::Component {
public:
    engine::Sound clip;
    float volume = 1;
    /// Lets the plays of like-named objects overlap, where they would replace each other.
    bool useRandomSeed = false;

private:
    void OnEnable() override;
};

/// Fades the scene to silence when it starts.
class offsound : public engine::Component {
private:
    void OnStart() override;
};

/// The scene's table of sounds by name.
class AudioManager : public engine::Component {
public:
    struct AudioConstructor {
        std::string name;
        engine::Sound audio;
    };

    static inline engine::Ref<AudioManager> manager;

    std::vector<AudioConstructor> audio;

    /// Empty for an unknown name, or without a table.
    static engine::Sound GetAudio(const std::string& name);
    engine::Sound GetByName(const std::string& name) const;

private:
    void OnCreate() override { manager = this; }
};

}  // namespace game

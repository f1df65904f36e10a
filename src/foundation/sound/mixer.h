#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/component.h"
#include "foundation/settings/settings_data.h"
#include "foundation/sound/sound_quester.h"

namespace game {

/// The scene's sound mixer: it fades the scene in and out, follows the player's volumes, and silences effects while
/// the game is paused. Its static entry points are how the game plays a sound.
class TotalSound : public engine::Component {
public:
    static inline engine::Ref<TotalSound> sound;
    /// The one-shots made by `PlayAround` and `PlayPoint`.
    static inline std::vector<engine::Ref<SoundQuester>> overallSoundLines;

    /// Takes the two volumes below instead of the player's.
    bool useDefaulSet = false;
    float volDefSlider = 1;
    float musDefSlider = 1;
    float soundChangeSpeed = 4;

    /// The volumes in force, worked out anew in every physics step.
    float _volumeEffects = 0;
    float _volumeMusic = 0;
    /// The fade, from 0 to 1, and the way it is going.
    float upDownPercent = 0;
    bool soundUp = true;

    /// Plays at the hero, in place of the last sound of that name. Names with "Coins" in them pile up instead, to a
    /// limit. Like `PlayPoint`, it needs a hero.
    static engine::Ref<SoundQuester> PlayAround(std::string_view name, engine::Sound clip, float volume = 1);
    static engine::Ref<SoundQuester> PlayPoint(std::string_view name, engine::Sound clip, float volume,
                                               engine::Vec2 point);
    static engine::Ref<SoundQuester> PlayUI(std::string_view name, engine::Sound clip, float volume = 1);

    static void MakeSoundDown();
    static void MakeSoundUp();

    /// Takes a quester's listeners in, or out again.
    static void AddListener(SoundQuester& quester);
    static void RemoveListener(SoundQuester& quester);

    /// Whether too many one-shots of that name and length are playing to add another.
    static bool InUsed(std::string_view name, float time);
    /// Cuts off the one-shots of that name.
    static void ShotUsed(std::string_view name);
    static void ClearList();

private:
    struct Volumes {
        float effects;
        float music;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    engine::Routine KeepListClean();
    void Fade();
    Volumes BaseVolumes() const;
    void ApplyVolumes(const SoundQuester& quester) const;

    std::vector<engine::Ref<SoundQuester>> questers;
    SettingsData settingsData;
};

}  // namespace game

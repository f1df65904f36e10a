/*
 * Checks how loud each sound is and how often it starts. Sources placed in a level are mixed from
 * the player's two volumes, the pause, a global fade and the distance to the hero. One-shots,
 * repeated sounds and numbered sound boards are judged by the list of clips that the audio system
 * reports as started. SetUp empties that list, so each test begins with its own sounds.
 */
#include "engine/audio/audio.h"
#include "foundation/foundation_test.h"
#include "foundation/sound/mixer.h"
#include "foundation/sound/sound_board.h"
#include "hero/character.h"
#include "interface/menus/pause_manager.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

class MixerTest : public FoundationTest {
protected:
    void SetUp() override {
        OpenMenu();
        // Music at 0.5 and effects at 0.8 differ, so a result shows which of the two was used.
        SettingsPackage::Save({.musicVolume = 0.5f, .volVolume = 0.8f, .StrLang = "en"});
        Run("scene yard\n wait 3");
        // Discards the sounds that the scene started during the wait.
        Started();
    }

    static std::vector<std::string> Started() { return SystemOf<Audio>().TakeStarted(); }

    // Places a looping source whose listener entry points back at the same object. The short wait
    // lets the mixer set the volume before a caller reads it.
    Ref<AudioSource> PlaceLoop(const std::string& listenerFields, const std::string& more = "") {
        const Ref<GameObject> loop = Spawn("AudioSource: {clip: fire_loop, loop: true}\n" + more +
                                           "\nSoundQuester: {listeners: [{source: ., " + listenerFields + "}]}");
        Run("wait 0.1");
        return loop->Get<AudioSource>();
    }

    static Vec2 HeroPosition() { return Character::activeCharacter->Position(); }
};

TEST_F(MixerTest, SourcesFollowThePlayersVolumes) {
    // An effect at half strength gives 0.8 * 0.5 = 0.4, and music gives 0.5. The 3D source gives
    // the full 0.8, so there neither the factor of 0.3 nor the music flag counts.
    const std::pair<const char*, float> cases[] = {
        {"multiply: 0.5", 0.4f}, {"musicSound: true", 0.5f}, {"multiply: 0.3, musicSound: true, is3D: true", 0.8f}};
    for (const auto& [fields, volume] : cases) {
        const Ref<AudioSource> source = PlaceLoop(fields);
        EXPECT_TRUE(source->IsPlaying()) << fields;
        EXPECT_NEAR(source->volume, volume, 0.01) << fields;
    }
}

TEST_F(MixerTest, ThePauseSilencesEffectsAndAFadeOutEverything) {
    const Ref<AudioSource> effect = PlaceLoop("musicSound: false");
    const Ref<AudioSource> music = PlaceLoop("musicSound: true");

    UIPauseManager::manager->ToggleWindow();
    Run("wait 0.1");
    // The pause silences the effect outright and leaves the music at the player's volume.
    EXPECT_EQ(effect->volume, 0);
    EXPECT_NEAR(music->volume, 0.5f, 0.01);

    TotalSound::MakeSoundDown();
    Run("wait 0.1");
    // The music is still audible after 0.1 seconds and silent after 0.4, so this is a fade and not
    // a cut.
    EXPECT_GT(music->volume, 0);
    Run("wait 0.3");
    EXPECT_EQ(music->volume, 0);
}

TEST_F(MixerTest, SoundsFadeWithTheHerosDistance) {
    const Ref<AudioSource> rated = PlaceLoop("useDistanceRate: true, pointOfRate: ., distance: 10");
    const Ref<AudioSource> fire =
        PlaceLoop("multiply: 1", "kostersound: {fireSound: ., overrideBySource: false, _optimalDistance: 10}");
    // The extra 2 in height must not count: 5 of 10 across gives a rate of 0.5, while the straight
    // line of about 5.39 would give 0.46.
    rated->SetPosition(HeroPosition() + Vec2(5, 2));
    fire->SetPosition(HeroPosition() + Vec2(5, 0));
    Run("wait 0.1");
    EXPECT_NEAR(rated->volume, 0.8f * 0.5f, 0.01);
    // The fire has a curve of its own, with 0.55 at half the distance, so 0.44 is expected.
    EXPECT_NEAR(fire->volume, 0.8f * 0.55f, 0.01);

    // Just beyond the distance of 10 the fire must be silent, not merely faint.
    fire->SetPosition(HeroPosition() + Vec2(10.1f, 0));
    Run("wait 0.1");
    EXPECT_EQ(fire->volume, 0);
}

TEST_F(MixerTest, AOneShotStartsOnceAndReplacesItsNamesake) {
    const Sound clip = Sound::Find("boss_roar");
    const Ref<SoundQuester> first = TotalSound::PlayAround("Roar", clip);
    Run("wait 0.1");
    EXPECT_THAT(Started(), ElementsAre("boss_roar"));

    // The same name is used again while the first sound still plays, so the first is removed and
    // the second stays.
    const Ref<SoundQuester> second = TotalSound::PlayAround("Roar", clip);
    Run("wait 0.15");
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // A one-shot removes itself once its clip has run out.
    Run(fmt::format("wait {}", clip.Length()));
    EXPECT_FALSE(second);
}

TEST_F(MixerTest, CoinSoundsPileUpToALimit) {
    const Sound clip = Sound::Find("coin");
    int playing = 0;
    // A refused sound comes back as an empty reference and adds 0.
    for (int i = 0; i < 200; ++i) playing += static_cast<bool>(TotalSound::PlayAround("Coins", clip));
    // The limit depends on the clip's length: one of half a second would allow 7 / 0.5 + 1 = 15 at
    // a time.
    EXPECT_EQ(playing, RoundToInt(7 / clip.Length()) + 1);
}

TEST_F(MixerTest, ARepeatedSoundCountsItsPlaysAnewForEachEnabling) {
    const Ref<GameObject> bell = Spawn("{AudioSource: {}, ReplaySound: {source: ., sound: chain, replayCount: 3}}");
    Run("wait 1.5");
    // Switched off after two of its three plays, the bell must stay silent during the next two
    // seconds.
    bell->SetActive(false);
    Run("wait 2");
    EXPECT_EQ(std::ranges::count(Started(), "chain"), 2);
    bell->SetActive(true);
    Run("wait 5");
    // Taking the list emptied it, so these are three new plays and not the one that was left over.
    EXPECT_EQ(std::ranges::count(Started(), "chain"), 3);
}

TEST_F(MixerTest, ABoardPlaysItsNumberedSlots) {
    const Ref<GameObject> board = Spawn(R"(
AudioSource: {}
AnimatorSoundBoard: {playAwake: 3, clipID03: {_clip: key}, clipID10: {_clip: key, randoms: [lever, chain]}})");
    board->Get<AnimatorSoundBoard>()->PlaySoundID01();
    board->Get<AnimatorSoundBoard>()->PlaySoundID10();
    // The key comes from slot 3, which playAwake starts. Slot 1 has no clip and adds nothing, and
    // slot 10 takes lever from its randoms in place of its own clip.
    EXPECT_THAT(Started(), ElementsAre("key", "lever"));
}

}  // namespace
}  // namespace game

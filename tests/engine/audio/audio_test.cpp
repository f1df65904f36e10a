/*
 * Sound is tested from two sides: what the game can ask about a source, and what a listener would
 * hear. The first set runs once without output and once with a loopback device, and must give the
 * same answers in both. The second set draws samples from the loopback device frame by frame and
 * compares their loudness. Two further tests cover a machine without a sound driver and the sound
 * files themselves.
 */
#include "engine/audio/audio.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_file.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AudioTest : public EngineTest {
protected:
    explicit AudioTest(Audio::Output output) : audio(world.Add<Audio>(output)) {}

    // The text goes inside the braces of a YAML map, so several fields are parted by commas.
    Ref<AudioSource> SpawnSource(const std::string& fields) {
        return Spawn("AudioSource: {" + fields + "}")->Get<AudioSource>();
    }

    Audio& audio;
};

/// What the game can observe, which must not depend on the output.
class AudioLogic : public AudioTest, public testing::WithParamInterface<Audio::Output> {
protected:
    AudioLogic() : AudioTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Audio, AudioLogic, testing::Values(Audio::Output::None, Audio::Output::Loopback));

TEST_P(AudioLogic, AClipLastsItsLengthOverItsPitchInGameTime) {
    const auto source = SpawnSource("clip: portal_loop, pitch: 2, playOnEnable: true");
    EXPECT_FLOAT_EQ(source->clip.Length(), 2);
    // The clip of 2 seconds at pitch 2 takes 1 second of game time, which at half speed is 2
    // seconds of frames. Hence it still plays after 1.9 and is over after 2.1.
    Time::scale = 0.5f;
    RunFor(1.9f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    // Seek counts in clip time: 0.1 is left, which takes 0.05 seconds of game time at pitch 2 and
    // 0.1 of frames at half speed.
    source->Seek(1.9f);
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_P(AudioLogic, OnlyTheClipLoopsAndDisablingStopsEverything) {
    const auto source = SpawnSource("clip: saw_loop, loop: true");
    // The source's loop setting does not apply to a sound played this way, so it has run out a
    // second later.
    source->PlayOnce(Sound::Find("coin"));
    RunFor(1);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    RunFor(3);
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOnce(Sound::Find("jump"));
    // An empty sound is passed over: it is missing from the list of started sounds below.
    source->PlayOnce(Sound());
    source->SetEnabled(false);
    // A disabled source refuses to play, so saw_loop appears in the list only once.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(audio.TakeStarted(), ElementsAre("coin", "saw_loop", "jump"));
}

TEST_P(AudioLogic, AnUnknownSoundIsAContentError) {
    // The sound 'coin' exists, but names are not paths, so this spelling does not lead to it.
    SpawnSource("clip: ../sounds/coin");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unknown sound '../sounds/coin'")));
}

class AudioOutput : public AudioTest {
protected:
    struct Heard {
        std::vector<float> left;
        std::vector<float> right;
    };

    AudioOutput() : AudioTest(Audio::Output::Loopback) {}

    // Each game frame is followed by exactly its own share of samples, which keeps the sound in
    // step with game time. Anything shorter than half a frame rounds to nothing and gives an empty
    // result.
    Heard Listen(float seconds) {
        Heard heard;
        // Left and right samples alternate, hence twice the number per frame.
        std::vector<float> samples(2 * RoundToInt(Audio::kLoopbackRate * kFrame));
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            RunFrames();
            audio.Render(samples);
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                heard.left.push_back(samples[i]);
                heard.right.push_back(samples[i + 1]);
            }
        }
        return heard;
    }

    /// The root mean square.
    static float Level(std::span<const float> samples) {
        // The span must not be empty, as 0 / 0 is not a number and would fail any comparison.
        double sum = 0;
        for (const float sample : samples) sum += sample * sample;
        return static_cast<float>(std::sqrt(sum / samples.size()));
    }

    /// The first half second of a hum, from a source with these fields at that distance to the listener's right.
    Heard ListenToHum(const std::string& fields, float x = 0) {
        const auto source = SpawnSource("clip: portal_loop, loop: true, playOnEnable: true, " + fields);
        source->SetPosition({x, 0});
        const Heard heard = Listen(0.5f);
        source->Owner().Destroy();
        // Lets the destroyed source die away, so that the next hum is measured against silence.
        Listen(0.1f);
        return heard;
    }

    static constexpr float kSilence = 1e-4f;
};

TEST_F(AudioOutput, VolumeAndPlaceShapeWhatIsHeard) {
    Spawn("AudioListener: {}");
    const float full = Level(ListenToHum("volume: 1").left);
    // Guards the division below: were the reference itself silent, the shares would mean nothing.
    ASSERT_GT(full, 0.005f);
    const auto share = [&](const std::string& fields, float x) { return Level(ListenToHum(fields, x).left) / full; };

    // Without spatialBlend the distance of 100 has no effect, and only the volume counts.
    EXPECT_NEAR(share("volume: 0.25", 100), 0.25f, 0.02f);
    // Loudness falls in a straight line between the two distances: 0.1 of 0.2 leaves half.
    EXPECT_NEAR(share("spatialBlend: 1, minDistance: 0, maxDistance: 0.2", 0.1f), 0.5f, 0.02f);
    EXPECT_NEAR(share("spatialBlend: 1", -25), 0, 0.01f);

    const Heard fromTheRight = ListenToHum("spatialBlend: 1", 8);
    EXPECT_GT(Level(fromTheRight.right), 2 * Level(fromTheRight.left));
    EXPECT_LT(Level(Listen(0.1f).right), kSilence) << "a destroyed source is still heard";
}

TEST_F(AudioOutput, ALoopOutOfEarshotComesBack) {
    const auto listener = Spawn("{at: [100, 0], AudioListener: {}}");
    SpawnSource("clip: fire_loop, loop: true, playOnEnable: true, spatialBlend: 1");
    // The loop starts 100 units away from the listener and stays unheard for 4 seconds, but it
    // must keep going so that it can be heard once the listener arrives.
    EXPECT_LT(Level(Listen(4).left), kSilence);
    listener->SetPosition({});
    EXPECT_GT(Level(Listen(0.5f).left), 0.005f);
}

TEST_F(AudioOutput, RestartingAtOnceDoesNotStutter) {
    const auto source = SpawnSource("clip: punch");
    const auto afterTheFirstFrame = [&](bool restart) {
        source->Play();
        Listen(kFrame);
        // The second Play comes one frame after the first. The second that follows must be as loud
        // as without it, to within a hundredth.
        if (restart) source->Play();
        return Level(Listen(1).left);
    };
    const float undisturbed = afterTheFirstFrame(false);
    EXPECT_NEAR(afterTheFirstFrame(true), undisturbed, undisturbed / 100);
}

TEST_F(AudioOutput, StreamedMusicLoopsWithoutAGapAndRecoversFromAStall) {
    const auto source = SpawnSource("clip: boss, loop: true, playOnEnable: true");
    // Starts a second before the end, so the 4 seconds heard cross the seam of the loop.
    source->Seek(source->clip.Length() - 1);
    const Heard heard = Listen(4);
    // A hundredth of a second. Checking each such window finds a short gap that the level of the
    // whole stretch would hide.
    constexpr std::size_t kWindow = Audio::kLoopbackRate / 100;
    for (std::size_t start = 0; start + kWindow <= heard.left.size(); start += kWindow) {
        ASSERT_GT(Level(std::span(heard.left).subspan(start, kWindow)), kSilence) << "at sample " << start;
    }

    // Three seconds of stereo are drawn in one call, with no game frame in between. The music has
    // to be audible again afterwards.
    std::vector<float> stall(2 * 3 * Audio::kLoopbackRate);
    audio.Render(stall);
    EXPECT_GT(Level(Listen(0.5f).left), 0.005f);
}

TEST_F(AudioOutput, AStreamedJingleEndsAndIsNotRepeated) {
    const auto source = SpawnSource("clip: victory, playOnEnable: true");
    EXPECT_GT(Level(Listen(source->clip.Length() + 0.1f).left), 0.005f);
    // A stream that wrongly began again would be heard in this half second.
    EXPECT_LT(Level(Listen(0.5f).left), kSilence);
}

using AudioWithoutSpeakers = EngineTest;

TEST_F(AudioWithoutSpeakers, TheGamePlaysOnInSilence) {
    // OpenAL reads its list of drivers once a process, so this runs in a fresh one.
    const auto play = [this] {
        // Has to be set before Audio is created, since that is what makes OpenAL look for its
        // drivers.
        setenv("ALSOFT_DRIVERS", "no-such-driver", /*replace=*/1);
        bool warned = false;
        const Log::Listener listener([&](Log::Level level, std::string_view message) {
            warned = warned || (level == Log::Level::Warning && message.find("silent") != std::string_view::npos);
        });
        world.Add<Audio>(Audio::Output::Speakers);
        const auto source = Spawn("AudioSource: {clip: saw_loop, loop: true, playOnEnable: true}")->Get<AudioSource>();
        // Real time has to pass for the warning to arrive, so this sleeps between frames, for at
        // most 500 * 10 milliseconds, and stops early once warned.
        for (int frame = 0; frame < 500 && !warned; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            RunFrames();
        }
        RunFrames();
        // Leaves the child process at once, without destructors or GoogleTest's own ending. The
        // exit code carries the result: the game was warned and the source still counts as
        // playing.
        std::_Exit(warned && source->IsPlaying() ? 0 : 1);
    };
    // In this style GoogleTest starts the test program anew for the child instead of only forking
    // it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

TEST(AudioFiles, EverySoundIsAudibleAndNoneClips) {
    // The path of one known sound leads to the folder that holds them all. Whatever lies there
    // must be readable as a sound.
    for (const auto& file : std::filesystem::directory_iterator(Sound::Find("menu").Path().parent_path())) {
        int peak = 0;
        // The largest swing either way. A file without samples leaves the peak at 0 and so fails
        // the lower bound.
        for (const int sample : OggFile(file.path()).ReadAll()) peak = std::max(peak, std::abs(sample));
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(1000), testing::Lt(32000))) << file.path().filename();
    }
}

}  // namespace

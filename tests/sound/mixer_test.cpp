/*
 * Plays short sounds through the effects functions and compares the mixed samples with values
 * worked out beforehand. start opens the silent driver, a play call starts a sound, and mix, first
 * or mix_to_end services the mixer and decodes its pages, so time passes only when a test asks for
 * it. The handle from a play call leads back to the sound for changing its pan, pitch or pause,
 * and the callback values collected in ended show which sounds are over and in what order.
 */
#include <cmath>

#include "sound/mixer/voices.h"
#include "tests/sound/hand_mixer.h"
#include "tests/support/sound_images.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using Mixer = HandMixer;

// One second at 11025 Hz of a constant level: 192 is 64 above silence, which is 64 * 256 = 16384
// in 16 bits, half of full scale.
const Bytes kHalfScale(11025, 192);

TEST_F(Mixer, APlacedSoundIsScaledAndPanned) {
    // Angles have 32 steps to the circle: 8 is fully right, 24 fully left, and -24 is the same as
    // 8. A negative distance turns the sound to the opposite side, so {8, -1} is heard on the
    // left. Levels come in 63rds: 8061 is 31/63 of 16384 and 8322 is 32/63, both rounded down.
    // Distances past 255 are silent, and so is INT32_MIN, whose magnitude does not fit in an int.
    const struct {
        VoicePlacement placement;
        int left, right;
    } cases[] = {
        {{0, 0}, 16384, 16384}, {{0, 128}, 8061, 8061}, {{8, 0}, 0, 16384},  {{4, 0}, 8322, 16384},
        {{23, 0}, 16384, 0},    {{24, 0}, 16384, 0},    {{8, -1}, 16384, 0}, {{-24, 0}, 0, 16384},
        {{0, 300}, 0, 0},       {{0, INT32_MIN}, 0, 0},
    };
    for (const auto& [placement, left, right] : cases) {
        start({kRate, 2, 16});
        FX_PlayRaw3D(kHalfScale, 11025, placement, {});
        EXPECT_THAT(first(2), ElementsAre(left, right)) << placement.angle << " at " << placement.distance;
    }
}

TEST_F(Mixer, LevelsFollowPanningReverseStereoAndTheMasterVolume) {
    start({kRate, 2, 16});
    const int handle = FX_PlayRaw(kHalfScale, 11025, {}, {});
    FX_Pan3D(handle, {8, 0});
    EXPECT_THAT(first(2), ElementsAre(0, 16384));
    FX_SetReverseStereo(true);
    // The pan is given again after the switch, so this checks a pan made under reverse stereo, not
    // whether the switch alone moves a playing sound.
    FX_Pan3D(handle, {8, 0});
    EXPECT_THAT(first(2), ElementsAre(16384, 0));
    // The master volume, in contrast, acts on the playing sound with no further call.
    FX_SetVolume(128);
    EXPECT_THAT(first(2), ElementsAre(8061, 0));

    start({kRate, 1, 16});
    FX_PlayRaw(kHalfScale, 11025, {.vol = 127, .left = 0, .right = 255}, {});
    EXPECT_THAT(first(2), Each(8061)) << "mono output takes vol alone";
}

TEST_F(Mixer, EverySourceFormatReachesEveryOutputFormat) {
    // Four bits choose the formats: 1 is a stereo source, 2 a 16-bit source, 4 stereo output and 8
    // 16-bit output. So 9 plays an 8-bit stereo sound into 16-bit mono.
    for (const int formats : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        const PcmFormat source = {kRate, formats & 1 ? 2 : 1, formats & 2 ? 16 : 8};
        const PcmFormat output = {kRate, formats & 4 ? 2 : 1, formats & 8 ? 16 : 8};
        const int source_unit = source.bits == 16 ? 256 : 1;
        const int unit = output.bits == 16 ? 256 : 1;
        // A mono source gives both sides the same value, so the expected right side is then 60.
        // For stereo into mono the sides are averaged: (60 - 20) / 2 = 20, times 256 in 16 bits.
        const int right = source.channels == 2 ? -20 : 60;

        Samples frame = {60 * source_unit, right * source_unit};
        frame.resize(source.channels);
        // The sound has the mixer's own rate, so its single frame comes out as exactly one frame.
        const Bytes image = wav_image(kRate, source.channels, source.bits, encode_pcm(frame, source.bits));
        start(output);
        FX_PlayWAV(image, {}, {});
        const Samples expected =
            output.channels == 2 ? Samples{60 * unit, right * unit} : Samples{(60 + right) / 2 * unit};
        EXPECT_EQ(mix_to_end(), expected) << formats;
    }
}

TEST_F(Mixer, AStereoSoundWithASilentLeftSideKeepsItsChannels) {
    start({kRate, 2, 16});
    const Bytes image = wav_image(kRate, 2, 8, encode_pcm({10, 20, 30, 40}, 8));
    FX_PlayWAV(image, {.left = 0}, {});
    // The leading zero belongs to the muted left channel; if the sides were swapped or merged, the
    // zeros would move or vanish.
    EXPECT_THAT(mix_to_end(), ElementsAre(0, 20 * 256, 0, 40 * 256));
}

TEST_F(Mixer, SumsSaturate) {
    // The highest and the lowest 8-bit sample. Doubled in 16 bits they are 65024 and -65536, which
    // must stop at 32767 and -32768 rather than wrap round.
    const Bytes extremes = {255, 0};
    for (const auto& [bits, top] : {std::pair{16, 32767}, std::pair{8, 127}}) {
        start({kRate, 1, bits});
        FX_PlayRaw(extremes, kRate, {}, {});
        FX_PlayRaw(extremes, kRate, {}, {});
        EXPECT_THAT(mix_to_end(), ElementsAre(top, -top - 1));
    }
}

TEST_F(Mixer, ASoundLastsAsLongAsItsRateAndPitchSay) {
    const struct {
        int frames, rate, channels, cents, mix_rate;
    } cases[] = {
        {11025, 11025, 1, 0, kRate}, {11025, 11025, 1, -1200, kRate}, {2310, 8000, 2, 0, 22050},
        {96000, 96000, 2, 0, kRate}, {70000, kRate, 1, 700, kRate},
    };
    for (const auto& [frames, rate, channels, cents, mix_rate] : cases) {
        start({mix_rate, 1, 16});
        const Bytes image = wav_image(rate, channels, 8, Bytes(frames * channels, 192));
        FX_PlayWAV(image, {}, {.pitchoffset = cents, .callbackval = 0xFFFFFFFF});
        const Samples heard = mix_to_end();
        // The length scales with mix_rate / rate and halves for every 1200 cents up. The second
        // case, an octave down, turns 11025 frames into 44100 * 2 = 88200.
        EXPECT_NEAR(heard.size(), 1.0 * frames * mix_rate / rate / std::exp2(cents / 1200.0), 1.5) << frames;
        EXPECT_THAT(heard, Each(16384)) << "no gap between chunks";
        EXPECT_THAT(ended, ElementsAre(0xFFFFFFFF));
    }
}

TEST_F(Mixer, PitchAndFrequencyChangeWhileASoundPlays) {
    // 65536 stands for an unchanged pitch. One cent down is 1199 cents up in the octave below; the
    // scale is that of 1196 cents, and the shift halves it for the octave.
    EXPECT_EQ(PITCH_GetScale(-1), static_cast<uint32_t>(65536 * std::exp2(1196 / 1200.0)) >> 1);

    start({kRate, 1, 8});
    const Bytes sound(4000, 192);
    int handle = FX_PlayRaw(sound, kRate, {}, {});
    FX_SetPitch(handle, 1200);
    EXPECT_EQ(mix_to_end().size(), 2000U);

    handle = FX_PlayRaw(sound, kRate, {}, {.pitchoffset = 1200});
    // Setting the frequency discards the pitch offset: half the rate makes 4000 samples last 8000,
    // where an octave up still in force would give 4000 again.
    FX_SetFrequency(handle, kRate / 2);
    EXPECT_EQ(mix_to_end().size(), 8000U);

    // However far the pitch is raised, a sound still yields at least one sample.
    FX_PlayRaw(sound, kRate, {}, {.pitchoffset = INT32_MAX});
    EXPECT_EQ(mix_to_end().size(), 1U);
}

TEST_F(Mixer, ANewSoundTakesOverTheOldestOfTheLeastImportant) {
    start({kRate, 2, 16}, 3);
    const auto play = [](int priority, fxcallbackval tag) {
        return FX_PlayRaw(kHalfScale, 11025, {}, {.priority = priority, .callbackval = tag});
    };
    play(5, 0);
    const int oldest_low = play(1, 1);
    play(1, 2);

    EXPECT_FALSE(FX_VoiceAvailable(0));
    // All three voices are busy with sounds of higher priority, so this one is refused and none of
    // them is stopped.
    EXPECT_EQ(play(0, 3), kSoundWarning);
    EXPECT_STREQ(FX_ErrorString(kSoundWarning), "No free voices available to Zororara.");
    EXPECT_THAT(ended, IsEmpty());

    EXPECT_TRUE(FX_VoiceAvailable(1));
    // Equal priority is enough to take over a voice, and of the two sounds at priority 1 the one
    // started first gives way.
    play(kPriorityKeepPlaying, 4);
    EXPECT_FALSE(FX_SoundActive(oldest_low));
    FX_StopAllSounds();
    EXPECT_THAT(ended, ElementsAre(1, 0, 2));
    // FX_StopAllSounds has spared the sound started with kPriorityKeepPlaying; only the shutdown
    // ends it and reports tag 4.
    FX_Shutdown();
    EXPECT_THAT(ended, ElementsAre(1, 0, 2, 4));
}

TEST_F(Mixer, HandlesWrapAroundThoseInUse) {
    start({kRate, 2, 16});
    MV_VoiceHandle = 1;
    const auto play = [] { return FX_PlayRaw(kHalfScale, 11025, {}, {}); };
    EXPECT_EQ(play(), 2);
    // The counter moves on before a handle is given out. Past INT32_MAX it starts again at 1, and
    // then skips 2, which the first sound still holds.
    MV_VoiceHandle = INT32_MAX;
    EXPECT_EQ(play(), 1);
    EXPECT_EQ(play(), 3);
}

TEST_F(Mixer, APausedSoundWaits) {
    start({kRate, 1, 8});
    const Bytes sound = encode_pcm({1, 2}, 8);
    const int handle = FX_PlayRaw(sound, kRate, {}, {});
    FX_PauseSound(handle, true);
    EXPECT_THAT(mix(3), Each(0));
    FX_PauseSound(handle, false);
    // Three silent buffers have gone by, yet the sound begins at its first sample, so a pause
    // holds its position.
    EXPECT_THAT(mix_to_end(), ElementsAre(1, 2));
}

TEST_F(Mixer, ReverbRepeatsASoundAfterItsDelay) {
    const struct {
        int bits;
        void (*turn_on)(int);
        int level, echo, second_echo;
    } cases[] = {
        {16, FX_SetFastReverb, 1, 8192, 4096},
        {16, FX_SetReverb, 128, 8384, 4288},  // 32/63 of the sample, and the offset of byte-wise scaling
        {8, FX_SetReverb, 128, 32, 16},
        {8, FX_SetFastReverb, 1, 33, 17},
    };
    constexpr int kDelay = 1000;  // not whole buffers, so the echo is read across the ring's end
    const Bytes click = {192};
    for (const auto& [bits, turn_on, level, echo, second_echo] : cases) {
        // The click is a single sample, 16384 in 16 bits or 64 in 8 bits. Its echo goes back into
        // the reverberation, so a second and weaker one follows at twice the delay. Nine buffers
        // have to hold more than 2000 samples for the checks below to stay inside heard.
        start({kRate, 1, bits});
        turn_on(level);
        FX_SetReverbDelay(kDelay);
        mix(3);
        FX_PlayRaw(click, kRate, {}, {});
        const Samples heard = mix(9);
        const int tolerance = bits == 16 ? 128 : 1;
        EXPECT_NEAR(heard[kDelay], echo, tolerance) << bits << " bits, level " << level;
        EXPECT_NEAR(heard[2 * kDelay], second_echo, tolerance) << bits << " bits, level " << level;
    }
    FX_SetReverbDelay(INT32_MAX);
    EXPECT_EQ(FX_GetReverbDelay(), 4096);
}

TEST_F(Mixer, FailuresLeaveTheirReason) {
    PcmFormat format = {kRate, 2, 16};
    EXPECT_EQ(FX_Init(5, 16, format), kSoundError);
    EXPECT_EQ(FX_ErrorCode, kFxMixerError);
    EXPECT_EQ(FX_Init(9, 16, format), kSoundError);
    EXPECT_STREQ(FX_ErrorString(kSoundError), "Invalid Sound Fx device.");

    start(format);
    // Neither the successful start nor this warning touches FX_ErrorCode, which still holds the
    // reason left by the second FX_Init.
    EXPECT_EQ(FX_EndLooping(7), kSoundWarning);
    EXPECT_EQ(FX_ErrorCode, kFxInvalidDevice) << "a loop that has ended already is no error";
    EXPECT_EQ(FX_StopSound(7), kSoundWarning);
    EXPECT_STREQ(FX_ErrorString(kSoundError), "No voice with matching handle found.");
}

// start is not called here, so these calls, and the FX_Shutdown in TearDown, meet a mixer that is
// not running. The volume is still stored, limited to 255.
TEST_F(Mixer, IsHarmlessWhileStopped) {
    FX_SetVolume(300);
    EXPECT_EQ(FX_GetVolume(), 255);
    EXPECT_FALSE(FX_VoiceAvailable(1));
    EXPECT_EQ(FX_GetReverbDelay(), 0);
    EXPECT_EQ(FX_PlayRaw(kHalfScale, 11025, {}, {}), kSoundWarning);
    EXPECT_STREQ(FX_ErrorString(kSoundError), "Zororara not installed.");
}

}  // namespace

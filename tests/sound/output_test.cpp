// The whole library on its real driver, judged by the file that SDL's disk driver writes.

#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <numbers>
#include <thread>

#include "sound/drivers/core_audio.h"
#include "sound/music.h"
#include "sound/services.h"
#include "tests/sound/hand_mixer.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/sound_images.h"

namespace {

using testing::Each;
using testing::HasSubstr;

constexpr int kSynthesiserBlock = 64;  // frames

std::string messages;
// Atomic because the callback raises it on the audio side while the test's own thread polls it.
std::atomic<int> callbacks;

class OutputThreads : public testing::Test {
protected:
    // The variables are set before a driver is opened, since SDL reads them when its audio starts.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "played.raw", 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);  // milliseconds a slice: about ten times as fast as real time
        messages.clear();
        callbacks = 0;
        SNX_MessageOutputString = [](const char* text) { messages += text; };
    }

    // finish may have shut both down already, so a second shutdown has to do no harm.
    void TearDown() override {
        MUSIC_Shutdown();
        FX_Shutdown();
        SNX_MessageOutputString = _SNX_MessageOutputString;
    }

    static void start_effects(PcmFormat format) {
        ASSERT_EQ(FX_Init(kCoreAudioDriver, 16, format), kSoundOk) << messages;
        FX_SetCallBack([](fxcallbackval) { ++callbacks; });
    }

    template <class Condition>
    static void wait_until(Condition done) {
        for (int waited = 0; !done(); ++waited) {
            // The limit is at least a minute of waiting. A failed ASSERT leaves only this
            // function; the test that called it goes on.
            ASSERT_LT(waited, 60000);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Lets what is on its way reach the file, closes the output, and returns the left channel from its first sound on.
    static Samples finish() {
        const auto written = [] { return std::filesystem::file_size("played.raw"); };
        // Measured in bytes: 44100 of them are 11025 stereo frames of 16 bits, a quarter of a
        // second of output beyond what is there now.
        const auto enough = written() + kRate;
        wait_until([&] { return written() > enough; });
        // Both users of the device are closed before the file is read, so that nothing is still
        // writing to it.
        MUSIC_Shutdown();
        FX_Shutdown();

        const Samples stereo = decode_pcm(file_bytes("played.raw"), 16);
        Samples left;
        // Samples alternate left and right, hence the step of two. Only the silence before the
        // first sound is dropped; zeros inside or after it stay, which keeps frame distances true.
        for (size_t i = 0; i < stereo.size(); i += 2)
            if (stereo[i] != 0 || !left.empty()) left.push_back(stereo[i]);
        return left;
    }

    // As a member it is made before SetUp and destroyed after TearDown, so it outlives the output.
    ScratchFolder folder;
};

// The share of the samples' power that lies at one frequency.
double purity(std::span<const int> samples, double hertz) {
    // Sums the samples against a rotating unit vector, which is one bin of a Fourier transform. A
    // pure sine of amplitude A over n samples gives a squared sum of (A * n / 2)² and a power of n
    // * A² / 2, so the result is 1; other frequencies bring it towards 0. At least one sample must
    // be nonzero, since the power is a divisor.
    std::complex<double> component;
    double power = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        component += 1.0 * samples[i] * std::polar(1.0, 2 * std::numbers::pi * hertz * i / kRate);
        power += 1.0 * samples[i] * samples[i];
    }
    return 2 * std::norm(component) / samples.size() / power;
}

TEST_F(OutputThreads, ASoundReachesTheDeviceUnchanged) {
    start_effects({kRate, 2, 16});
    const Bytes sound(11025, 192);
    FX_PlayRaw3D(sound, 11025, {}, {});
    wait_until([] { return callbacks > 0; });
    const Samples played = finish();

    // One second at 11025 Hz becomes kRate frames at the output rate; there must be more than that
    // for the silence after it to be checked too.
    ASSERT_GT(std::ssize(played), kRate);
    EXPECT_THAT(std::span(played).first(kRate), Each(16384));
    EXPECT_THAT(std::span(played).subspan(kRate), Each(0));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(OutputThreads, OtherMixFormatsAreConvertedCleanly) {
    for (const PcmFormat format : {PcmFormat{6000, 1, 8}, {11025, 2, 8}, {32000, 1, 16}, {48000, 2, 16}}) {
        // Half a second of tone at whatever rate the mixer runs, which should fill about 22050
        // frames of the file.
        Samples tone(format.rate / 2);
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] = std::lrint(20000 * std::sin(2 * std::numbers::pi * 500 * i / format.rate));
        const Bytes image = wav_image(format.rate, 1, 16, encode_pcm(tone, 16));

        start_effects(format);
        FX_PlayWAV(image, {}, {});
        wait_until([] { return FX_SoundsPlaying() == 0; });
        const Samples played = finish();
        ASSERT_GT(std::ssize(played), kRate / 2);
        // Skips the start and the end of the tone. 17640 frames are exactly 200 periods of 500 Hz
        // at 44100, so the measure is not blurred by a partial period.
        EXPECT_GT(purity(std::span(played).subspan(2000, 17640), 500), 0.999) << format.rate;
    }
}

TEST_F(OutputThreads, NotesSoundAtTheirPitchAndTick) {
    // An organ plays an A, cut off at once, every 1656 ticks: twice at the default tempo, then twice at half of it.
    const Bytes voice = {0, 0xC0, 20, 0, 0xB0, 91, 0};
    // The sound is cut 120 ticks after the note starts. With the rest of 1536 ticks that makes the
    // period of 1656.
    const Bytes note = {0, 0x90, 69, 127, 120, 0xB0, 120, 0};
    const Bytes tempo_60 = {0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40};
    const Bytes rest = {0x8C, 0x00};  // 1536 ticks, in which the reverberation dies away entirely
    // Controller 116 with a count of 1 repeats the part once, so it is heard twice. The rest is
    // only a delta time and needs the loop's end event after it.
    const Bytes twice = joined({{0, 0xB0, 116, 1}, note, rest, {0xB0, 117, 127}});
    const Bytes song = midi_image(480, {joined({voice, twice, tempo_60, twice})});
    // The default of 120 beats a minute with 480 ticks each is 960 ticks a second, and 44100 / 960
    // = 45.9 frames; at half the tempo it is 91.9.
    constexpr int kFastTick = 45;  // frames, truncated
    constexpr int kSlowTick = 91;

    ASSERT_EQ(MUSIC_Init(kCoreAudioDriver), kSoundOk) << messages;
    ASSERT_EQ(MUSIC_PlaySong(song.data(), song.size(), false), kSoundOk);
    wait_until([] { return !MUSIC_SongPlaying(); });
    const Samples played = finish();

    std::vector<int> starts;
    // A note starts where sound follows more than 5000 frames without any, so zero crossings
    // inside a note do not count. last_heard begins far enough back for frame 0 to qualify.
    for (int frame = 0, last_heard = -kRate; frame < std::ssize(played); ++frame) {
        if (played[frame] == 0) continue;
        if (frame - last_heard > 5000) starts.push_back(frame);
        last_heard = frame;
    }
    const int expected[] = {0, 1656 * kFastTick, 3312 * kFastTick, 3312 * kFastTick + 1656 * kSlowTick};
    ASSERT_EQ(starts.size(), std::size(expected));
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], expected[i], kSynthesiserBlock);

    // The third note lasts 120 * 91 = 10920 frames, so this stretch lies well inside it. The two
    // other frequencies are the semitones on either side of 440 Hz.
    const auto held = std::span(played).subspan(starts[2] + 4000, 4000);
    EXPECT_GT(purity(held, 440), 10 * std::max(purity(held, 415.3), purity(held, 466.2)));
}

TEST_F(OutputThreads, ExtremeTemposNeitherStopNorHoldTheClock) {
    midi_outfuncs table;
    ASSERT_EQ(CoreAudioDrv_MIDI_Init(table, nullptr), kSoundOk);
    // The first tempo asks for 80 million ticks a second, far more than there are frames; a tempo
    // of 0 gives a tick no finite length.
    for (const int tempo : {60'000'000, 1, 0}) {
        CoreAudioDrv_MIDI_SetTempo(tempo, 80);
        CoreAudioDrv_MIDI_StartPlayback([] {});
        wait_until([] { return CoreAudioDrv_MIDI_GetTick() > 0; });
    }
    CoreAudioDrv_MIDI_Shutdown();
}

TEST_F(OutputThreads, VoicesAndSongsChangeWhileTheyPlay) {
    start_effects({22050, 2, 16});
    ASSERT_EQ(MUSIC_Init(kAutodetectDriver), kSoundOk);
    const Bytes sound(300, 160);
    const Bytes song = midi_image(96, {{0, 0x90, 60, 90, 0, 0xB0, 7, 90, 9, 0x80, 60, 0}});

    constexpr int kSounds = 600;
    for (int i = 0; i < kSounds; ++i) {
        const int handle = FX_PlayRaw3D(sound, 11025, {i, i % 200}, {});
        // The handles counted back from the newest may belong to sounds that are already over, so
        // the results of these calls are not checked.
        FX_Pan3D(handle - 1, {-i, 9});
        FX_SetPitch(handle - 2, i);
        if (i % 3 == 0) FX_StopSound(handle - 3);
        FX_SetVolume(i % 256);
        FX_SetReverb(i % 99);
        MUSIC_SetVolume(i % 256);
        MUSIC_GetSongPosition();
        if (i % 300 == 0) MUSIC_PlaySong(song.data(), song.size(), true);
        if (i % 300 == 150) MUSIC_SetSongTick(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    FX_Shutdown();
    // Each sound reports its end exactly once, whether it played out, was stopped, lost its voice
    // or was cut off by the shutdown.
    EXPECT_EQ(callbacks, kSounds);
    const uint32_t ticks = CoreAudioDrv_MIDI_GetTick();
    wait_until([&] { return CoreAudioDrv_MIDI_GetTick() > ticks; });  // the music keeps the device open
    MUSIC_Shutdown();
}

TEST_F(OutputThreads, WithoutADeviceTheSilentDriverTakesOver) {
    // Replaces the disk driver chosen in SetUp with a name that SDL does not know. Asking for the
    // driver by number then fails, while autodetection moves on to the silent one.
    setenv("SDL_AUDIODRIVER", "none such", 1);
    PcmFormat format = {kRate, 2, 16};
    EXPECT_EQ(FX_Init(kCoreAudioDriver, 16, format), kSoundError);
    EXPECT_STREQ(FX_ErrorString(kSoundError), "CoreAudio error: could not initialise Audio Unit graph.");

    EXPECT_EQ(FX_Init(kAutodetectDriver, 16, format), kSoundOk);
    EXPECT_EQ(MUSIC_Init(kAutodetectDriver), kSoundOk);
    EXPECT_THAT(messages, HasSubstr("FX_Init: trying Core Audio\nCoreAudioDrv: error -1 at line "));
    EXPECT_STREQ(FX_GetCurrentDriverName(), "No Sound");
    EXPECT_STREQ(MUSIC_GetCurrentDriverName(), "No Sound");
}

TEST_F(OutputThreads, AMissingBankCostsOnlyTheMusic) {
    EXPECT_EQ(MUSIC_Init(kCoreAudioDriver, "voices=9 soundfont=absent.sf2"), kSoundError);
    EXPECT_THAT(messages, HasSubstr("CoreAudioDrv: using sound bank absent.sf2\n"));
    // The failed start of the music must leave the driver usable: effects open on it next, and
    // then a second attempt at music succeeds.
    start_effects({kRate, 2, 16});
    EXPECT_EQ(MUSIC_Init(kCoreAudioDriver, "soundbank="), kSoundOk);
}

}  // namespace

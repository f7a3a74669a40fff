// How much of real time the mixer needs for a full set of voices.

#include "sound/mixer/mixer.h"

#include <benchmark/benchmark.h>

#include "bench/support/ratio.h"
#include "engine/base/bytes.h"
#include "sound/drivers/drivers.h"
#include "sound/effects.h"

namespace {

constexpr int kVoices = 16;
constexpr int kMixRate = 44100;

// One iteration is one buffer of 16 voices, each resampled and heard on both sides.
void mix_sixteen_voices(benchmark::State& state) {
    Bytes sound(11025);
    for (size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<uint8_t>(i * i / 7);

    PcmFormat format = {.rate = kMixRate, .channels = 2, .bits = 16};
    FX_Init(kSilentDriver, kVoices, format);
    for (int voice = 0; voice < kVoices; ++voice) {
        const VoiceLevels levels = {.left = 20 + 8 * voice, .right = 140 - 8 * voice};
        FX_PlayLoopedRaw(sound, &sound.front(), &sound.back(), 11025, levels, {.pitchoffset = 50 * voice});
    }
    for ([[maybe_unused]] auto iteration : state) MV_ServiceVoc();
    FX_Shutdown();
}
BENCHMARK(mix_sixteen_voices);

const Ratio kMixer{"mixer", "mix_sixteen_voices", nullptr, 0.005, 1.0 * kMixRate / kBufferFrames};

}  // namespace

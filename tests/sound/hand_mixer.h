// The mixer on the silent driver, with the test in the place of the audio thread.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "engine/base/bytes.h"
#include "sound/drivers/drivers.h"
#include "sound/effects.h"
#include "sound/mixer/mixer.h"

using Samples = std::vector<int>;

inline constexpr int kRate = 44100;

// Signed values of 8-bit or 16-bit PCM.
inline Samples decode_pcm(ByteSpan bytes, int bits) {
    // 8-bit samples are unsigned with silence at 128, so a byte of 192 becomes 64; 16-bit ones are
    // signed already.
    Samples samples;
    for (size_t i = 0; i < bytes.size(); i += bits / 8)
        samples.push_back(bits == 16 ? load_unaligned<int16_t>(&bytes[i]) : bytes[i] - 128);
    return samples;
}

inline Bytes encode_pcm(const Samples& samples, int bits) {
    ByteWriter writer;
    for (const int sample : samples) bits == 16 ? writer.write<int16_t>(sample) : writer.write<uint8_t>(sample + 128);
    return writer.release();
}

class HandMixer : public testing::Test {
protected:
    // Static because the callback set in start captures nothing and could not reach a member of
    // the fixture object.
    static inline std::vector<fxcallbackval> ended;

    static void start(PcmFormat format, int voices = 16) {
        ASSERT_EQ(FX_Init(kSilentDriver, voices, format), kSoundOk);
        FX_SetCallBack([](fxcallbackval value) { ended.push_back(value); });
        // Cleared after FX_Init, so that a test which starts the mixer again sees only what ends
        // from then on.
        ended.clear();
    }

    void TearDown() override { FX_Shutdown(); }

    static Samples mix(int buffers) {
        Samples all;
        for (int i = 0; i < buffers; ++i) {
            MV_ServiceVoc();
            for (const int sample : decode_pcm(current_mix_page(), MV_Output.bits)) all.push_back(sample);
        }
        return all;
    }

    static Samples first(size_t count) {
        // count is in samples, not frames. The extra buffer covers the remainder, and samples
        // beyond count are lost: a later call goes on at a new buffer.
        Samples samples = mix(static_cast<int>(count) / kBufferFrames + 1);
        samples.resize(count);
        return samples;
    }

    // Everything that is still to be played, without the silence after it.
    static Samples mix_to_end() {
        Samples all;
        // The limit of 2000 buffers turns a sound that never ends into a failure instead of a
        // hang.
        for (int buffers = 0; FX_SoundsPlaying() > 0 && buffers < 2000; ++buffers)
            for (const int sample : mix(1)) all.push_back(sample);
        EXPECT_EQ(FX_SoundsPlaying(), 0) << "a sound does not end";
        while (!all.empty() && all.back() == 0) all.pop_back();
        // Zeros at the end of the sound itself are gone too, so an expected list must not end in
        // zero.
        return all;
    }
};

/*
 * Builds small sounds in memory, or has sox make recordings, plays them through the FX_ calls and
 * compares the mixed output with the samples expected. The helpers at the top make PCM and VOC
 * blocks, which the tests join into images, while `record` pairs a file with sox's decoding of it.
 * The fixture starts the mixer at the plain rate, and a test that needs another output format
 * calls `start` again before it plays. Tests draw the output with `first`, `mix` or `mix_to_end`,
 * and the order of those calls and the FX_ calls matters.
 */
#include <numeric>

#include "tests/sound/hand_mixer.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"
#include "tests/support/sound_images.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// At this rate, in 8-bit mono, the output is the source sample for sample. It is exact in a VOC header too.
constexpr int kPlainRate = 10000;

class Sources : public HandMixer {
    void SetUp() override { start({kPlainRate, 1, 8}); }
};

// Eight-bit PCM is unsigned around 128, so a sample of 1 is stored as 129.
Bytes pcm(const Samples& samples) {
    return encode_pcm(samples, 8);
}

// The header holds the rate as 256 - 1000000 / rate: 10000 gives 156. A nonzero `pack` marks the
// samples as compressed.
Bytes voc_sound(const Samples& samples, uint8_t pack = 0) {
    return voc_block(1, joined({{256 - 1000000 / kPlainRate, pack}, pcm(samples)}));
}

// The rate is stored whole, low byte first: 10000 is 0x2710, so 0x10, 0x27, 0, 0. The 1 after
// `bits` is the channel count.
Bytes voc_new_sound(uint8_t bits, uint8_t codec, const Bytes& samples) {
    return voc_block(9, joined({{kPlainRate & 0xFF, kPlainRate >> 8, 0, 0, bits, 1, codec, 0, 0, 0, 0, 0}, samples}));
}

// The count is of the passes after the first, so 2 plays a sound three times; 0xFFFF repeats
// without end.
Bytes voc_repeat(uint16_t count) {
    return voc_block(6, {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8)});
}

const Bytes kVocRepeatEnd = voc_block(7, {});
const Bytes kVocMarker = voc_block(4, {0, 0});

// A sound that sox makes, as an image and as sox decodes it again.
struct Recording {
    Bytes image;
    // Stereo samples are interleaved, left before right, and zeros at the end are dropped.
    Samples decoded;
};

// The synth must give at least one sample that is not zero, or the loop that trims the end would
// run past the start.
Recording record(const std::string& file, const std::string& format, const std::string& synth) {
    const ScratchFolder folder;
    output_of("sox -n " + format + " " + file + " synth " + synth + " vol 0.7");
    // -D turns off sox's dither, which would add noise and spoil an exact comparison.
    Samples decoded = decode_pcm(output_of("sox -D " + file + " -t s16 -"), 16);
    while (decoded.back() == 0) decoded.pop_back();
    // The file is read before `folder` is destroyed, since the returned value is built first.
    return {file_bytes(file), decoded};
}

TEST_F(Sources, WavVocAndOggEqualAnotherDecoder) {
    for (const char* file : {"sound.wav", "sound.ogg"}) {
        const Recording sound = record(file, "-r 44100 -c 2 -b 16", "1 sine 440 pinknoise");
        start({kRate, 2, 16});
        FX_PlayAuto(sound.image, {}, {});
        // Comparing inside EXPECT_TRUE keeps a failure from printing tens of thousands of samples.
        EXPECT_TRUE(mix_to_end() == sound.decoded) << file;
    }
    const Recording sound = record("sound.voc", "-r 10000 -c 2 -b 8", "4 sine 440 pinknoise");
    start({kPlainRate, 2, 16});
    FX_PlayAuto(sound.image, {}, {});
    EXPECT_TRUE(mix_to_end() == sound.decoded);
}

TEST_F(Sources, ALoopRepeatsUntilItIsEndedAndThenFinishesItsPass) {
    const Bytes raw = pcm({1, 2, 3, 4, 5});
    // Both loop pointers are inclusive, and the first pass plays the whole sound: 1 to 5, then 2,
    // 3, 4 over and over.
    const int handle = FX_PlayLoopedRaw(raw, &raw[1], &raw[3], kPlainRate, {}, {});
    EXPECT_THAT(first(11), ElementsAre(1, 2, 3, 4, 5, 2, 3, 4, 2, 3, 4));
    FX_EndLooping(handle);
    // The mixer has already run beyond the 11 samples returned, and stopped after a 3, so only the
    // 4 is left of its pass.
    EXPECT_THAT(mix_to_end(), ElementsAre(4));
}

// Here the end is exclusive, unlike a raw loop's: {1, 3} repeats 2, 3 and never reaches 4. An end
// of -1 or past the last sample means the end of the sound. An empty or reversed loop, or a start
// that is negative or past the last sample, plays the sound once.
TEST_F(Sources, ImageLoopsStopShortOfTheirEnd) {
    const struct {
        LoopBounds loop;
        Samples heard;
    } cases[] = {
        {{1, 3}, {1, 2, 3, 2, 3, 2, 3}},  {{2, -1}, {1, 2, 3, 4, 3, 4, 3}}, {{2, 99}, {1, 2, 3, 4, 3, 4, 3}},
        {{2, 2}, {1, 2, 3, 4, 0, 0, 0}},  {{3, 1}, {1, 2, 3, 4, 0, 0, 0}},  {{4, 9}, {1, 2, 3, 4, 0, 0, 0}},
        {{-1, 2}, {1, 2, 3, 4, 0, 0, 0}},
    };
    // Sixteen-bit multiples of 256 come out as 1 to 4 in the 8-bit output, so both images share
    // the expected lists.
    const Bytes wav = wav_image(kPlainRate, 1, 16, encode_pcm({256, 512, 768, 1024}, 16));
    for (const Bytes& image : {wav, voc_image({voc_sound({1, 2, 3, 4})})}) {
        for (const auto& [loop, heard] : cases) {
            FX_PlayLoopedAuto(image, loop, {}, {});
            EXPECT_EQ(first(7), heard) << image[0] << " from " << loop.start << " to " << loop.end;
            // A valid loop would go on sounding into the next case.
            FX_StopAllSounds();
        }
    }
}

TEST_F(Sources, AnEmptyOrReversedRawLoopEnds) {
    const Bytes raw = pcm({1, 2, 3});
    FX_PlayLoopedRaw(raw, &raw[2], &raw[0], kPlainRate, {}, {});
    // The empty sound starts beside the other one, so anything it contributed would change the 1,
    // 2, 3.
    FX_PlayLoopedRaw({}, raw.data(), raw.data(), kPlainRate, {}, {});
    EXPECT_THAT(mix_to_end(), ElementsAre(1, 2, 3));
}

// Extended stereo: 0xCE00 is 52736, and 256000000 / (65536 - 52736) is 20000, or 10000 for each of
// two channels. The pairs 2, 4 and 6, 8 are averaged to 3 and 7; the 9 is mono again, as the block
// governs only the next sound. Compressed blocks and 16-bit ones with codec 1 are skipped, while
// an unknown block ends the sound.
TEST_F(Sources, VocBlocksAreFollowed) {
    const struct {
        const char* what;
        std::vector<Bytes> blocks;
        Samples heard;
    } cases[] = {
        {"repeat", {voc_repeat(2), voc_sound({1, 2}), kVocRepeatEnd, voc_sound({3})}, {1, 2, 1, 2, 1, 2, 3}},
        {"void repeat", {voc_repeat(0xFFFF), kVocRepeatEnd, voc_sound({3})}, {3}},
        {"counted repeat of nothing", {voc_repeat(9), kVocMarker, kVocRepeatEnd, voc_sound({3})}, {3}},
        {"endless repeat of nothing", {voc_sound({1}), voc_repeat(0xFFFF), voc_sound({}), kVocRepeatEnd}, {1}},
        {"continuation", {voc_sound({1}), kVocMarker, voc_block(2, pcm({2}))}, {1, 2}},
        {"continuation of nothing", {voc_block(2, pcm({2}))}, {}},
        {"compressed", {voc_sound({1}, 1), voc_sound({2})}, {2}},
        {"extended stereo", {voc_block(8, {0x00, 0xCE, 0, 1}), voc_sound({2, 4, 6, 8}), voc_sound({9})}, {3, 7, 9}},
        {"16 bits",
         {voc_new_sound(16, 4, {0, 5}), voc_new_sound(16, 1, {0, 6}), voc_new_sound(8, 0, pcm({7}))},
         {5, 7}},
        {"unknown block", {voc_sound({1}), voc_block(10, {}), voc_sound({2})}, {1}},
    };
    for (const auto& [what, blocks, heard] : cases) {
        const Bytes image = voc_image(blocks);
        ASSERT_GT(FX_PlayVOC(image, {}, {}), 0) << what;
        EXPECT_EQ(mix_to_end(), heard) << what;
    }

    const Bytes endless = voc_image({voc_repeat(0xFFFF), voc_sound({1}), kVocRepeatEnd});
    uint32_t rate = 0;
    // The rate is known before anything has been mixed.
    FX_GetFrequency(FX_PlayVOC(endless, {}, {}), rate);
    EXPECT_EQ(rate, kPlainRate);
    EXPECT_THAT(mix(300), Each(1));
}

TEST_F(Sources, AnImageThatIsCutShortEndsThere) {
    const Bytes wav = wav_image(kPlainRate, 1, 16, encode_pcm({256, 512, 768}, 16));
    // Half of the last 16-bit sample is gone, so that sample is not played at all.
    FX_PlayWAV(ByteSpan(wav).first(wav.size() - 1), {}, {});
    EXPECT_THAT(mix_to_end(), ElementsAre(1, 2));

    const Bytes voc = voc_image({voc_sound({1, 2, 3})});
    // The two bytes removed are the last sample and the one byte that follows the sound block.
    FX_PlayVOC(ByteSpan(voc).first(voc.size() - 2), {}, {});
    EXPECT_THAT(mix_to_end(), ElementsAre(1, 2));
}

TEST_F(Sources, ADamagedHeaderGivesItsFormatsError) {
    const Bytes wav = wav_image(kPlainRate, 1, 8, pcm({1}));
    const auto patched = [&](size_t offset, uint8_t value) {
        Bytes image = wav;
        image[offset] = value;
        return image;
    };
    const Bytes voc = voc_image({});
    // Offset 19 is the top byte of the format chunk's size, 20 the encoding, 22 the channels, 34
    // the bits and 36 the first letter of "data". A bare "RIFF" is not recognised as any format,
    // so the call fails without setting an error code.
    const struct {
        const char* what;
        Bytes image;
        int code;
    } cases[] = {
        {"format chunk beyond the end", patched(19, 0xFF), kMixerInvalidWav},
        {"not PCM", patched(20, 3), kMixerInvalidWav},
        {"three channels", patched(22, 3), kMixerInvalidWav},
        {"24 bits", patched(34, 24), kMixerInvalidWav},
        {"another chunk before the data", patched(36, 'L'), kMixerInvalidWav},
        {"no rate", wav_image(0, 1, 8, pcm({1})), kMixerInvalidWav},
        {"short WAV", Bytes(wav.begin(), wav.begin() + 42), kMixerInvalidWav},
        {"short VOC", Bytes(voc.begin(), voc.begin() + 21), kMixerInvalidVoc},
        {"short Ogg", {'O', 'g', 'g', 'S'}, kMixerInvalidVorbis},
        {"no format", {'R', 'I', 'F', 'F'}, kMixerOk},
    };
    for (const auto& [what, image, code] : cases) {
        // Cleared each time, or the code of the case before could pass for this one's.
        MV_ErrorCode = kMixerOk;
        EXPECT_EQ(FX_PlayAuto(image, {}, {}), kSoundWarning) << what;
        EXPECT_EQ(MV_ErrorCode, code) << what;
    }
    EXPECT_EQ(FX_SoundsPlaying(), 0);
    EXPECT_THAT(ended, IsEmpty());
}

TEST_F(Sources, AFeedWithNothingToGiveIsAskedAgain) {
    static const Bytes block(40000, 129);  // more than one chunk
    // The feed is a plain function pointer and cannot capture, so its state is static and is reset
    // for each run of the test.
    static int calls;
    calls = 0;
    const demandfeedfunc feed = [](const uint8_t** samples, uint32_t* length) {
        // The first call gives a length without samples, the second samples without a length, the
        // third the whole block, and later ones nothing.
        ++calls;
        *samples = calls == 1 ? nullptr : block.data();
        *length = calls == 1 || calls == 3 ? block.size() : 0;
    };
    FX_StartDemandFeedPlayback(feed, kPlainRate, {}, {});
    EXPECT_THAT(mix(2), Each(0));
    const Samples heard = mix(200);
    // Each byte of 129 is heard as 1, so the sum counts the samples: all 40000, once each.
    EXPECT_EQ(std::accumulate(heard.begin(), heard.end(), 0), 40000);
    EXPECT_EQ(FX_SoundsPlaying(), 1);
}

TEST_F(Sources, ALoopedOggRepeatsWithoutAGap) {
    // Thirty whole cycles, begun a quarter of the way in, start and end near the peak, so the
    // joins are loud and no zeros are trimmed.
    const Recording sound = record("sound.ogg", "-r 44100 -c 1", "0.1 sine 300 0 25");
    start({kRate, 1, 16});
    const int handle = FX_PlayLoopedAuto(sound.image, {0, -1}, {}, {});
    const Samples heard = first(5 * sound.decoded.size());
    // Compared from the back, this is the fifth pass; a gap at any of the four joins would shift
    // it.
    EXPECT_TRUE(std::equal(sound.decoded.rbegin(), sound.decoded.rend(), heard.rbegin()));
    FX_EndLooping(handle);
    mix_to_end();
}

TEST_F(Sources, ALoopedOggWithoutSamplesEnds) {
    const ScratchFolder folder;
    output_of("sox -n -r 8000 -c 1 empty.ogg trim 0 0");
    const Bytes image = file_bytes("empty.ogg");
    // The sound is accepted, yet its endless loop must finish rather than search for samples
    // forever.
    ASSERT_GT(FX_PlayLoopedAuto(image, {0, -1}, {}, {}), 0);
    EXPECT_THAT(mix_to_end(), IsEmpty());
}

TEST_F(Sources, AChainedOggPlaysItsFirstLinkHoweverShort) {
    const Recording opening = record("a.ogg", "-r 44100 -c 1", "0.1 sine 300");
    const Bytes chain = joined({opening.image, record("b.ogg", "-r 44100 -c 1", "0.5 pinknoise").image});
    start({kRate, 1, 16});
    FX_PlayAuto(chain, {}, {});
    EXPECT_EQ(first(opening.decoded.size()), opening.decoded);
}

TEST_F(Sources, AChainedOggGoesOnInStereoAfterAnOddNumberOfMonoSamples) {
    const Recording opening = record("a.ogg", "-r 44100 -c 1", "0.5002 sine 300");
    // Half a second and a little more gives an odd count; the test means nothing if this does not
    // hold.
    ASSERT_EQ(opening.decoded.size() % 2, 1U);
    const Bytes chain = joined({opening.image, record("b.ogg", "-r 44100 -c 2", "1 pinknoise").image});
    start({kRate, 1, 16});
    FX_PlayAuto(chain, {}, {});
    // The opening lasts about half a second, so more than a second of output shows that the stereo
    // link was played too.
    EXPECT_GT(mix_to_end().size(), size_t{kRate});
}

TEST_F(Sources, AChainedOggChangesFormat) {
    const Bytes chain = joined(
        {record("a.ogg", "-r 8000 -c 1", "3 pinknoise").image, record("b.ogg", "-r 22050 -c 2", "2 pinknoise").image});
    const int handle = FX_PlayAuto(chain, {}, {});
    uint32_t early = 0;
    uint32_t late = 0;
    mix(1);
    FX_GetFrequency(handle, early);
    // Three seconds of output, rounded down to whole buffers; with the one mixed before, it passes
    // the end of the 8000 Hz link.
    mix(3 * kPlainRate / kBufferFrames);
    FX_GetFrequency(handle, late);
    EXPECT_EQ(early, 8000U);
    EXPECT_EQ(late, 22050U);
}

}  // namespace

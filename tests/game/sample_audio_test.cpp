/*
 * Checks that the made-up sounds and songs suit the game that is to play them. Items are cut out
 * of a bank through its directory; sounds are measured as raw bytes, while songs go through the
 * game's own converter and then the real sequencer. The sequencer's output is sent to functions
 * that count notes, and the test drives its ticks by hand, so no device or clock is involved.
 */
#include <gtest/gtest.h>

#include "game/level/sounds.h"
#include "game/media/korbank.h"
#include "game/media/korhmi.h"
#include "sound/midi/channels.h"
#include "sound/midi/sequencer.h"
#include "sound/music.h"
#include "tools/sampledata/audio/banks.h"

namespace {

// The directory fills the last block of the bank. An entry starts with the item's first block and
// its length in bytes, so the start has to be multiplied by the block size, while the length is
// used as it is.
ByteSpan bank_item(ByteSpan bank, int number) {
    ByteReader directory(bank.last(kBankBlockSize));
    directory.seek(number * kBankEntrySize);
    ByteReader contents(bank);
    contents.seek(directory.read<uint32_t>() * kBankBlockSize);
    return contents.take(directory.read<uint32_t>());
}

TEST(SampleAudio, EverySoundIsAudible) {
    const Bytes bank = sampledata::sound_bank();
    for (int number = 0; number < Sound::Count; ++number) {
        const ByteSpan sound = bank_item(bank, number);
        ASSERT_GT(sound.size(), 500U) << number;
        // minmax needs at least one byte, which the size check above ensures. Silence would show
        // as a spread near zero.
        const auto [lowest, highest] = std::ranges::minmax(sound);
        EXPECT_GT(highest - lowest, 24) << number;
    }
}

TEST(SampleAudio, EverySongFitsTheGameAndRepeatsWithNoNoteLeftHanging) {
    // Static, because the callbacks are plain function pointers and so their lambdas can capture
    // nothing.
    static int notes_begun;
    static int notes_held;
    static constexpr midi_outfuncs kCounter = {.note_off = [](int, int, int) { --notes_held; },
                                               .note_on = [](int, int, int) { ++notes_begun, ++notes_held; }};
    MUSIC_Init(kSilentDriver);
    MIDI_SetMidiFuncs(&kCounter);

    const Bytes bank = sampledata::song_bank();
    for (const int number : {6, 15, 24, 33, 42, 51, 60, 65, 68}) {
        EXPECT_LT(bank_item(bank, number).size(), 44136U);
        const std::optional<Bytes> song = convert_hmi_song(bank_item(bank, number));
        ASSERT_TRUE(song) << number;
        ASSERT_EQ(MUSIC_PlaySong(song->data(), song->size(), false), kSoundOk);

        const auto play_once_through = [] {
            notes_begun = 0;
            for (int tick = 0; tick < 24 * 4 * 120; ++tick) _MIDI_ServiceRoutine();  // 24 bars
            return notes_begun;
        };
        const int first_pass = play_once_through();
        EXPECT_GT(first_pass, 400) << number;
        // An equal count in the second pass shows that the song starts again after its 24 bars. A
        // note left on at the seam would keep notes_held above zero.
        EXPECT_EQ(play_once_through(), first_pass) << number;
        EXPECT_EQ(notes_held, 0) << number;
        // The song must stop before its bytes go out of scope at the end of this round.
        MUSIC_StopSong();
    }
}

}  // namespace

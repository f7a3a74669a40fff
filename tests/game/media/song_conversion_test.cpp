// Converting the bank's songs to standard MIDI files.
#include <gtest/gtest.h>

#include "game/media/korhmi.h"
#include "tools/sampledata/audio/song_writer.h"

using sampledata::hmi_song;

namespace {

// The song's deltas mark their last byte with the high bit, so 0x80 is a delta of 0.
const Bytes kEndOfTrack = {0x80, 0xFF, 0x2F, 0};

TEST(SongConversion, WritesTheHeadersTheTempoAndMidiDeltas) {
    // The first track gains a tempo of 0x0F4240, a million microseconds a quarter note; with 120
    // ticks to the quarter that is 120 ticks a second. The delta 0x05 0x81 has its low seven bits
    // first, 5 + 1 * 128 = 133, and MIDI writes 133 as 0x81 0x05.
    const Bytes midi = {'M', 'T', 'h', 'd', 0, 0, 0, 6,  0,    1,    0,    2,  0,    120,                           //
                        'M', 'T', 'r', 'k', 0, 0, 0, 11, 0,    0xFF, 0x51, 3,  0x0F, 0x42, 0x40, 0, 0xFF, 0x2F, 0,  //
                        'M', 'T', 'r', 'k', 0, 0, 0, 5,  0x81, 0x05, 0x90, 60, 100};
    EXPECT_EQ(convert_hmi_song(hmi_song({kEndOfTrack, {0x05, 0x81, 0x90, 60, 100}})), midi);
}

// Controllers 110 and 111 become others, and 110's replacement depends on the track's index. The
// same numbers stay when they come under running status or inside a meta event's data.
TEST(SongConversion, RewritesOnlyPrivateControllersWithAStatusByte) {
    const struct {
        int track;
        Bytes events, converted;
    } cases[] = {
        {1, {0x80, 0xB2, 110, 0x85, 0x80, 0xB2, 111, 0}, {0, 0xB2, 118, 5, 0, 0xB2, 119, 127}},
        {2, {0x80, 0xB2, 110, 0x85}, {0, 0xB2, 102, 0}},
        {1, {0x80, 0xB0, 7, 90, 0x81, 110, 3}, {0, 0xB0, 7, 90, 1, 110, 3}},
        {1, {0x80, 0xC0, 5, 0x82, 6, 0x80, 0xE0, 1, 2}, {0, 0xC0, 5, 2, 6, 0, 0xE0, 1, 2}},
        {1, {0x80, 0xF0, 1, 2, 0xF7, 0x80, 0xFF, 1, 2, 0xB0, 110}, {0, 0xF0, 1, 2, 0xF7, 0, 0xFF, 1, 2, 0xB0, 110}},
        {1, {0x80, 0xF2, 1, 2, 0x80, 0xF3, 1, 0x80, 0xF8}, {0, 0xF2, 1, 2, 0, 0xF3, 1, 0, 0xF8}},
    };
    for (const auto& [track, events, converted] : cases) {
        // Fills the places before the track under test, so that it gets the index the case asks
        // for. Being last, its converted events are the tail of the file.
        std::vector<Bytes> tracks(track, kEndOfTrack);
        tracks.push_back(events);
        const Bytes midi = convert_hmi_song(hmi_song(tracks)).value();
        EXPECT_EQ(Bytes(midi.end() - converted.size(), midi.end()), converted);
    }
}

TEST(SongConversion, RefusesADamagedSong) {
    const auto patched = [](size_t offset, int32_t value) {
        Bytes song = hmi_song({kEndOfTrack});
        store_unaligned(&song[offset], value);
        return song;
    };
    // In the last two cases another track follows the damaged one, so there are bytes to read on
    // into: a check against the song's end alone would miss them. The lengths 11 and 17 lie just
    // outside what a track with four bytes of events can have.
    const std::pair<const char*, Bytes> cases[] = {
        {"signature not terminated", patched(14, '!')},
        {"more tracks than there are", patched(0x30, 2)},
        {"negative track count", patched(0x30, -1)},
        {"no tempo base", patched(0x38, 0)},
        {"track shorter than its header", patched(0x38C, 11)},
        {"track longer than the song", patched(0x38C, 17)},
        {"unfinished delta", hmi_song({{0x05}, kEndOfTrack})},
        {"event over the track's end", hmi_song({{0x80, 0xFF, 1, 9}, Bytes(20, 0x80)})},
    };
    for (const auto& [what, song] : cases) EXPECT_FALSE(convert_hmi_song(song)) << what;
}

}  // namespace

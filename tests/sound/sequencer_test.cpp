// The sequencer on the silent driver, with the test as its clock and as its synthesiser.

#include "sound/midi/sequencer.h"

#include <gmock/gmock.h>

#include "sound/midi/channels.h"
#include "sound/music.h"
#include "tests/support/sound_images.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;

using Log = std::vector<std::string>;

Log heard;
// The tick being serviced; note_on stamps it on each note it logs.
int now = 0;

// Joins a word and its numbers with spaces, so hear("bend", 1, 3, 4) logs "bend 1 3 4".
template <class... Values>
void hear(std::string what, Values... values) {
    ((what += " " + std::to_string(values)), ...);
    heard.push_back(what);
}

class Sequencer : public testing::Test {
protected:
    // The recording functions go in after MUSIC_Init so that they replace those of the silent
    // driver. The volumes are set back because a test may have changed them.
    void SetUp() override {
        MUSIC_Init(kSilentDriver);
        MIDI_SetMidiFuncs(&synthesiser);
        MUSIC_SetVolume(255);
        MUSIC_ResetMidiChannelVolumes();
    }

    void TearDown() override { MUSIC_Shutdown(); }

    void play(const std::vector<Bytes>& tracks, bool looping = false) {
        // The old song is stopped before image is replaced, so its bytes do not change under a
        // song that is playing. image is a member so that they stay in place for the new one.
        MUSIC_StopSong();
        image = midi_image(96, tracks);
        ASSERT_EQ(MUSIC_PlaySong(image.data(), image.size(), looping), kSoundOk);
        now = 0;
    }

    static Log run(int ticks) {
        heard.clear();
        // One call of the service routine is one tick. run(130) covers ticks 0 to 129, and an
        // event at tick 130 falls into the next run.
        for (const int end = now + ticks; now < end; ++now) _MIDI_ServiceRoutine();
        return heard;
    }

    Bytes image;
    // Functions not named here are null, so the sequencer must do without them unless a test fills
    // one in.
    midi_outfuncs synthesiser = {
        .note_on = [](int, int key, int) { heard.push_back(std::to_string(key) + "@" + std::to_string(now)); },
        .control_change = [](int channel, int number, int value) { hear("control", channel, number, value); },
        .program_change = [](int channel, int program) { hear("program", channel, program); },
        .pitch_bend = [](int channel, int lsb, int msb) { hear("bend", channel, lsb, msb); },
    };
};

Bytes note(uint8_t delta, uint8_t key) {
    return {delta, 0x90, key, 100};
}

Bytes control(uint8_t delta, uint8_t controller, uint8_t value) {
    return {delta, 0xB0, controller, value};
}

TEST_F(Sequencer, SendsEachEventAtItsTick) {
    synthesiser.sysex = [](SoundData message) { hear("sysex", message[0], message.size()); };
    // No status byte: the event takes over 0x90 from the note before it. 0x81 0x00 is a delta of
    // 128, so the note falls at 2 + 128 = 130.
    const Bytes running_status = {0x81, 0x00, 62, 100};  // 128 ticks later
    const Bytes text = {0, 0xFF, 1, 2, 'h', 'i'};
    const Bytes gs_reset = {0, 0xF0, 10, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
    play({joined({note(2, 60), text, running_status}),
          joined(
              {{0, 0xC3, 0x85}, {0, 0xB0, 126, 1, 0x55}, {0, 0xE1, 3, 4}, gs_reset, {0, 0xF7, 2, 1, 2}, note(5, 70)})});

    // The program byte 0x85 loses its top bit and becomes 5. Controller 126 is not passed on, and
    // its extra byte 0x55 is skipped, or the bend after it would be misread. The ten-byte
    // exclusive message is held back, while the 0xF7 event arrives with 0xF0 (240) put before its
    // two bytes.
    EXPECT_THAT(run(130), ElementsAre("program 3 5", "bend 1 3 4", "sysex 240 3", "60@2", "70@5"));
    EXPECT_TRUE(MUSIC_SongPlaying());
    EXPECT_THAT(run(500), ElementsAre("62@130"));
    EXPECT_FALSE(MUSIC_SongPlaying());
}

TEST_F(Sequencer, LoopsKeepTime) {
    // Looping must not add or lose a tick. In the counted loop, a count of 2 means three passes,
    // at ticks 1, 3 and 5, and the note after it comes at 7 + 1 = 8. The song loop runs from tick
    // 1 to tick 5 and takes all tracks back with it, so the notes at 2 and 3 return 4 ticks later.
    const struct {
        const char* what;
        std::vector<Bytes> tracks;
        bool looping;
        Log notes;
    } cases[] = {
        {"whole song", {joined({note(0, 1), note(4, 2)})}, true, {"1@0", "2@4", "1@4", "2@8", "1@8"}},
        {"counted track loop",
         {joined({control(1, 116, 2), note(0, 1), control(2, 117, 127), note(1, 2)}), note(4, 3)},
         false,
         {"1@1", "1@3", "3@4", "1@5", "2@8"}},
        {"endless song loop",
         {joined({note(2, 1), note(9, 9)}), joined({control(1, 118, 0), control(4, 119, 127)}), note(3, 2)},
         false,
         {"1@2", "2@3", "1@6", "2@7"}},
    };
    for (const auto& [what, tracks, looping, notes] : cases) {
        play(tracks, looping);
        EXPECT_EQ(run(10), notes) << what;
    }
}

TEST_F(Sequencer, ALoopThatTakesNoTimeEndsTheSong) {
    // None of these songs moves time forward before it would repeat. Going round for ever would
    // keep the service routine from returning, so the song ends within the first tick, even though
    // looping is asked for.
    const Bytes songs[] = {
        note(0, 1),
        joined({control(0, 111, 127), note(5, 1)}),
        joined({control(0, 116, 0), control(0, 117, 127), note(5, 1)}),
        joined({control(0, 118, 0), note(0, 1), control(0, 119, 127), note(5, 1)}),
    };
    for (const Bytes& track : songs) {
        play({track}, true);
        run(1);
        EXPECT_FALSE(MUSIC_SongPlaying());
    }
}

TEST_F(Sequencer, TracksAndOverridesFollowTheirControllers) {
    // Controller 110 with 5 alone silences the first track, while an additional 0 or 127 lets the
    // next two play. The fourth track stays silent because of its controller 111, although that
    // comes nine ticks after the note. In the last track the values of 112 and 113 replace the
    // song's own program and volume, even though those come first.
    play({joined({control(0, 110, 5), note(0, 1)}), joined({control(0, 110, 5), control(0, 110, 0), note(0, 2)}),
          joined({control(0, 110, 127), control(0, 110, 5), note(0, 3)}), joined({note(0, 4), control(9, 111, 0)}),
          joined({{0, 0xC0, 1}, control(0, 7, 11), control(0, 112, 2), control(0, 113, 22)})});
    EXPECT_THAT(run(1), ElementsAre("2@0", "3@0", "program 0 2", "control 0 7 22"));
}

TEST_F(Sequencer, ATrackMovesToTheSelectedContextAtItsSwitchPoint) {
    // The track circles through ticks 0 to 2 until a context is chosen. At tick 4 it meets
    // controller 115 and jumps to just behind controller 114 with value 3, at tick 52 of the
    // track, so note 2 follows one tick later, at 5.
    play({joined({control(0, 116, 0), note(0, 1), control(2, 115, 0), control(0, 117, 127), control(50, 114, 3),
                  note(1, 2), note(50, 3)})});
    EXPECT_THAT(run(3), ElementsAre("1@0", "1@2"));
    MUSIC_SetContext(3);
    EXPECT_THAT(run(5), ElementsAre("2@5"));
    // The position follows the place in the track, not the ticks played: eight have been serviced,
    // four of them since the jump, and 52 + 4 = 56.
    EXPECT_EQ(MUSIC_GetSongPosition().tick, 56U);
}

TEST_F(Sequencer, CountsTimeMeasuresAndBeats) {
    const Bytes tempo_60 = {0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40};
    const Bytes three_eighths = {100, 0xFF, 0x58, 4, 3, 3, 24, 8};
    // A tempo of zero, a measure of no beats and a beat of 1/2^99 cannot be used; the counts below
    // hold only if all three are ignored.
    const Bytes nonsense = joined({{0, 0xFF, 0x51, 3, 0, 0, 0}, {0, 0xFF, 0x58, 2, 0, 2}, {0, 0xFF, 0x58, 2, 4, 99}});
    play({joined({tempo_60, three_eighths, nonsense, {0x83, 0x00, 0x90, 1, 1}})});
    EXPECT_THAT(MUSIC_GetSongLength(), FieldsAre(0, testing::_, 4, 2, 48));

    run(100);
    // The time signature at tick 100 has not been reached yet, so a beat is still 96 ticks and 4
    // are left over.
    EXPECT_THAT(MUSIC_GetSongPosition(), FieldsAre(100, 1040, 1, 2, 4));
    run(150);
    // The change to 3/8 starts measure 2 at tick 100. Three beats of 48 ticks make 144, so measure
    // 3 starts at 244 and tick 250 is 6 into it.
    EXPECT_THAT(MUSIC_GetSongPosition(), FieldsAre(250, 2601, 3, 1, 6));

    MUSIC_Pause();
    run(10);
    MUSIC_Continue();
    run(1);
    // The ten calls made during the pause do not count: 250 + 1.
    EXPECT_EQ(MUSIC_GetSongPosition().tickposition, 251U);
}

TEST_F(Sequencer, ASeekAppliesEverythingButTheNotes) {
    play({joined({note(10, 1), {0, 0xC0, 7}, note(90, 2), note(100, 3)})});
    heard.clear();
    MUSIC_SetSongTick(100);
    // The program change on the way is sent at once, or the notes after the seek would have the
    // wrong instrument; the note passed over stays silent.
    EXPECT_THAT(heard, testing::AllOf(Contains("program 0 7"), Not(Contains("1@0"))));
    EXPECT_THAT(run(1), ElementsAre("2@0"));

    MUSIC_SetSongTime(50);  // backwards; a tick is 5.2 ms
    // 50 ms is 9.6 ticks, and the seek lands on tick 10, so that tick's events are played by the
    // next call, when now is 1.
    EXPECT_THAT(run(1), ElementsAre("1@1", "program 0 7"));
    // Measures and beats count from 1, so two beats of 96 ticks and 8 more make 200.
    MUSIC_SetSongPosition(1, 3, 8);
    EXPECT_EQ(MUSIC_GetSongPosition().tickposition, 200U);
    // A seek beyond the last event ends the song.
    MUSIC_SetSongTick(999);
    EXPECT_FALSE(MUSIC_SongPlaying());
}

TEST_F(Sequencer, ChannelVolumeIsTheProductOfSongUserAndMaster) {
    play({joined({control(0, 7, 120), control(1, 7, 120), note(9, 1)})});
    MUSIC_SetMidiChannelVolume(1, 128);
    // There is no channel 17, so this has to be ignored.
    MUSIC_SetMidiChannelVolume(17, 1);
    MUSIC_SetVolume(51);
    // 120 * 128 / 256 * 51 / 255 = 12. Without the last factor it is 60, as the second run shows.
    EXPECT_THAT(run(1), ElementsAre("control 0 7 12"));
    synthesiser.set_volume = [](int) {};
    EXPECT_THAT(run(1), ElementsAre("control 0 7 60")) << "the synthesiser applies the master volume itself";
}

TEST_F(Sequencer, ARerouteFunctionCanSwallowItsChannelsEvents) {
    play({joined({note(0, 1), note(0, 2), {0, 0x91, 1, 100}})});
    // Channels count from 1 here, so this one is 0 in the events. A result of 0 swallows the note
    // and 1 lets it through; key 1 on the next channel is untouched.
    MUSIC_RerouteMidiChannel(1, [](int, int key, int) { return key == 1 ? 0 : 1; });
    EXPECT_THAT(run(1), ElementsAre("2@0", "1@0"));
    // Nothing in SetUp removes the function, so it must not be left for later tests.
    MUSIC_RerouteMidiChannel(1, nullptr);
}

TEST_F(Sequencer, ResetsOnceBetweenSongsAndLoadsTheirPatches) {
    synthesiser.load_patch = [](int patch) { hear("patch", patch); };
    play({note(0, 1)});
    heard.clear();
    // Status 0x99 is a note on the percussion channel, whose key 36 asks for patch 128 + 36 = 164.
    // The program change on that channel loads nothing.
    play({{0, 0xC0, 5, 0, 0x99, 36, 100, 0, 0xC9, 8}});
    EXPECT_THAT(heard, Contains("control 15 121 0").Times(1));
    EXPECT_THAT(heard, testing::IsSupersetOf({"patch 5", "patch 164", "control 15 7 100", "control 15 120 0"}));
    EXPECT_THAT(heard, Not(Contains("patch 8")));
}

TEST_F(Sequencer, RefusesDamagedFiles) {
    // The offsets point into the header: 5 is in its length, 9 the format, 11 the number of
    // tracks, 13 the time division, 14 the track's mark and 21 its length. Two tracks are refused
    // because only one follows.
    const struct {
        size_t offset;
        uint8_t value;
        MidiResult result;
    } cases[] = {
        {0, 'X', kMidiInvalidFile},   {5, 1, kMidiInvalidFile},   {13, 0, kMidiInvalidFile},
        {9, 2, kMidiUnknownFormat},   {11, 0, kMidiNoTracks},     {11, 2, kMidiInvalidTrack},
        {14, 'X', kMidiInvalidTrack}, {21, 9, kMidiInvalidTrack},
    };
    for (const auto& [offset, value, result] : cases) {
        image = midi_image(96, {note(0, 1)});
        image[offset] = value;
        EXPECT_EQ(MIDI_PlaySong(image.data(), image.size(), true), result) << offset;
    }
    // image still holds the last damaged file, which MUSIC_PlaySong refuses with its own general
    // message.
    EXPECT_EQ(MUSIC_PlaySong(image.data(), image.size(), true), kSoundWarning);
    EXPECT_STREQ(MUSIC_ErrorString(kSoundWarning), "Error playing MIDI file.");
    EXPECT_THAT(run(5), IsEmpty());
}

TEST_F(Sequencer, ATrackEndsAtItsDeclaredLength) {
    image = midi_image(96, {joined({note(0, 1), note(1, 2)})});
    // Seven bytes hold the first note and three of the second, whose velocity is cut off. That
    // note must not sound, although its missing byte is there in the image.
    image[21] = 7;  // in the middle of the second note
    // A size of 0 is accepted, so here it is the track's own length that stops the reading.
    ASSERT_EQ(MUSIC_PlaySong(image.data(), 0, false), kSoundOk);
    now = 0;
    EXPECT_THAT(run(5), ElementsAre("1@0"));
    EXPECT_FALSE(MUSIC_SongPlaying());
}

}  // namespace

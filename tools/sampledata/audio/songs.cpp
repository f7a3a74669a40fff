// The songs. Each is eight bars of chords and a tune, arranged three ways in turn.
//
// Music is written as text, in degrees of the song's scale: '1' is the key note, '8' its octave, and 'a', 'b', 'c' go
// on from '9'. '-' holds the note before, '.' is a rest, and spaces only separate the bars.

#include <array>
#include <string_view>

#include "tools/sampledata/audio/banks.h"
#include "tools/sampledata/audio/song_writer.h"

namespace sampledata {
namespace {

constexpr int kBar = 4 * kTicksPerBeat;
constexpr int kEighth = kBar / 8;
constexpr int kSixteenth = kBar / 16;
constexpr int kVerseBars = 8;
constexpr int kVerse = kVerseBars * kBar;
constexpr int kBreath = 6;  // ticks between one note's end and the next one's start
constexpr int kOctave = 12;

using Scale = std::array<int, 7>;  // semitones above the key note
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian = {0, 2, 3, 5, 7, 9, 10};

// General MIDI's numbers.
enum Key { kA = 57, kB = 59, kC = 60, kD = 62, kE = 64, kF = 65, kG = 55 };
enum Drum { kKick = 36, kRim = 37, kSnare = 38, kClap = 39, kHiHat = 42, kCrash = 49, kRide = 51 };
enum Program {
    kElectricPiano = 4,
    kVibraphone = 11,
    kMarimba = 12,
    kOrgan = 16,
    kCleanGuitar = 27,
    kDrivenGuitar = 29,
    kFingeredBass = 33,
    kFretlessBass = 35,
    kSynthBass = 38,
    kSynthStrings = 50,
    kHorn = 60,
    kSynthBrass = 62,
    kFlute = 73,
    kSquareLead = 80,
    kSawLead = 81,
    kWarmPad = 89,
};

// One bar. Drums are in sixteenths, 'x' for a hit and 'o' for a soft one; the bass is in eighths, in degrees of the
// chord.
struct Groove {
    std::string_view kick;
    Drum backbeat_drum;
    std::string_view backbeat;
    Drum cymbal_drum;
    std::string_view cymbal;
    std::string_view bass;
};

constexpr Groove kCalm = {"x.........o.....", kRim, "....o.......x...", kRide, "o...o...o...o.o.", "1--.5-1-"};
constexpr Groove kWalk = {"x.....o.x.......", kSnare, "....x.......x...", kHiHat, "x.o.x.o.x.o.x.o.", "1-.15-85"};
constexpr Groove kFunk = {"x..o..x...x.....", kSnare, "....x..o....x...", kHiHat, "x.oox.o.x.oox.o.", "1.81.158"};
constexpr Groove kDrive = {"x...x...x...x...", kClap, "....x.......x...", kHiHat, "o.x.o.x.o.x.o.xo", "11811858"};

struct Band {
    Program lead, second_lead, pad, bass;
};

struct Song {
    int number;  // in the bank
    int beats_per_minute;
    Key key;
    Scale scale;
    Groove groove;
    Band band;
    std::string_view chords;  // the root of each bar
    std::string_view tune;    // in eighths
};

constexpr int kMenuSong = 65;
constexpr int kSubwaySong = 68;

constexpr int mission_song(int mission) {
    return 9 * mission + 6;
}

constexpr Song kSongs[] = {
    {kMenuSong,
     88,
     kD,
     kMinor,
     kCalm,
     {kVibraphone, kFlute, kWarmPad, kFretlessBass},
     "16374655",
     "5--8-75- 6--8a-8- 7--5-35- 4-----.. 4-68-64- 3-68-a8- 9--7-57- 5-----.."},
    {kSubwaySong,
     100,
     kC,
     kDorian,
     kFunk,
     {kElectricPiano, kVibraphone, kWarmPad, kFingeredBass},
     "11443751",
     "5.78-75. 3-45--.. 6.89-86. 4-56--.. 7-a-97-5 4-7-9--. 9-75-45- 1-----.."},
    {mission_song(0),
     112,
     kA,
     kMinor,
     kWalk,
     {kSynthBrass, kCleanGuitar, kSynthStrings, kSynthBass},
     "11671645",
     "8-.58-9a 9-8-5--. 6-.8a-86 7-9-7--. a-.8c-a8 a-8-6--. 6-8b-a86 7-9-5--."},
    {mission_song(1),
     104,
     kE,
     kDorian,
     kFunk,
     {kCleanGuitar, kOrgan, kWarmPad, kFingeredBass},
     "14143471",
     "1.35.453 4-6-4--. 5.78.753 6---4--. 5-7-5.35 6-8-6.46 7-.4-24- 3-1---.."},
    {mission_song(2),
     124,
     kG,
     kMinor,
     kDrive,
     {kSawLead, kSynthBrass, kSynthStrings, kSynthBass},
     "13761375",
     "8--a--98 7--a--c- b--9--79 8-----.. 8--a--ca c--a--7- 9-b-9-7- 9-----.."},
    {mission_song(3),
     94,
     kB,
     kMinor,
     kCalm,
     {kFlute, kHorn, kWarmPad, kFretlessBass},
     "14156475",
     "5---8-9- 8--6--4- 5-3-5-8- 7-----.. 8---a-8- b--8--6- 7-9-b-9- 9--7--.."},
    {mission_song(4),
     118,
     kC,
     kMinor,
     kWalk,
     {kDrivenGuitar, kOrgan, kSynthStrings, kFingeredBass},
     "17671344",
     "55.58-75 4-.47--. 33.36-86 7--9--.. 88.8a-98 7-.5a--. 8-6-4-68 6--4--.."},
    {mission_song(5),
     108,
     kF,
     kDorian,
     kFunk,
     {kMarimba, kSquareLead, kWarmPad, kSynthBass},
     "12341274",
     "135.8.53 246.9.6. 357.5.3. 6-4-1--. 853.5.8. 964.6.4. 7.4.2.47 6---4-.."},
    {mission_song(6),
     132,
     kD,
     kMinor,
     kDrive,
     {kSquareLead, kSawLead, kSynthStrings, kSynthBass},
     "16471655",
     "1-5-8-75 6-3-6-86 4-8-6-46 7--4--2- 3-5-8-9a a-8-6-8a 9-7-5-79 5--2--.."},
};

// `step` counts notes of the scale from the key note, which is step 0.
int key_at(const Song& song, int step) {
    const int notes = static_cast<int>(song.scale.size());
    return song.key + song.scale[step % notes] + step / notes * kOctave;
}

int step_of(char degree) {
    return degree <= '9' ? degree - '1' : degree - 'a' + 9;
}

// Where and how a line of text is played.
struct Placing {
    int start;
    int root = 0;  // the step that '1' stands for
    int octaves = 0;
};

void add_phrase(Line& line, const Song& song, std::string_view eighths, Placing placing) {
    int tick = placing.start;
    for (const char symbol : eighths) {
        if (symbol == ' ') continue;
        if (symbol == '-') {
            line.notes.back().length += kEighth;
        } else if (symbol != '.') {
            const int key = key_at(song, placing.root + step_of(symbol)) + placing.octaves * kOctave;
            line.notes.push_back({tick, kEighth - kBreath, key, tick % kTicksPerBeat == 0 ? 120 : 106});
        }
        tick += kEighth;
    }
}

void add_hits(Line& drums, Drum drum, std::string_view sixteenths, int tick) {
    for (const char symbol : sixteenths) {
        if (symbol != '.') drums.notes.push_back({tick, kSixteenth - kBreath, drum, symbol == 'x' ? 120 : 82});
        tick += kSixteenth;
    }
}

// A verse ends with a roll. A quiet one has no backbeat before that.
void add_drum_bar(Line& drums, const Groove& groove, int tick, bool quiet) {
    const bool last_bar = tick % kVerse == kVerse - kBar;
    add_hits(drums, kKick, groove.kick, tick);
    add_hits(drums, groove.cymbal_drum, groove.cymbal, tick);
    if (last_bar || !quiet)
        add_hits(drums, groove.backbeat_drum, last_bar ? "....x.....o.xoxx" : groove.backbeat, tick);
    if (tick % kVerse == 0 && !quiet) add_hits(drums, kCrash, "o", tick);
}

// The tune; the tune on another instrument, over broken chords; then a breather without it.
Bytes arrange(const Song& song) {
    constexpr int kVerses = 3;
    Line lead = {.channel = 0, .program = song.band.lead, .volume = 124, .pan = 58};
    Line second_lead = {.channel = 1, .program = song.band.second_lead, .volume = 118, .pan = 70};
    Line pad = {.channel = 2, .program = song.band.pad, .volume = 76, .pan = 40};
    Line ripple = {.channel = 3, .program = kElectricPiano, .volume = 84, .pan = 92};
    Line bass = {.channel = 4, .program = song.band.bass, .volume = 122};
    Line drums = {.channel = kDrumChannel, .program = 0, .volume = 122};

    add_phrase(lead, song, song.tune, {0});
    add_phrase(second_lead, song, song.tune, {kVerse});
    for (int bar = 0; bar < kVerses * kVerseBars; ++bar) {
        const int tick = bar * kBar;
        const int verse = bar / kVerseBars;
        const int root = step_of(song.chords[bar % kVerseBars]);
        const int lower = root >= 4 ? -1 : 0;  // chords on the high degrees are played an octave down
        for (const char* tone : {"1-------", "3-------", "5-------"}) add_phrase(pad, song, tone, {tick, root, -1});
        if (verse > 0) add_phrase(ripple, song, "158a8535", {tick, root, lower});
        add_phrase(bass, song, song.groove.bass, {tick, root, lower - 2});
        add_drum_bar(drums, song.groove, tick, verse == kVerses - 1);
    }
    return song_file(song.beats_per_minute, kVerses * kVerse, {lead, second_lead, pad, ripple, bass, drums});
}

}  // namespace

Bytes song_bank() {
    std::vector<Bytes> songs(kSubwaySong + 1);
    for (const Song& song : kSongs) songs.at(song.number) = arrange(song);
    return bank_file(songs);
}

}  // namespace sampledata

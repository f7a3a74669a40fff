// The recipe of every sound effect, and the numbers under which the game plays it.

#include "game/level/sounds.h"

#include <stdexcept>
#include <string>

#include "tools/sampledata/audio/banks.h"
#include "tools/sampledata/audio/synthesiser.h"

namespace sampledata {
namespace {

using enum Wave;
using enum Envelope;

// One recipe for one or more numbers; each further number is a variant at a slightly different pitch.
struct Entry {
    // The order matters: a number's place in the list picks its pitch in add_sounds. No number may
    // occur twice in the whole table.
    std::vector<int> numbers;
    Recipe recipe;
    // Scales all variants of the entry, so that one kind of sound can serve again higher or lower:
    // the body bursts are a squelch at 0.8.
    double pitch = 1;
};

using Entries = std::vector<Entry>;

// The numbers at these distances from `first`.
std::vector<int> variants(int first, std::vector<int> offsets) {
    // Changes the by-value copy in place: offsets {0, 2, 4} from 20 give 20, 22 and 24. Gaps let
    // two recipes share one range, as the even and odd numbers of MaleDeath do.
    for (int& offset : offsets) offset += first;
    return offsets;
}

// --- Kinds of sound ---

Recipe loop(double loudness, std::vector<Layer> layers) {
    // The final true marks the recipe as a loop; kinds that are not built through here leave that
    // field at its default.
    return {loudness, std::move(layers), true};
}

// The sine of a note rings for three spacings and the quieter square for one, so notes overlap.
// With two notes at 0.06, the first sine lasts until 0.18 while the second starts at 0.06 and ends
// the sound at 0.24.
Recipe chime(const std::vector<double>& notes, double spacing = 0.06) {
    Recipe recipe = {0.35};
    double start = 0;
    for (const double hertz : notes) {
        recipe.layers.push_back({Sine, Strike, start, 3 * spacing, hertz, hertz});
        recipe.layers.push_back({Square, Strike, start, spacing, hertz, hertz, 0.3});
        start += spacing;
    }
    return recipe;
}

// One frequency sets all three layers: at 120 the sine falls from 120 to 60, the rumble from 1200
// to 240, and the metal stays at 276. As 2.3 is not a whole multiple, the metal stands apart from
// the sine instead of blending in as an overtone.
Recipe thud(double loudness, double hertz) {
    return {loudness,
            {{Sine, Strike, 0, 0.25, hertz, hertz / 2},
             {Rumble, Strike, 0, 0.18, 10 * hertz, 2 * hertz, 0.9},
             {Metal, Strike, 0, 0.35, 2.3 * hertz, 2.3 * hertz, 0.3}}};
}

// A latch, then a motor that glides between two speeds.
Recipe motor(double seconds, double from_hertz, double to_hertz) {
    // The motor starts 0.04 s in, while the latch still rings, so the sound lasts 0.04 s longer
    // than `seconds`. The latch keeps its pitch whatever the speeds are. Swapping the two speeds
    // turns an opening door into a closing one.
    return {0.55,
            {{Metal, Strike, 0, 0.1, 310, 290, 0.7},
             {Saw, Swell, 0.04, seconds, from_hertz, to_hertz, 0.7, 23},
             {Rumble, Swell, 0.04, seconds, 6 * from_hertz, 6 * to_hertz, 0.8}}};
}

// The short low sine is the thump at the start; it stays the same for any sweep. A rising hiss
// serves for opening and a falling one for closing, as with the sliding doors.
Recipe air(double seconds, double from_hertz, double to_hertz) {
    return {0.45, {{Hiss, Swell, 0, seconds, from_hertz, to_hertz}, {Sine, Strike, 0, 0.12, 130, 70, 0.6}}};
}

// The beat goes into the flutter of the saw alone. The rumble is steady at 400 Hz for every
// engine, so vehicles differ only in the two arguments.
Recipe engine(double hertz, double beats_hertz) {
    return loop(0.5, {{Saw, Hold, 0, 1.1, hertz, hertz, 1, beats_hertz}, {Rumble, Hold, 0, 1.1, 400, 400, 0.8}});
}

// The crack of 0.05 s is the same for all guns; `hertz` and `seconds` shape only the body. At 170
// the rumble falls from 3400 to 340 and the sine from 170 to about 57, in half the time.
Recipe shot(double seconds, double hertz) {
    return {0.9,
            {{Hiss, Strike, 0, 0.05, 3200, 1800},
             {Rumble, Strike, 0, seconds, 20 * hertz, 2 * hertz},
             {Sine, Strike, 0, seconds / 2, hertz, hertz / 3, 0.9}}};
}

// The sine lies just under an octave below the saw: for 900 it starts near 446, not 450. That
// slight mistuning makes the two beat against each other. The flutter is for the saw only.
Recipe ray(double seconds, double from_hertz, double to_hertz, double flutter_hertz = 0) {
    return {0.7,
            {{Saw, Strike, 0, seconds, from_hertz, to_hertz, 1, flutter_hertz},
             {Sine, Strike, 0, seconds, from_hertz / 2.02, to_hertz / 2.02, 0.8},
             {Hiss, Strike, 0, 0.06, 3000, 1500, 0.5}}};
}

// Three stages start together and end one by one: for 1.7 s the bright burst is over at about
// 0.57, the deep sine at 0.85, and the fluttering rumble carries on to the end.
Recipe explosion(double seconds) {
    return {1,
            {{Rumble, Strike, 0, seconds / 3, 3500, 500},
             {Rumble, Strike, 0, seconds, 700, 90, 1.2, 13},
             {Sine, Strike, 0, seconds / 2, 95, 35, 0.8}}};
}

// The flutter of 27 breaks up the hiss, which makes it sound wet. The thump keeps its 0.15 s, so a
// longer squelch only has more hiss.
Recipe squelch(double seconds) {
    return {0.7, {{Hiss, Strike, 0, seconds, 1400, 250, 1, 27}, {Sine, Strike, 0, 0.15, 170, 55, 0.8}}};
}

// A falling pitch reads as pain or death, and the table's cries fall except for BruteYell, which
// climbs from 75 to 100 as a growl.
Recipe cry(Wave vowel, double seconds, double from_hertz, double to_hertz) {
    return {0.75, {{vowel, Swell, 0, seconds, from_hertz, to_hertz}}};
}

// Two syllables, the second falling away: it passes for a shouted word or two.
Recipe call(Wave first, Wave second, double hertz) {
    // The syllables must not overlap: the first runs from 0.03 to 0.25 and the second from 0.26 to
    // 0.62. For a voice of 120 they go from 120 up to 150, then from 144 down to 96.
    return {0.7,
            {{Hiss, Swell, 0, 0.07, 1700, 1400, 0.2},
             {first, Swell, 0.03, 0.22, hertz, 1.25 * hertz},
             {second, Swell, 0.26, 0.36, 1.2 * hertz, 0.8 * hertz, 0.9}}};
}

// Only the square follows `hertz`, sinking to a twelfth: 900 ends at 75. The crackle and the final
// clank at 0.55 are common to all machines, with the clank starting before the crackle stops at
// 0.6.
Recipe breakdown(double hertz) {
    return {0.7,
            {{Square, Strike, 0, 0.9, hertz, hertz / 12, 1, 18},
             {Hiss, Strike, 0.1, 0.5, 3500, 2000, 0.5, 41},
             {Metal, Strike, 0.55, 0.3, 240, 230, 0.5}}};
}

// --- The table. A layer is {wave, envelope, start, length, from, to, level, flutter}. ---

Entries menus() {
    // Rising pairs stand for on or enter and falling ones for off or leave, so keep the order of
    // the notes when retuning them.
    return {
        {{Sound::Beep}, chime({988, 988}, 0.09)},
        {{Sound::PreparedItemPanelOff}, chime({880, 587})},  // falling
        {{Sound::PreparedItemPanelOn}, chime({587, 880})},   // rising
        {{Sound::HealthMeter}, chime({698, 698})},
        {{Sound::RearView}, {0.3, {{Sine, Swell, 0, 0.2, 300, 1200}, {Hiss, Swell, 0, 0.2, 900, 3000, 0.4}}}},
        {{Sound::MenuSelect}, chime({784})},
        {{Sound::MenuEnter}, chime({659, 988})},
        {{Sound::MenuLeave}, chime({523, 392})},
        {{Sound::MenuMove}, chime({1047}, 0.03)},
        {{Sound::Pickup}, chime({659, 880, 1319}, 0.05)},
    };
}

Entries doors() {
    // Numbers that share a recipe still differ: the four door stops get the pitches 1, 0.9, 1.1
    // and 0.82 in the order listed.
    return {
        {{Sound::DoorOpen, Sound::DoorStyle40, Sound::DoorStyle50}, motor(0.8, 70, 105)},
        {{Sound::DoorClose, Sound::DoorStyle60, Sound::DoorStyle70}, motor(0.8, 105, 70)},
        {{Sound::DoorStop, Sound::FloorLiftDoorStop, Sound::SwingDoorStop, Sound::AirDoorStop}, thud(0.6, 120)},
        {{Sound::SplitDoor, Sound::TrainDoors}, air(0.6, 900, 2400)},
        {{Sound::SlidingDoorOpen, Sound::AirDoorMove}, air(0.7, 500, 1700)},
        {{Sound::SlidingDoorClose}, air(0.7, 1700, 500)},
        {{Sound::AirDoorRelease}, air(0.45, 3800, 2200)},
        {{Sound::MatrixDoor, Sound::MatrixSplitDoor},
         {0.45, {{Sine, Swell, 0, 0.7, 220, 880, 1, 16}, {Metal, Swell, 0, 0.7, 330, 1320, 0.4}}}},
        {{Sound::FloorDoor, Sound::FloorLiftDoor}, motor(1.2, 50, 62)},
        {{Sound::RustyDoor}, {0.45, {{Saw, Swell, 0, 0.9, 380, 560, 1, 31}, {Metal, Swell, 0.2, 0.6, 910, 840, 0.4}}}},
        {{Sound::BayDoorStart}, motor(0.7, 30, 55)},
        {{Sound::BayDoorLoop}, engine(55, 7)},
        {{Sound::BayDoorStop}, thud(0.85, 80)},
        {{Sound::ElevatorStart}, motor(0.6, 45, 90)},
        {{Sound::ElevatorLoop}, loop(0.25, {{Saw, Hold, 0, 1.1, 90, 90}, {Sine, Hold, 0, 1.1, 362, 362, 0.3}})},
        {{Sound::ElevatorStop},
         {0.5, {{Rumble, Strike, 0, 0.25, 600, 150}, {Sine, Strike, 0.15, 0.9, 1175, 1175, 0.6}}}},
        {{Sound::Switch}, {0.5, {{Hiss, Strike, 0, 0.03, 2600, 2000}, {Metal, Strike, 0.06, 0.07, 620, 540}}}},
    };
}

Entries vehicles() {
    // The horn's two saws are about a major third apart (294 / 233 = 1.26). The train's two
    // strikes, 0.16 s apart, come round once per loop like wheels over a joint.
    return {
        {{Sound::SubwayAmbience},
         loop(0.2, {{Rumble, Hold, 0, 3.1, 170, 170}, {Hiss, Swell, 0.4, 2.4, 400, 650, 0.3}})},
        {{Sound::TrainLoop},
         loop(0.6, {{Rumble, Hold, 0, 1.1, 330, 330},
                    {Metal, Strike, 0.2, 0.1, 190, 170, 0.8},
                    {Metal, Strike, 0.36, 0.1, 170, 150, 0.7}})},
        {{Sound::TrainLeave}, {0.55, {{Saw, Swell, 0, 2, 55, 240}, {Rumble, Swell, 0, 2, 200, 700}}}},
        {{Sound::TrainBrake},
         {0.45, {{Metal, Swell, 0, 1.3, 1350, 1150, 0.6, 11}, {Hiss, Strike, 1.1, 0.7, 3400, 2000}}}},
        {{Sound::TruckLoop}, engine(48, 12)},
        {{Sound::TruckHorn}, {0.6, {{Saw, Hold, 0, 0.6, 233, 231}, {Saw, Hold, 0, 0.6, 294, 292}}}},
        {{Sound::TramLoop}, engine(110, 4)},
        {{Sound::CartLoop}, engine(150, 20)},
        {{Sound::ForkliftLoop}, engine(72, 18)},
        {{Sound::BoatLoop}, engine(40, 8)},
    };
}

Entries weapons() {
    // The player's guns take eight numbers in a row, each with an entry of its own because they
    // must sound unlike each other; listed in one entry they would be mere variants.
    return {
        {{Sound::PlayerGun}, ray(0.3, 900, 300, 45)},
        {{Sound::PlayerGun + 1}, shot(0.35, 170)},
        {{Sound::PlayerGun + 2},
         {0.85, {{Hiss, Strike, 0, 0.8, 500, 2200}, {Sine, Strike, 0, 0.25, 150, 45}}}},  // a launch
        {{Sound::PlayerGun + 3}, ray(0.55, 620, 70, 30)},
        {{Sound::PlayerGun + 4}, {0.5, {{Hiss, Swell, 0, 0.22, 500, 1600}}}},  // a swing
        {{Sound::PlayerGun + 5},
         {0.7, {{Rumble, Swell, 0, 0.5, 500, 1400}, {Hiss, Swell, 0, 0.5, 2800, 2000, 0.4}}}},  // fire
        {{Sound::PlayerGun + 6}, ray(0.32, 1900, 220, 12)},
        {{Sound::PlayerGun + 7}, ray(0.35, 2400, 500, 60)},
        {{Sound::EnemyGun, Sound::ClerkGun}, shot(0.28, 210)},
        {{Sound::EnforcerGun}, shot(0.45, 130)},
        {{Sound::HuntressGun}, ray(0.25, 1500, 380)},
        {{Sound::EnemyHeavyGun}, ray(0.5, 480, 60, 35)},
        {{Sound::Ricochet}, {0.45, {{Hiss, Strike, 0, 0.04, 3000, 2000}, {Sine, Strike, 0.02, 0.3, 3100, 1300, 0.6}}}},
        {{Sound::BombExplosion, Sound::LargeExplosion, Sound::LargeExplosion + 1}, explosion(1.7)},
        {{Sound::SmallExplosion, Sound::SmallExplosion + 1}, explosion(0.8), 1.3},
        {{Sound::ForceExplosion, Sound::AndroidExplosion},
         {0.9, {{Rumble, Strike, 0, 1, 2500, 150}, {Saw, Strike, 0, 0.8, 700, 50, 0.7, 33}}}},
        {{Sound::ForceField},
         {0.5, {{Saw, Swell, 0, 0.7, 118, 124, 1, 30}, {Hiss, Swell, 0, 0.7, 3000, 3000, 0.4, 60}}}},
        {{Sound::MatrixZap}, ray(0.22, 400, 2600, 70)},
        {{Sound::Flames}, {0.6, {{Rumble, Swell, 0, 1.1, 400, 900}, {Hiss, Swell, 0, 1.1, 2600, 1900, 0.35, 19}}}},
        {{Sound::Blow}, {0.75, {{Hiss, Rise, 0, 0.07, 500, 1200, 0.3}, {Rumble, Strike, 0.07, 0.16, 900, 120}}}},
        {{Sound::ClawBlow}, {0.65, {{Hiss, Swell, 0, 0.18, 3400, 1200, 1, 55}, {Sine, Strike, 0.1, 0.12, 160, 70}}}},
    };
}

Entries things() {
    // The telephone rings twice, at 0 and at 0.5, with 0.15 s of silence between; its flutter of
    // 22 is the trill of the bell.
    return {
        {{Sound::Splash}, {0.55, {{Hiss, Swell, 0, 0.6, 2200, 800, 1, 17}, {Sine, Strike, 0.02, 0.12, 220, 650, 0.6}}}},
        {{Sound::Telephone},
         {0.35, {{Metal, Hold, 0, 0.35, 1100, 1100, 1, 22}, {Metal, Hold, 0.5, 0.35, 1100, 1100, 1, 22}}}},
        {{Sound::Squash}, squelch(0.3)},
        {{Sound::BodyBurst, Sound::BodyBurst + 1}, squelch(0.6), 0.8},
        {{Sound::Toilet}, {0.5, {{Metal, Strike, 0, 0.08, 500, 450, 0.6}, {Hiss, Swell, 0.1, 1.8, 1700, 450, 1, 9}}}},
    };
}

Entries voices() {
    // An offset skipped here, such as 2 and 3 after ManPlea, belongs to whatever entry claims that
    // number, or else gets the knock in sound_bank.
    return {
        {variants(Sound::PlayerPain, {0, 1}), cry(Oh, 0.24, 165, 115)},
        {{Sound::PlayerDeath}, cry(Ah, 1.2, 210, 75)},
        {variants(Sound::WomanScream, {0, 1, 2}), cry(Ah, 0.8, 620, 500)},
        {variants(Sound::MaleDeath, {0, 2, 4, 6, 8}), cry(Ah, 0.7, 190, 90)},
        {variants(Sound::MaleDeath, {1, 3, 5, 7, 9}), cry(Oh, 0.55, 160, 80)},
        {variants(Sound::FemaleDeath, {0, 1, 2, 3, 4, 5}), cry(Ah, 0.7, 430, 230)},
        {variants(Sound::ThugYell, {0, 2, 4, 6}), call(Ee, Ah, 135)},
        {variants(Sound::BruteYell, {0, 2}), cry(Oh, 0.8, 75, 100)},
        {variants(Sound::GuardWarning, {0, 4}), call(Ah, Oh, 120)},
        {variants(Sound::ManPlea, {0, 1, 4}), call(Oh, Ee, 165)},
        {variants(Sound::ManFlee, {0, 1, 4, 5}), call(Ah, Ee, 195)},
        {variants(Sound::WomanPlea, {0, 1, 4, 5}), call(Oh, Ee, 290)},
        {variants(Sound::WomanFlee, {0, 1, 2, 3, 8, 9, 10, 11}), call(Ah, Ee, 350)},
        {{Sound::TurretDeath, Sound::DroidDeath}, breakdown(900)},
        {variants(Sound::SpiderDeath, {0, 1}), breakdown(2100)},
        {variants(Sound::MatrixCreatureDeath, {0, 1}), ray(0.9, 1700, 60, 14)},
    };
}

Entries ambience() {
    // These numbers index the same bank as those of Sound, so a clash between the two sets stops
    // add_sounds. All are loops, kept at a loudness of 0.3 or less to stay in the background. In
    // the hum, 120.5 against twice 60 gives a slow beat, one in two seconds.
    return {
        {{Ambience::MachineHum}, loop(0.2, {{Saw, Hold, 0, 2.1, 60, 60}, {Sine, Hold, 0, 2.1, 120.5, 120.5, 0.6}})},
        {{Ambience::Wind}, loop(0.25, {{Rumble, Hold, 0, 3.1, 300, 300, 0.6}, {Hiss, Swell, 0, 3.1, 350, 800}})},
        {{Ambience::Drips},
         loop(0.25, {{Rumble, Hold, 0, 2.6, 120, 120, 0.15},
                     {Sine, Strike, 0.3, 0.09, 800, 1700},
                     {Sine, Strike, 1.4, 0.09, 1000, 2000, 0.6}})},
        {{Ambience::Computers},
         loop(0.15, {{Saw, Hold, 0, 2.1, 100, 100, 0.4},
                     {Sine, Hold, 0.3, 0.07, 1568, 1568},
                     {Sine, Hold, 0.45, 0.07, 1175, 1175},
                     {Sine, Hold, 1.3, 0.25, 2093, 2093, 0.6, 16}})},
        {{Ambience::Traffic}, loop(0.25, {{Rumble, Hold, 0, 3.1, 220, 220}, {Saw, Swell, 0.4, 2.4, 95, 65, 0.5}})},
        {{Ambience::Alarm}, loop(0.3, {{Square, Swell, 0, 0.6, 520, 700}, {Square, Swell, 0.55, 0.6, 700, 520}})},
        {{Ambience::Stream},
         loop(0.2, {{Hiss, Hold, 0, 2.1, 900, 900, 1, 7}, {Hiss, Hold, 0, 2.1, 2100, 2100, 0.6, 11}})},
        {{Ambience::Fan}, loop(0.25, {{Rumble, Hold, 0, 1.1, 500, 500, 1, 9}, {Sine, Hold, 0, 1.1, 81, 81, 0.4}})},
        {{Ambience::Steam}, loop(0.2, {{Hiss, Hold, 0, 2.1, 3000, 3000, 0.4}, {Hiss, Swell, 0.3, 1.2, 2600, 1800}})},
        {{Ambience::Drone}, loop(0.25, {{Metal, Hold, 0, 3.1, 110, 110, 1, 1}, {Sine, Hold, 0, 3.1, 165, 165, 0.7}})},
    };
}

void add_sounds(std::vector<Bytes>& samples, const Entry& entry) {
    // The first factor is 1, so a lone number plays just as its recipe says. After eight the
    // factors repeat: a ninth number would have the same pitch as the first.
    constexpr double kVariantPitches[] = {1, 0.9, 1.1, 0.82, 1.18, 0.95, 1.05, 0.86};
    for (size_t variant = 0; variant < entry.numbers.size(); ++variant) {
        const int number = entry.numbers[variant];
        // at() throws for a number outside the bank, which also covers the plain index below. A
        // filled slot means that an earlier entry took the number, and the build stops rather than
        // let the later recipe win.
        if (!samples.at(number).empty()) throw std::logic_error("two recipes for sound " + std::to_string(number));
        // The second small explosion, for example, gets 1.3 * 0.9 = 1.17.
        const double pitch = entry.pitch * kVariantPitches[variant % std::size(kVariantPitches)];
        samples[number] = synthesise(entry.recipe, pitch, number);
    }
}

}  // namespace

// The table has to go in before the knocks: these fill only empty slots, and a slot filled too
// early would make add_sounds throw. The knock varies in eight steps of 15 Hz, so number 13 gets
// 110 + 5 * 15 = 185.
Bytes sound_bank() {
    std::vector<Bytes> samples(Sound::Count);
    for (const Entries& entries : {menus(), doors(), vehicles(), weapons(), things(), voices(), ambience()})
        for (const Entry& entry : entries) add_sounds(samples, entry);

    // A map may ask for any number. Those without a meaning get a soft knock, which is at home anywhere.
    for (int number = 0; number < Sound::Count; ++number)
        if (samples[number].empty()) samples[number] = synthesise(thud(0.2, 110 + number % 8 * 15), 1, number);
    // The position in the list is the number the game asks for, so samples must stay in place and
    // complete.
    return bank_file(samples);
}

}  // namespace sampledata

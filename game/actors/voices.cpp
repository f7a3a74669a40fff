// What actors call out.
//
// A variant is picked by masking a random number, so the variants of a line are not always consecutive samples.
#include "game/actors/voices.h"

#include "game/actors/chance.h"
#include "game/actors/measures.h"
#include "game/app/korgame.h"
#include "game/level/figures.h"
#include "game/level/korsprite.h"
#include "game/media/korsound.h"

namespace {

constexpr int32_t kWarningDistance = 5000;

// The mask decides which offsets can occur: 6 gives 0, 2, 4 or 6, 5 gives 0, 1, 4 or 5, and 4
// gives just 0 or 4. Changing a mask changes which samples are reached, not merely how many.
int variant(int first, int32_t mask, const char* tag) {
    return first + (krand_intercept(tag) & mask);
}

// 0, 1 or 2, with 1 the likeliest.
int two_coins(const char* tag) {
    // The two draws stand in separate statements to keep their order fixed, which C++ would not
    // promise for two calls within one sum.
    const bool first = coin_toss(tag);
    const bool second = !no_bits_drawn(2, tag);
    return first + second;
}

// One of six cries, the middle ones likelier.
int cry(int first, const char* tag) {
    // Bits 3 and 4 of the draw give 0 to 3, and the coins add 0 to 2, so the offset runs from 0 to
    // 5. A draw of 24 gives 3, and with both coins up the last cry is played.
    const int rough = (krand_intercept(tag) >> 3) & 3;
    return first + rough + two_coins(tag);
}

int death_cry(Gender voice) {
    if (voice == Gender::Female) return cry(Sound::FemaleDeath, "STAT1389");
    // A second pair of coins widens the male range to offsets 0 to 7, eight samples against the
    // six for a female voice.
    const int rough = cry(Sound::MaleDeath, "STAT1378");
    return rough + two_coins("STAT1378");
}

bool is_woman_bystander(const Actor& actor) {
    return actor.record.basepic == Tile::WomanWalk || actor.record.basepic == Tile::ClerkWalk;
}

// Until the bit is set this is false without drawing a random number. Afterwards the actor keeps
// silent about half of the time.
bool holds_back(const Actor& actor, uint16_t said_bit, const char* tag) {
    return actor.has(said_bit) && !no_bits_drawn(kOneInTwo, tag);
}

// Says the line, and half of the time remembers having said it.
void call_out(const Actor& actor, int sound, uint16_t said_bit, const char* tag) {
    play_at(sound, actor.body.xy(), kSoundUnique);
    // The actor is const, but its record is a reference, so the bit lands in the sprite's real
    // record and lasts beyond this call.
    if (!no_bits_drawn(kOneInTwo, tag)) actor.record.aimask |= said_bit;
}

}  // namespace

void ambushyell(const Actor& actor) {
    refuse_player_sprite(actor.index, 24);
    if (actor.has(kAiAmbushYellGiven)) return;

    const int kind = actor.record.basepic;
    if (kind == Tile::ThugWalk || kind == Tile::EnforcerWalk) {
        play_unpositioned(variant(Sound::ThugYell, 6, "STAT2603"));
    } else if (kind == Tile::BruteWalk) {
        play_unpositioned(variant(Sound::BruteYell, 2, "STAT2607"));
    }
    // Set for silent kinds too, so any actor passes the test above just once unless the bit is
    // cleared elsewhere.
    actor.record.aimask |= kAiAmbushYellGiven;
}

void givewarning(const Actor& actor) {
    refuse_player_sprite(actor.index, 25);
    if (is_network_game() || actor.has(kAiWarningGiven) || actor.record.basepic != Tile::GuardWalk) return;
    // Distance is taken in the plane from the viewed player's eye, ignoring height. A guard too
    // far away returns without the bit and can still warn when the player comes closer.
    if (range_between(eye_of(screenpeek).xy(), actor.body.xy()) > kWarningDistance) return;

    play_at(variant(Sound::GuardWarning, 4, "STAT2636"), actor.body.xy(), kSoundUnique);
    actor.record.aimask |= kAiWarningGiven;
}

// An actor that is neither a woman nor a man bystander falls through both tests, says nothing and
// gets no bit.
void hideplea(const Actor& actor) {
    refuse_player_sprite(actor.index, 8);
    if (holds_back(actor, kAiPleaGiven, "STAT1383")) return;

    if (is_woman_bystander(actor)) {
        call_out(actor, variant(Sound::WomanPlea, 5, "STAT1397"), kAiPleaGiven, "STAT1398");
    } else if (actor.record.basepic == Tile::ManWalk) {
        call_out(actor, variant(Sound::ManPlea, 5, "STAT1390"), kAiPleaGiven, "STAT1391");
    }
}

void fleescream(const Actor& actor) {
    refuse_player_sprite(actor.index, 9);
    if (holds_back(actor, kAiFleeScreamGiven, "STAT1417")) return;

    if (is_woman_bystander(actor)) {
        // The first draw chooses the set. One has eight samples, at offsets 0 to 3 and 8 to 11,
        // since mask 0x0B leaves out bit 2. The other has three screams, the middle one likeliest.
        const int sound = no_bits_drawn(8, "STAT1478") ? variant(Sound::WomanFlee, 0x0B, "STAT1434")
                                                       : Sound::WomanScream + two_coins("STAT1484");
        call_out(actor, sound, kAiFleeScreamGiven, "STAT1440");
    } else if (actor.record.basepic == Tile::ManWalk) {
        call_out(actor, variant(Sound::ManFlee, 5, "STAT1424"), kAiFleeScreamGiven, "STAT1425");
    }
}

// Plays the first sample of the yells that ambushyell varies, and keeps no bit, so each call may
// sound again.
void rubitinsound(const Actor& actor) {
    refuse_player_sprite(actor.index, 10);
    switch (actor.record.basepic) {
        case Tile::EnforcerWalk:
        case Tile::HuntressWalk: play_at(Sound::ThugYell, actor.body.xy(), kSoundUnique); break;
        case Tile::BruteWalk: play_at(Sound::BruteYell, actor.body.xy(), kSoundUnique); break;
        default: break;
    }
}

void deathsounds(int deathpic, Point2 place) {
    const auto play = [place](int sound) { play_at(sound, place, kSoundFixedPan); };

    // Human figures are looked up first, because their voice picks the cry. Other death pictures
    // are matched one by one, and one that matches nothing stays silent.
    if (const Figure* figure = find_figure(&Figure::death, deathpic)) {
        play(death_cry(figure->voice));
    } else if (is_one_of(deathpic, kDroidDeaths)) {
        play(Sound::DroidDeath);
    } else if (deathpic == Tile::TurretDeath) {
        play(Sound::TurretDeath);
    } else if (deathpic == Tile::DroneDeath) {
        play_unpositioned(Sound::SmallExplosion + coin_toss("STAT1398"));
    } else if (deathpic == Tile::SpiderDeath) {
        play(Sound::SpiderDeath + coin_toss("STAT1392"));
    } else if (deathpic == Tile::MatrixCreatureDeath) {
        // The comparison yields 0 or 1, which is added to choose between two neighbouring samples.
        play(Sound::MatrixCreatureDeath + (krand_intercept("STAT1364") > kHalfOfAllDraws - 2));
    }
}

void run_over_cry(int index) {
    constexpr struct {
        int16_t basepic, first_sound;
        const char* tag;
    } kCries[] = {
        {Tile::ClerkWalk, Sound::MaleDeath, "STAT2621"},
        {Tile::ManWalk, Sound::MaleDeath, "STAT2615"},
        {Tile::WomanWalk, Sound::FemaleDeath, "STAT2618"},
    };
    // A sprite without a record has no picture to match and stays silent. Men draw from six cries
    // here, not the eight of death_cry.
    const xtrecord* record = extension_of(sprite[index]);
    for (const auto& entry : kCries) {
        if (record && record->basepic == entry.basepic)
            play_at(cry(entry.first_sound, entry.tag), sprite[index].xy(), kSoundPositioned);
    }
}

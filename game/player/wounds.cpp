// What a player's hits are worth, and what they do to other players.
#include "game/player/wounds.h"

#include "game/actors/measures.h"
#include "game/app/korgame.h"
#include "game/app/kortrace.h"
#include "game/level/korsprite.h"
#include "game/media/korsound.h"
#include "game/player/korgun.h"

namespace {

// Turns hits and deaths into points and lost health, keyed by a cause number. Killing an actor
// scores by its record and class, while wounding a player takes a fixed damage and scores for the
// attacker at once.
constexpr int kAndroidScore = 200;
constexpr int kHologramScore = 100;
constexpr int32_t kGroaningDraws = 1024;

struct Wound {
    int16_t damage;
    int score;
};

// The default serves kByVirus, the force gun and the glove.
Wound wound_of(int cause) {
    switch (cause) {
        case caused_by(Gun::Pistol): return {48, 5};
        case caused_by(Gun::Shrike): return {192, 10};
        case caused_by(Gun::Orlow): return {512, 10};
        case caused_by(Gun::Emp): return {1024, 15};
        case caused_by(Gun::Flamer): return {24, 10};
        case caused_by(Gun::Bazooka): return {512, 10};
        default: return {32, 5};
    }
}

int class_score(ActorClass actor_class) {
    switch (actor_class) {
        case ActorClass::None: return 0;
        case ActorClass::FciAgent:
        case ActorClass::Civilian:
        case ActorClass::Cop: return -500;
        case ActorClass::MechCop: return -50;
        case ActorClass::KorBurnout:
        case ActorClass::SecurityDroid: return 100;
        case ActorClass::KorGoon: return 200;
        case ActorClass::AssassinDroid:
        case ActorClass::KorBoss: return 300;
        case ActorClass::KorLord: return 500;
        default: return 50;
    }
}

int score_of(const xtrecord& record, int cause) {
    // These flags outrank the class, so neither the penalties nor the tripling below apply; a
    // record with both flags scores 200.
    if ((record.fxmask & kFxAndroid) != 0) return kAndroidScore;
    if ((record.fxmask & kFxHologram) != 0) return kHologramScore;

    // The force gun is the gentle way: no penalty, and three times the reward.
    const int points = class_score(record.actor_class);
    // The bound takes in kByVirus (0) as well as the force gun (1): -500 becomes 0, and 200
    // becomes 600.
    return cause <= caused_by(Gun::Force) ? 3 * std::max(points, 0) : points;
}

}  // namespace

void killscore(int index, int player, int cause) {
    const xtrecord* record = extension_of(sprite[index]);
    if (!record || !validplayer(player)) return;
    const int points = score_of(*record, cause);
    // The shift rounds down, so in a network game 200 gives 12 but -50 gives -4.
    if (points != 0) changescore(player, is_network_game() ? points >> 4 : points);
}

void playerwoundplayer(int victim, int attacker, int cause) {
    if (!validplayer(victim) || !validplayer(attacker)) return;
    const Wound wound = wound_of(cause);
    const bool killed = changehealth(victim, -wound.damage);
    // A killing pistol hit scores 10 instead of 5; network games don't reduce these points.
    changescore(attacker, killed ? 2 * wound.score : wound.score);
}

void playerpainsound(int player) {
    if (!validplayer(player)) crashgame("playerpainsnd: bad plr num");
    // The second draw, whose low bit picks between two adjacent sounds, is made only when this one
    // passes.
    if (krand_intercept(" GUN 341") >= kGroaningDraws) return;
    play_at(Sound::PlayerPain + (krand_intercept(" GUN 342") & 1), eye_of(player).xy(), kSoundFixedPan);
}

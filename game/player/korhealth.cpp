// A player's condition: health, score and stun, and what a fall does to them. Invulnerability freezes all three.
#include <algorithm>

#include "game/actors/gore.h"
#include "game/actors/items.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/media/korsound.h"
#include "game/player/korplayer.h"
#include "game/ui/korflash.h"

namespace {

constexpr int kCriticalWound = 90;
constexpr int32_t kScoreLimit = 100'000'000;  // the display has eight digits

// The cost of a landing, by the height fallen in steps of 32768 z units. The last is for every greater height too.
struct Landing {
    int stun;
    int16_t health;
};
constexpr std::array<Landing, 7> kLandings = {
    {{0, 0}, {0, 0}, {200, 0}, {400, 200}, {800, 400}, {1000, 1000}, {0, 9999}}};
constexpr int kLandingShift = 15;

bool is_invulnerable() {
    return toggles[kToggleInvulnerable] != 0;
}

// `loss` is negative, so the shifts round it away from 0.
int scaled_to_difficulty(int loss) {
    switch (difficulty) {
        case kDifficultyEasiest:
        case kDifficultyEasy: return (loss >> 3) - 5;
        case kDifficultyMedium: return loss >> 2;
        case kDifficultyHard: return loss >> 1;
        default: return loss;
    }
}

void flash_for(int change) {
    if (change >= 0) {
        bonusflash();
    } else if (change > -kCriticalWound) {
        woundflash();
    } else {
        criticalflash();
    }
}

void die(int player) {
    health[player] = -1;
    playsound(Sound::PlayerDeath, posx[player], posy[player], 0, kSoundFixedPan);
    if (is_network_game()) playerdropitems(player);
}

void land(int player) {
    const Landing& cost = kLandings[std::clamp<int>(fallz[player] >> kLandingShift, 0, kLandings.size() - 1)];
    fallz[player] = 0;
    if (cost.stun > 0) korchangestun(player, -cost.stun);
    if (cost.health == 0 || health[player] <= 0) return;
    const bool killed = changehealth(player, -cost.health);
    if (killed && goreflag) korexplodebody(playersprite[player]);
}

}  // namespace

bool changehealth(int player, int16_t delta) {
    if (player < 0 || player >= kMaxPlayers) crashgame("chnghlth bad plrnum");
    if (is_invulnerable()) return false;
    if (health[player] <= 0) return true;

    const int change = delta < 0 && !is_network_game() ? scaled_to_difficulty(delta) : delta;
    if (player == screenpeek) flash_for(change);
    health[player] = std::min(health[player] + change, kFullHealth);
    if (health[player] > 0) return false;
    die(player);
    return true;
}

void changescore(int player, int delta) {
    if (is_invulnerable()) return;
    const int32_t even_sum = (score[player] + delta) & ~1;
    score[player] = even_sum < 0 || even_sum >= kScoreLimit ? 0 : even_sum;
}

void korchangestun(int player, int delta) {
    if (is_invulnerable()) return;
    if (difficulty == kDifficultyHard) delta *= 2;
    if (difficulty == kDifficultyEasy) delta /= 2;
    stun[player] = std::max(stun[player] + delta, 0);
}

// Nothing advances `stuntics`, so stun in fact comes back only with a new life.
void korhealstun(int player) {
    if (is_invulnerable() || stun[player] >= kFullStun || stuntics[player] < kTicksPerSecond) return;
    stuntics[player] -= kTicksPerSecond;
    korchangestun(player, 1);
}

void korchangefallz(int player, int32_t floor_z, int32_t ceiling_z) {
    int32_t& eye = posz[player];
    eye += hvel[player];
    fallz[player] += hvel[player];

    if (eye > floor_z - kEyeHeight) {
        if (eye > floor_z - kEyeClearance) {
            eye = floor_z - kEyeClearance;
            hvel[player] = 0;
        }
        land(player);
    }
    if (eye < ceiling_z + kEyeClearance) {
        eye = ceiling_z + kEyeClearance;
        hvel[player] = 0;
    }
}

// Viruses: flames or a force field that cling to a host and hurt it.
#include "game/actors/viruses.h"

#include "engine/world/sprite_lists.h"
#include "game/actors/actor.h"
#include "game/actors/measures.h"
#include "game/actors/spawn.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/kortrace.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/media/korsound.h"
#include "game/player/korgun.h"
#include "game/player/wounds.h"
#include "game/ui/kormessage.h"

namespace {

constexpr SpriteKind kPlayerVirus{.status = Status::PlayerVirus, .shade = -28, .repeat = 18};
// Replaces the vertical repeat of 18 that the kind above gives, so the player's flames stand
// taller than they are wide.
constexpr uint8_t kPlayerVirusHeight = 40;
constexpr SpriteKind kActorVirus{.status = Status::ActorVirus, .shade = -28, .repeat = 20};

constexpr int16_t kPlayerBurnDamage = 64;
constexpr int16_t kPlayerFinalDamage = 8192;
constexpr int kForceFieldDamage = 4;  // per tic

constexpr int16_t kPanicSpeed = 4;  // added to that of an actor on fire
constexpr int kTimePerCharring = 24;
constexpr int kCharredShade = 13;
constexpr int kCharredDamage = 1024;

// 128 or 640 clock units.
int16_t draw_lifetime(const char* tag) {
    // Only bit 9 of the draw counts, and bit 7 is always set. At 3 units a tic, 128 lasts 43 tics,
    // about one second, and 640 lasts 214 tics, a little over five.
    return (krand_intercept(tag) & 512) | 128;
}

// The owner is a player number for a player's virus and a sprite index for an actor's. The status
// tells the two apart, so it must match the kind of host asked about.
bool carries_virus(int host, int status) {
    for (const int index : sprites_with_status(status))
        if (sprite[index].owner == host) return true;
    return false;
}

void set_on_fire(int host, spriterec& flames) {
    spriterec& body = sprite[host];
    flames.xrepeat = body.xrepeat;
    flames.yrepeat = body.yrepeat + 8;
    play_at(Sound::Flames, flames.xy(), kSoundPositioned);

    if (validext(body.extra)) newstatus(host, Status::Pinball);
    // The body is a reference, so this sees the status that newstatus has just set. A host without
    // a valid record isn't sent into that status and normally gains no speed. As attachvirus
    // refuses hosts already in it, the speed isn't added again by new flames.
    if (body.statnum == Status::Pinball) {
        body.xvel += kPanicSpeed;
        body.yvel += kPanicSpeed;
    }
}

// These two return whether the virus has done its work.

bool burn(int index, int host) {
    spriterec& flames = sprite[index];
    spriterec& body = sprite[host];
    // In the engine z grows downwards, so the subtraction lifts the flames, and more so for a
    // taller picture.
    setsprite(index, body.x, body.y, body.z - tile_height(body.picnum) * 16);

    // Here hitag is a timer: 24 / 4 makes one step of shade every 6 tics. A host that starts at
    // shade 0 is charred after 13 steps, or 78 tics, about two seconds. The lotag isn't counted
    // down, so the drawn lifetime doesn't limit these flames.
    flames.hitag += 4;
    if (flames.hitag >= kTimePerCharring) {
        flames.hitag = 0;
        ++body.shade;
    }
    if (body.shade < kCharredShade) return false;
    damagesprite(host, kCharredDamage);
    return true;
}

bool squeeze(int index, int host) {
    const spriterec& body = sprite[host];
    setsprite(index, body.x, body.y, body.z);

    // Unlike flames, the force field runs on its lifetime: 128 units allow 43 tics, and at 4
    // points each that comes to 172 damage.
    sprite[index].lotag -= kTicksPerTic;
    if (!damagesprite(host, kForceFieldDamage)) return false;
    killscore(host, screenpeek, kByVirus);
    return true;
}

}  // namespace

bool playervirus(int player, int picnum) {
    if (!validplayer(player)) crashgame("plrvrus: bad plrnum");
    // Checked before spawning, so a second hit neither renews the lifetime nor adds another
    // sprite.
    if (carries_virus(player, Status::PlayerVirus)) return false;

    spriterec* virus = spawn(kPlayerVirus, cursectnum[player], eye_of(player));
    if (!virus) return false;
    virus->picnum = picnum;
    virus->yrepeat = kPlayerVirusHeight;
    virus->lotag = draw_lifetime("STAT1172");
    virus->owner = player;
    play_at(Sound::Flames, virus->xy(), kSoundPositioned);
    return true;
}

bool attachvirus(int host, int picnum) {
    const spriterec& body = sprite[host];
    // A virus can't be host to another. Hosts in the Pinball status are refused as well, which is
    // where set_on_fire puts them.
    if (is_network_game() || body.statnum == Status::ActorVirus || body.statnum == Status::Pinball) return false;
    if (isanandroid(host) || isahologram(host) || carries_virus(host, Status::ActorVirus)) return false;

    spriterec* virus = spawn(kActorVirus, body.sectnum, body.xyz());
    if (!virus) return false;
    virus->picnum = picnum;
    virus->lotag = draw_lifetime("STAT1216");
    virus->owner = host;
    if (picnum == Tile::Flames) {
        set_on_fire(host, *virus);
    } else {
        play_at(Sound::ForceField, body.xy(), kSoundUnique);
    }
    return true;
}

void run_player_virus(int index) {
    spriterec& virus = sprite[index];
    const int player = virus.owner;
    if (!validplayer(player)) crashgame("plrvirus lost host");
    setsprite(index, posx[player], posy[player], posz[player] + 2048);

    virus.lotag -= kTicksPerTic;
    if (virus.lotag > 0) {
        // The lotag falls by 3, so it is a multiple of 4 on every fourth tic. From 128 that gives
        // 116, 104 and so on down to 8: ten burns of 64. A burn that kills goes straight on to the
        // final damage instead of waiting for the time to run out.
        const bool killed = virus.lotag % 4 == 0 && changehealth(player, -kPlayerBurnDamage);
        if (!killed) return;
    }
    changehealth(player, -kPlayerFinalDamage);
    if (player == screenpeek) showmessage("BURNED");
    rqdeletesprite(index);
}

void run_actor_virus(int index) {
    const spriterec& virus = sprite[index];
    const int host = virus.owner;
    // The host may have gone since the last tic, so this must come before either helper reads its
    // sprite.
    if (host < 0 || host >= kMaxSprites || !sprite[host].in_use()) return rqdeletesprite(index);

    const bool done = virus.picnum == Tile::Flames ? burn(index, host) : squeeze(index, host);
    if (done || virus.lotag <= 0) rqdeletesprite(index);
}

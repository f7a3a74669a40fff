// The players' state, and the sprite that stands for each in the world.
#include "game/player/korplayer.h"

#include "engine/world/sprite_lists.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/level/tiles.h"
#include "game/player/korgun.h"

// Holds the players' state as global arrays and keeps each player's sprite in step with it. The
// eye position is the master copy: place_player_sprite derives the sprite's place from it, so a
// move has to write the position and sector first. initplayersprite creates the sprite and hands
// over to korrestoreplayer, which needs it to exist.
PerPlayer<int32_t> posx, posy, posz, horiz, zoom;
PerPlayer<int16_t> ang, cursectnum, playersprite;
PerPlayer<ViewMode> dimensionmode;

PerPlayer<int32_t> oposx, oposy, oposz, ohoriz, ozoom;
PerPlayer<int16_t> oang, ocursectnum;
bool frameinterpolate;

PerPlayer<int32_t> hvel, fallz;
PerPlayer<bool> autocenter;
PerPlayer<uint8_t> onelev, revolvedoorstat;
PerPlayer<uint16_t> oflags;
int32_t headbob;

PerPlayer<int32_t> health, score, stun, stuntics;
PerPlayer<int16_t> deaths;
PerPlayer<int32_t> invredcards, invbluecards, invaccutrak;

PerPlayer<int16_t> waterfountainwall, waterfountaincnt, slimesoundcnt;
PerPlayer<int16_t> numbombs;
PerPlayer<int32_t> saywatchit;

// One set serves every player and moving sprite, so a result holds only until the next query.
int32_t globhiz, globhihit, globloz, globlohit;
int16_t neartagsector, neartagwall, neartagsprite;
int32_t neartaghitdist, neartagdist;

namespace {

constexpr uint8_t kPlayerRepeat = 24;

}  // namespace

// Called after a jump, this makes both ends of the interpolation equal, so no frame shows the
// player sliding across the gap.
void remember_player_position(int player) {
    oposx[player] = posx[player];
    oposy[player] = posy[player];
    oposz[player] = posz[player];
    oang[player] = ang[player];
    ohoriz[player] = horiz[player];
    ozoom[player] = zoom[player];
    ocursectnum[player] = cursectnum[player];
}

void bring_to_rest(int player) {
    hvel[player] = 0;
    oflags[player] = 0;
    autocenter[player] = false;
}

// Until the first level is prepared `playersprite` is 0, so this does nothing while there are no sprite lists.
void initplayersprite(int player) {
    if (playersprite[player] >= 0) return;
    const int spritenum = rqinsertsprite(cursectnum[player], Status::Player);
    if (spritenum < 0) crashgame("initplayersprite: rqinsertsprite on player %d failed", player);
    // Stored before korrestoreplayer runs, since that indexes `sprite` through it and -1 would
    // fall outside the array.
    playersprite[player] = static_cast<int16_t>(spritenum);

    spriterec& body = sprite[spritenum];
    body.cstat = kSpriteBlocking | kSpriteHitscan;
    body.picnum = Tile::PlayerWalk;
    // Player 2 in a network game gets palette 16 + 2 = 18 and owner 4096 + 2 = 4098.
    body.pal = is_network_game() ? kFirstPlayerPalette + player : 0;
    body.owner = static_cast<int16_t>(kPlayerOwnerBase + player);
    korrestoreplayer(player);
}

void korrestoreplayer(int player) {
    place_player_sprite(player);
    spriterec& body = sprite[playersprite[player]];
    body.xrepeat = body.yrepeat = kPlayerRepeat;

    horiz[player] = kLevelHorizon;
    health[player] = kFullHealth;
    stun[player] = kFullStun;
    fallz[player] = 0;
    invredcards[player] = invbluecards[player] = invaccutrak[player] = 0;

    fireseq[player] = drawweap[player] = dieframe[player] = 0;
    restockammo(player);
    // Assigned, not merged, so weapons picked up earlier are lost.
    weapons[player] = gun_bit(Gun::Pistol) | gun_bit(Gun::Shrike) | (is_network_game() ? 0 : gun_bit(Gun::Force));
}

void place_player_sprite(int player) {
    // z grows downward, so adding the eye height reaches the feet: an eye at z 1000 puts the
    // sprite at 9704.
    setsprite(playersprite[player], posx[player], posy[player], posz[player] + kEyeHeight);
    sprite[playersprite[player]].ang = ang[player];
}

// Pass a real sprite index: -1 would match a player who has no sprite yet, and an unmatched number
// is used to index `sprite`.
bool isaplayersprite(int spritenum) {
    for (int player : connected_players())
        if (playersprite[player] == spritenum) return true;
    if (sprite[spritenum].statnum == Status::Player) crashgame("isplrspr: non plr has statnm 8");
    return false;
}

void refuse_player_sprite(int spritenum, int check) {
    if (isaplayersprite(spritenum)) crashgame("messing w plrsprite at %d", check);
}

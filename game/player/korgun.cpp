// The players' guns: ownership, ammunition, and the cadence of raising, firing and lowering.
#include "game/player/korgun.h"

#include "engine/world/records.h"
#include "game/actors/measures.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/kortic.h"
#include "game/level/kormission.h"
#include "game/media/korsound.h"
#include "game/player/gun_table.h"
#include "game/player/shots.h"
#include "game/ui/kormessage.h"

// Runs each player's gun as a small state machine kept in per-player globals. A press of the fire
// key moves fireseq from 0 to 1; the step made each tic then takes it up through the raising
// frames, round the firing frames while the trigger is held, and back down to 0. The gun shown may
// differ from the one selected until fireseq is 0, so a change of gun first lowers the old one.
// Saving and loading copy part of this state through GunState, which is checked before it replaces
// anything live.
PerPlayer<int32_t> weapons, lastgun, fireseq, firedonetics, lastchaingun, drawweap, dieframe;
PerPlayer<int16_t> ammo1, ammo2, ammo3, ammo4, ammo5, ammo6, ammo7, ammo8;
bool notininventory = false;

namespace {

// Indexed by gun number, so ammo1 belongs to gun 0. Keep the order of the Gun constants here and
// in the table below.
constexpr std::array<PerPlayer<int16_t>*, Gun::Count> kCounters = {&ammo1, &ammo2, &ammo3, &ammo4,
                                                                   &ammo5, &ammo6, &ammo7, &ammo8};
constexpr std::array<int16_t, Gun::Count> kStartingAmmunition = {100, 50, 20, 0, 100, 0, 0, 0};

constexpr int kRaisingFrameTime = 4;  // clock units

// How the other players of a network game see this one.
constexpr int kAimPoseTics = 16;
constexpr int kFirePoseTics = 8;
constexpr int kDeathFrameTime = 20;  // clock units
// While this is above 0 the sprite keeps its pose; at 0 it goes back to standing or walking.
PerPlayer<int> pose_tics_left;

bool is_gun(int gun) {
    return gun >= 0 && gun < Gun::Count;
}

void hold_pose(int player, int16_t picture, int tics) {
    sprite[playersprite[player]].picnum = picture;
    pose_tics_left[player] = tics;
}

// Returns false while the player is dying.
bool animate_player_sprite(int player) {
    int16_t& picture = sprite[playersprite[player]].picnum;
    if (dieframe[player] > 0) {
        // At 20 clock units a picture, a dieframe of 45 shows PlayerDeath + 2.
        picture = Tile::PlayerDeath + dieframe[player] / kDeathFrameTime;
        dieframe[player] += kTicksPerTic;
        return false;
    }
    // The death pictures start on the next call; this one still returns true, so the gun gets one
    // more step.
    if (health[player] < 0) dieframe[player] = kTicksPerTic;

    const SyncRecord& input = syncs[player];
    if (pose_tics_left[player] > 0) {
        --pose_tics_left[player];
    } else if (input.holds(kInputFire)) {
        hold_pose(player, Tile::PlayerAim, kAimPoseTics);
    }
    if (pose_tics_left[player] == 0) picture = input.vel == 0 && input.svel == 0 ? Tile::PlayerStand : Tile::PlayerWalk;
    return true;
}

// Another gun has been selected, or the ready one is to be put away.
void lower_if_asked(int selected, int player, bool trigger_held) {
    int32_t& phase = firedonetics[player];
    // Without the test for Lowering, later tics could send fireseq back to the last raising frame
    // and undo the descent.
    const bool changes_gun = selected != lastgun[player] && phase != GunPhase::Lowering;
    const bool conceals = !trigger_held && syncs[player].holds(kInputConceal) && phase == GunPhase::Ready;
    if (!changes_gun && !conceals && phase != GunPhase::LoweringRequested) return;

    phase = GunPhase::Lowering;
    drawweap[player] = 0;
    fireseq[player] = guntype[lastgun[player]].last_raising_frame();
}

// The sound is that of the selected gun, even when the shot is the last of the one being put away.
void fire(int selected, int player) {
    if (is_network_game() && selected != Gun::Glove) {
        play_at(Sound::PlayerGun + selected, eye_of(player).xy(), kSoundFixedPan);
    } else {
        play_unpositioned(Sound::PlayerGun + selected);
    }
    shootgun(player, lastgun[player]);
    if (is_network_game()) hold_pose(player, Tile::PlayerFire, kFirePoseTics);
}

// Plays `frame` of the shown gun, and returns the one to follow it.
int step_gun(int selected, int player, int frame, bool trigger_held) {
    const gunrecord& gun = guntype[lastgun[player]];
    const int raised = gun.last_raising_frame();
    // Read before the shot, so a shot that empties the gun still finishes its step as a loaded
    // one.
    const bool loaded = hasammo(lastgun[player], player);
    int32_t& phase = firedonetics[player];

    if (frame > raised && loaded) {
        // If the last raising frame is 3, frame 4 reads action[0], which is 0, and frame 5 reads
        // action[1], which is 1 and shoots.
        if (gun.action[frame - raised - 1] != 0) fire(selected, player);
        // The cycle wraps to the ready pose without looking at the trigger; a release is noticed
        // there on the next step.
        if (frame >= gun.last_frame()) return raised + 1;
        phase = trigger_held ? GunPhase::Firing : GunPhase::Ready;
        if (!trigger_held) return raised;
    }

    // A gun being put away goes down one frame a step until it reaches 0.
    if (drawweap[player] == 0) return phase == GunPhase::Lowering ? frame - 1 : frame;
    // An empty gun stops at the last raising frame, or stays on the firing frame where it ran out.
    if (frame < raised || loaded) return frame + 1;
    if (!trigger_held) phase = GunPhase::Ready;
    return frame;
}

// Pairs each field of the block with the global that it keeps, for copying either way.
void pair_with_globals(auto& state, auto&& copy) {
    copy(state.fireseq, fireseq);
    for (int gun = 0; gun < Gun::Count; ++gun) copy(state.ammunition[gun], *kCounters[gun]);
    copy(state.weapons, weapons);
    copy(state.firedonetics, firedonetics);
    copy(state.lastgun, lastgun);
    copy(state.goreflag, goreflag);
}

bool is_valid_for_player(const GunState& state, int player) {
    const int gun = state.lastgun[player];
    const int phase = state.firedonetics[player];
    // The gun number is tested first because it indexes guntype in the test after it.
    return is_gun(gun) && state.fireseq[player] >= 0 && state.fireseq[player] <= guntype[gun].last_frame() &&
           phase >= GunPhase::Lowering && phase <= GunPhase::LoweringRequested;
}

}  // namespace

void fields(auto& io, GunState& state) {
    io(state.fireseq, state.ammunition, state.weapons, state.firedonetics, state.lastgun, state.goreflag);
}

bool validplayer(int player) {
    for (const int connected : connected_players())
        if (connected == player) return true;
    return false;
}

// Does not check `gun`, which must be 0 to 7; hasammo does so before calling it.
int16_t& ammunition(int gun, int player) {
    return (*kCounters[gun])[player];
}

bool hasammo(int gun, int player) {
    return is_gun(gun) && ammunition(gun, player) > 0;
}

void restockammo(int player) {
    for (int gun = 0; gun < Gun::Count; ++gun) ammunition(gun, player) = kStartingAmmunition[gun];
}

bool korhasweapon(int gun, int player) {
    // In the matrix the glove is granted and the rest refused, whatever `weapons` says.
    if (mission == kMatrixMission) {
        if (gun != Gun::Glove && player == screenpeek) notininventory = true;
        return gun == Gun::Glove;
    }
    if (gun == Gun::Glove) {
        if (player == screenpeek) showmessage("ONLY IN MATRIX");
        return false;
    }
    // Gun 2, for example, is bit 0x10000000.
    const bool owned = (weapons[player] & gun_bit(gun)) != 0;
    if (!owned) notininventory = true;
    return owned;
}

void korfiregun(int gun, int player) {
    // oflags still holds the previous tic's keys here, since act updates it after this call.
    const bool fresh_press = (oflags[player] & kInputFire) == 0;
    if (fireseq[player] == 0 && (fresh_press || korgunrep(gun))) fireseq[player] = 1;
}

void koranimweap(int gun, int player) {
    if (!is_gun(gun)) crashgame("gun589: Invalid gun number (%d,p=%d)", gun, player);
    if (is_network_game() && !animate_player_sprite(player)) return;

    const int frame = fireseq[player];  // a step that is due plays this frame, even if the gun starts down first
    if (frame == 0) {
        lastgun[player] = gun;
        return;
    }

    // Firing counts only for the gun shown, so holding the key cannot keep the old gun up once
    // another is selected.
    const bool trigger_held = gun == lastgun[player] && syncs[player].holds(kInputFire);
    if (trigger_held) drawweap[player] = 1;
    lower_if_asked(gun, player, trigger_held);

    const gunrecord& shown = guntype[lastgun[player]];
    // Raising and lowering share the short frame time; only frames past the raising ones use the
    // gun's own.
    const int frame_time = frame > shown.last_raising_frame() ? shown.tics : kRaisingFrameTime;
    if (lockclock < lastchaingun[player] + frame_time) return;
    lastchaingun[player] = lockclock;
    fireseq[player] = step_gun(gun, player, frame, trigger_held);
}

void korgunsave(ByteWriter& writer) {
    GunState state;
    pair_with_globals(state, [](auto& saved, const auto& live) { saved = live; });
    writer(state);
}

std::optional<GunState> read_gun_state(ByteReader& reader) {
    const auto state = reader.read<GunState>();
    for (int player = 0; player < kMaxPlayers; ++player)
        if (!is_valid_for_player(state, player)) return std::nullopt;
    // A short read is rejected here, even if the values it left happen to pass the checks above.
    return reader.ok() ? std::optional(state) : std::nullopt;
}

// Expects a state that read_gun_state accepted, because lastgun later indexes guntype unchecked.
void korgunload(const GunState& state) {
    pair_with_globals(state, [](const auto& saved, auto& live) { live = saved; });
}

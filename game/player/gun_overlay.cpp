// Draws the gun in the player's hand, and its cross-hair.
#include <algorithm>

#include "engine/scene/view.h"
#include "engine/world/records.h"
#include "game/app/koroptions.h"
#include "game/app/kortic.h"
#include "game/player/gun_table.h"
#include "game/player/korgun.h"
#include "game/ui/kordraw.h"

namespace {

constexpr Point2 kGunCentre{kReferenceWidth / 2, kReferenceHeight / 2};
constexpr int kCrossHairShade = 16;

// The sway of a ready gun while the player walks. There is one for the whole game: only one view is drawn.
constexpr std::array<Point2, 10> kBobOffsets = {
    {{0, 0}, {2, 2}, {4, 4}, {6, 6}, {8, 8}, {8, 10}, {8, 8}, {6, 6}, {4, 4}, {2, 2}}};
constexpr int kFramesPerBobStep = 4;
size_t gunbob = 0;  // the present offset
int bobtics = 0;    // frames spent at it

void draw_cross_hair() {
    const ScreenRectangle window = view_window();
    const int tile = difficulty <= kDifficultyEasy ? Tile::EasyCrossHair : Tile::CrossHair;
    overwritesprite((window.x1 + window.x2) / 2, (window.y1 + window.y2) / 2, tile, kCrossHairShade, kOverlayCentred,
                    0);
}

// fireseq counts from 1 here, since kordrawgun draws nothing at 0: before the ready phase, 1 gives
// gun.pic itself and 3 gives gun.pic + 2.
int gun_picture(int player) {
    const gunrecord& gun = guntype[lastgun[player]];
    return firedonetics[player] >= GunPhase::Ready ? gun.firepic : gun.pic + fireseq[player] - 1;
}

// In the matrix the ready hand points the way.
std::optional<int> glove_gesture(const SyncRecord& input) {
    // Strafing hides turning, and turning hides rising and sinking. Running matters only to the
    // last two.
    const bool fast = input.holds(kInputRun);
    if (input.svel != 0) return input.svel < 0 ? Tile::GloveStrafeLeft : Tile::GloveStrafeRight;
    if (input.angvel != 0) return input.angvel < 0 ? Tile::GloveTurnLeft : Tile::GloveTurnRight;
    if (input.holds(kInputJump)) return fast ? Tile::GloveRiseFast : Tile::GloveRise;
    if (input.holds(kInputCrouch)) return fast ? Tile::GloveSinkFast : Tile::GloveSink;
    return std::nullopt;
}

// The glove is ruled out first, so that it stays still even if the gun table lists it as a
// firepic.
bool sways(int picture) {
    if (picture == Tile::GloveReady) return false;
    return picture == Tile::SpareGunReady ||
           std::any_of(guntype.begin(), guntype.end(),
                       [picture](const gunrecord& gun) { return gun.firepic == picture; });
}

// Standing still freezes the sway where it is. Walking takes 4 frames a step, so 40 for all ten
// offsets; running steps with every frame and needs 10. Moving with a picture that does not sway
// starts the cycle over.
void advance_bob(const SyncRecord& input, int picture) {
    if (input.vel == 0 && input.svel == 0) return;
    if (!sways(picture)) {
        gunbob = 0;
    } else if (++bobtics >= kFramesPerBobStep || input.holds(kInputRun)) {
        bobtics = 0;
        gunbob = (gunbob + 1) % kBobOffsets.size();
    }
}

// The hand is shaded like the floor of the player's sector. The sector number is checked before it
// is used as an index, and shade 0 stands in when it is not valid.
void draw_hand(int player, Point2 centre, int picture) {
    const int shade = is_valid_sector(cursectnum[player]) ? sector[cursectnum[player]].floorshade : 0;
    overwritesprite(centre.x, centre.y, picture, shade, kOverlayCentred | kOverlayScaled, 0);
}

}  // namespace

// While fireseq is 0 nothing is drawn, not even the cross-hair. A glove gesture returns early: it
// is drawn at the plain centre and leaves the sway untouched.
void kordrawgun(int player) {
    if (fireseq[player] == 0) return;
    if (toggles[kToggleReticule] != 0 && dimensionmode[player] == ViewMode::Normal) draw_cross_hair();

    const int picture = gun_picture(player);
    if (picture == Tile::GloveReady) {
        if (const std::optional<int> gesture = glove_gesture(syncs[player]))
            return draw_hand(player, kGunCentre, *gesture);
    }
    advance_bob(syncs[player], picture);
    draw_hand(player, kGunCentre + kBobOffsets[gunbob], picture);
}

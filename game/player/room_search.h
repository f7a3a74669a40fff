// Room to stand, when the walls have moved.
//
// Doors, trains, vehicles, lifts and drag sectors move walls, floors and ceilings without asking the players in their
// way. After the movers of each tic this step looks at each player once, told what his walk did, and moves only a
// player whom they force out of his own sector; one whom a mover merely brushes is moved only as pushmove moves him.
//
// - Nudged: pushmove moved him off the walls in his walk. It leaves him as near as 124 to a wall, where clipmove lets
//   his next step through it, so he is pushed on along pushmove's own way to where clipmove holds him, a few units.
// - Slid under: a sector has moved under his point. When it is a vehicle's, the vehicle's rules say whom it carries
//   (whoever already stands in its sectors) and what becomes of anyone else that its crush walls meet, and he is left
//   to them: he stays filed in his own sector, the road that it runs on, while his point lies in its deck,
//   until its crush walls reach him. Any other is not his to take, since a mover carries only whoever stood in it: he
//   is forced out, and is never put in that sector.
// - Forced out: pushmove cannot free him (the walk found him squeezed, or the movers squeezed him), no sector holds
//   his point, another sector slid under it, or a lift went down from under him: his walk left him room to stand
//   upright, the floor that now holds him up is a neighbouring sector's, his own lies more than a step below it there,
//   and what is over him leaves no room to stand upright on it. A ceiling that comes down over his own floor, or a
//   floor that rises under it, does not force him out, nor does one over him where he stands beside a sill or a step
//   whose top holds him up: he squats under it, and is crushed once too little is left, as the walk has it. A player
//   who is forced out is put at the nearest place within reach where he fits: the walls leave clipmove's clearance, no
//   blocking sprite of any sector is in the way, no sector beside it too high or too low for him comes within that
//   clearance, his eye keeps its clearances from floor and ceiling (so he is never put up on a ledge), the straight
//   way there crosses no wall but a sliding door's that clipmove would stop him at (one with nothing behind it, one
//   that blocks, or a portal into a sector too high or too low for him there), and, for whom a lift forced, there is
//   room to stand upright on a floor at the level of his own. His side is the sectors that he reaches from where he
//   stood without passing through a sliding door; from within a door, through its portals on his half of its panels'
//   line, and a room that the other half reaches too, as when the door stands within one room, is split by that
//   line. The nearest place on his side wins; only when his side has no room, the nearest place elsewhere, which for
//   a door that shut on him is its other side: to be put through a door that shut on him is what a player would
//   rather have than to be squeezed to death on his own side of it. Where nothing fits he goes to the nearest point
//   of the last sector that he stood in, and his next pushmove squeezes him there. A sector that he is put in is
//   entered as if walked into.
#pragma once

// What the walk's pushmove did to him.
enum class Push {
    Free,      // it did not move him
    Nudged,    // it moved him off the walls, and freed him
    Squeezed,  // it could not free him, and hurt him
};

// What the walk hands to the step after the movers of the same tic, so nothing of it outlives the tic.
struct WalkOutcome {
    Push push = Push::Free;
    bool upright = false;  // the ceiling where the walk left him let him stand upright
};

// Runs after the walls of a tic have moved, once for each player, with what his walk in this tic did.
void make_room_after_movers(int player, WalkOutcome walked);

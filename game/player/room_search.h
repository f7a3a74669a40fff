// Room to stand, when the walls have moved.
//
// Doors, trains, vehicles and drag sectors move walls without asking the players in their way, and can leave one in
// no sector, inside a wall, or squeezed past what pushmove can free. After the movers of each tic this finds him the
// nearest place where he fits, on his side of the door that shut on him, so that a closing door never ends the game.
#pragma once

// Runs after the walls of a tic have moved: doors, trains, vehicles, drag sectors. A player whom they left in no
// sector, inside a wall or squeezed past what pushmove can free is put at the nearest place where he fits, clear of
// blocking sprites and at a height that he could stand at, on the side of a sliding door that he was on (else in the
// sector that he was in), and enters its sector. One who is still in a sector but has moved out of it takes the
// sector that holds him. Where nothing within reach fits he goes back into the last sector that he stood in, and his
// next pushmove squeezes him.
void make_room_after_movers(int player);

// Says that pushmove moved the player off the walls in this tic's walk. It leaves him as near as 124 to a wall, where
// clipmove lets his next step through it, so after the movers of the tic he stays only where clipmove holds him.
void note_pushed_off_walls(int player);

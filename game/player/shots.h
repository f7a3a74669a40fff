// What each gun does when it goes off.
#pragma once

// Fires one shot along the player's view. A dead player and an empty gun fire nothing.
void shootgun(int player, int gun);

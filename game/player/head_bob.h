// The rise and fall of the view while the player walks.
#pragma once

// Advances `headbob` by one tic of walking. It swings between about -512 and 512.
void korheadbob();

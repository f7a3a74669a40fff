// Viruses: flames or a force field that cling to a host and hurt it. The virus's `owner` names the host.
#pragma once

// Both return whether a virus was attached. A host carries one at most; machines and holograms none.
bool playervirus(int player, int picnum);
bool attachvirus(int host, int picnum);

// One tic of a virus.
void run_player_virus(int index);
void run_actor_virus(int index);

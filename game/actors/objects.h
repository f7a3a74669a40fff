// One tic of each kind of object: things that are thrown, dropped, afloat or piled up.
#pragma once

void run_tossed(int index);    // flies, and bounces three times
void run_fused(int index);     // a grenade that has landed; `hitag` counts its tics
void run_dropped(int index);   // slides to a stop
void run_floating(int index);  // bobs and drifts within its sector
void run_stacked(int index);   // rests on another object until that is gone
void run_falling(int index);

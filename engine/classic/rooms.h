// The front-to-back pass, whose two halves call each other: drawing a portal scans the sector behind it.
#pragma once

namespace classic {

// Adds the sprites, scans and bunches of a sector, and of any behind a portal that the eye all but touches.
void scansector(int sectnum);

// Which of two bunches is nearer, as wallfront answers for walls; kNoOrder when they share no column.
int bunchfront(int bunch1, int bunch2);

// Draws a bunch's ceiling, floor and walls, narrows the open intervals, and scans what shows through its portals.
void drawalls(int bunch);

// The first bunch of a mirror pass: the mirror itself, seen from behind. Finds the area for flip_mirror.
void draw_mirror_opening();

// Whether a portal's own ceiling, and floor, close the rows beyond them. Not while the eye is above its ceiling, or
// below its floor, as it may be under a sky.
extern bool globparaceilclip, globparaflorclip;

}  // namespace classic

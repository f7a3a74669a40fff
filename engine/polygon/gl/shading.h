// Shades, tints and fog, as the OpenGL mode shows them.
#pragma once

#include <cstdint>

#include "engine/polygon/gl/draw_calls.h"
#include "engine/world/records.h"

// The fog of whatever is drawn next.
extern int32_t gfogpalnum;  // its colour is this palette lookup's
extern float gfogdensity;

// Takes the fog from a sector's floor palette and visibility.
void set_sector_fog(const sectorrec& source);

// Gives a draw the current fog.
void apply_fog(drawpolycall& call);

// White at shade 0 and below, black from `numpalookups` on.
GlColour shade_colour(int shade, float alpha);

// The colour multiplied by a palette's tint.
GlColour tinted(GlColour colour, int palnum);

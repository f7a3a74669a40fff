// Starting and stopping the engine.
#pragma once

#include <cstddef>

#include "engine/art/palette.h"  // engineerrstr

// Logs the banner, starts the platform and lists the video modes: enough for a start window. Returns 0.
int preinitengine();

// Checks the maths tables, loads the palette and starts the polygon renderer; calls preinitengine when the program has
// not. 0, or 1 with the reason in engineerrstr.
int initengine();

// Stops the engine and the platform and closes the log. Safe at any stage of start-up; initengine may follow.
void uninitengine();

// The engine's allocation entries: plain malloc and free.
void* kmalloc(size_t size);
void kfree(void* block);

// A hook for loading a voxel slot on demand. It does nothing: slots are loaded up front by qloadkvx.
void loadvoxel(int slot);

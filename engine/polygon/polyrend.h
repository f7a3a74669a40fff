// The polygon renderer, as the rest of the engine sees it: it draws in render modes 1 to 3 and owns the OpenGL state,
// the textures and the models.
#pragma once

#include <cstdint>
#include <string>

// ---- Start, reset and shutdown

extern int32_t hicfirstinit;  // not 0 once the replacement-texture tables are set up
extern uint8_t mdinited;      // not 0 once the model tables are set up

void polyrend_initosdfuncs();  // registers the console commands
void hicinit();                // forgets every replacement texture, skybox and tint
void mdinit();                 // sets up the model tables, empty
void freeallmodels();
void PTCacheLoadIndex();  // opens the texture cache on disk
void PTCacheUnloadIndex();
void PTClear();  // frees every texture

void polyrend_glreset();  // deletes every OpenGL object, so that the next context makes them again
void polyrend_glinit();   // sets the OpenGL state and loads the shaders

// ---- The view and the frame

extern float gtang;              // the view's roll, in radians
extern int32_t mdtims, omdtims;  // the model animation clock at this frame and at the last, in milliseconds

void polyrend_setview();         // the view window has changed
void polyrend_nextpage();        // draws the palette fade over the finished frame
void polyrend_aftershowframe();  // the frame has been shown

// ---- Art that has changed

inline constexpr int kInvalidateClamped = 4;

// Marks for reload a tile's repeating textures, or with kInvalidateClamped its clamped ones.
void polyrend_texinvalidate(int tile, int palnum, int flags);
void polyrend_texinvalidateall();

// Replaces a voxel slot's model (voxfree, then voxload into voxmodels) with one made from the file.
void replace_voxel_model(int slot, const std::string& filename);

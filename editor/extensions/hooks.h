// The game layer: everything that the editor knows about Korvax reaches its game-neutral core through these hooks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/bytes.h"

// ---- Start and end

inline constexpr const char* defsfilename = "korvax.def";  // the definitions file

inline constexpr int kEngineFailed = -1;
inline constexpr int kNoSettingsFile = 1;

// Finds the data, reads the settings and starts the engine. 0, or one of the two results above.
int ExtInit();
// What kept ExtInit from making or entering the per-user folder, if anything. ExtInit has printed it already, before
// the log was open; this gives it once, for the log alone.
std::optional<std::string> take_user_folder_problem();
// The same for the message with which ExtInit gave kEngineFailed, shown in a box (after the group files refused) and
// on standard output.
std::optional<std::string> take_engine_failure();
// Closes the group files and writes the settings.
void ExtUnInit();

// ---- Maps

// After a map has been loaded: reads its sprite extension records, and names the window after it.
void ExtLoadMap(const std::string& path);
// While a map is being saved: what is to follow its `map_size` bytes, so that both reach the disk as one.
Bytes ExtSaveMap(const std::string& path, size_t map_size);
// When a new map is begun: frees the old one's records.
void ExtNewMap();

// Called, when set, before any sprite is deleted.
extern void (*ExtDeleteSprite)(int spritenum);

// This game has nothing to do at these moments.
inline void ExtPreLoadMap() {}
inline void ExtPreSaveMap() {}
inline void ExtPreCheckKeys() {}    // before drawrooms
inline void ExtAnalyzeSprites() {}  // between drawrooms and drawmasks
inline void ExtCleanUp() {}

// ---- Once in each frame of either mode. In the 3D mode it runs `editinput`.

void ExtCheckKeys();

// ---- The labels on the 2D map; empty for none.

std::string ExtGetSectorCaption(int sectnum);
std::string ExtGetWallCaption(int wallnum);
std::string ExtGetSpriteCaption(int spritenum);

// ---- F5 to F8. The 2D mode selects the status bar before it calls these.

void ExtShowSectorData(int sectnum);
void ExtShowWallData(int wallnum);
void ExtShowSpriteData(int spritenum);
void ExtEditSectorData(int sectnum);
void ExtEditWallData(int wallnum);
void ExtEditSpriteData(int spritenum);

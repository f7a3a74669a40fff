// The map browser: folders on the left and maps on the right, drawn in the 2D mode's map area.
#pragma once

#include <string>
#include <string_view>

// Going in, its folder is where the browser starts; after a choice, the chosen map's path.
extern std::string selectedboardfilename;

// Browses the local file system (1) or the game's (0); the values are `pathsearchmode`'s, which is left at the file
// system of the choice. 0 when a map was chosen; -1, with `pathsearchmode` as it was, when cancelled.
int menuselect(int mode);

// Makes the browser's two lists anew, for the files in `path` that match `pattern`.
void getfilenames(const std::string& path, const std::string& pattern);

// Empties both lists.
void clearfilenames();

// The part of a path after its last "/".
std::string_view findfilename(std::string_view path);

// The search path: the folders in which loose resource files are looked for, after the current folder.
//
// Loose names follow the file system, so their case matters. Main thread only.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// 0: names are looked up through the current folder and the search path. Nonzero (the editor's file browser): a name
// is first taken as a file path as it stands, and a listing shows only the folder it was given.
extern int32_t pathsearchmode;

// Puts a folder in front of those added before. Returns 0, -2 when it does not exist, or -1 when it is no folder or
// cannot be examined.
int addsearchpath(std::string_view path);

// The folders added so far, newest first, each ending in "/".
const std::vector<std::string>& search_paths();

// The path of the first file or folder of that name.
std::optional<std::string> findfrompath(std::string_view name);

// Where findfrompath finds nothing: the system's reason (an errno) when something of that name is there all the same
// but cannot be reached, as a link that leads nowhere or round in a loop. None when nothing is there.
std::optional<int> unreachable_from_path(std::string_view name);

// open() and fopen() on what findfrompath finds, so the file must exist whatever the flags. -1 or null on failure.
int openfrompath(std::string_view name, int flags, mode_t permissions);
FILE* fopenfrompath(std::string_view name, const char* mode);

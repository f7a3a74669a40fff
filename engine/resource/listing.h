// Listings for a file browser: the names that the loose folders, the ZIP archives and the group files hold together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The kind of an entry and, as bits, what klistpath is asked for.
inline constexpr int32_t kListFiles = 1;
inline constexpr int32_t kListFolders = 2;
inline constexpr int32_t kListDrives = 4;
inline constexpr int32_t kListPackedOnly = 0x100;  // leave out the folders on disk

// Where an entry was found. Of two equal names the lower rank hides the higher.
inline constexpr int32_t kSourceDrive = 0;
inline constexpr int32_t kSourceCurrentFolder = 1;  // the search paths follow: 2, 3, ...
inline constexpr int32_t kSourceArchive = 0x7ffffffe;
inline constexpr int32_t kSourceGroup = 0x7fffffff;

struct pathlistentry {
    std::string name;
    int32_t kind;
    int32_t source;
};

using PathList = std::vector<pathlistentry>;

// The names directly under `path` that match the wildcard `mask`, sorted, each once. A list of folders has ".." unless
// the path is the root. See pathsearchmode for how the path is taken.
PathList klistpath(std::string_view path, std::string_view mask, int32_t kinds);

// Empties a list.
void klistfree(PathList& list);

// Inserts a name in order; drives go to the end. Returns 0, or 1 when an equal name of the same or a lower rank stays.
int klistaddentry(PathList& list, std::string_view name, int32_t kind, int32_t source);

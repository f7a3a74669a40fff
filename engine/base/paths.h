// Paths, file masks and the contents of folders.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The longest path that the programs handle, in characters.
inline constexpr size_t kLongestPath = 1023;

// Normalises a path: "a/./b//c/../d" becomes "a/b/d". A leading ".." is dropped, and so is everything behind the 64th
// part. With `remove_file_name` the result is the folder and ends in "/": "maps/e1.map" gives "maps/", "e1.map" gives
// "/".
void Bcorrectfilename(std::string& path, bool remove_file_name);

// The same, after putting a relative path behind the current folder. Returns 0; or -1, with the path unchanged, when
// the current folder cannot be read or the result would be longer than kLongestPath.
int Bcanonicalisefilename(std::string& path, bool remove_file_name);

// What follows the last "/".
std::string_view file_name_of(std::string_view path);

// Matches a name against a mask of "?" and "*", ignoring case. An empty mask matches every name.
bool Bwildmatch(std::string_view name, std::string_view pattern);

// One entry of a folder. Links are followed; mode, size and time are 0 when the entry cannot be examined.
struct Bdirent {
    std::string_view name;  // valid until the next read or the close
    uint32_t mode = 0;
    int64_t size = 0;   // bytes
    int64_t mtime = 0;  // seconds since the epoch
};

struct OpenFolder;
int Bclosedir(OpenFolder* folder);

struct FolderCloser {
    void operator()(OpenFolder* folder) const { Bclosedir(folder); }
};
using FolderHandle = std::unique_ptr<OpenFolder, FolderCloser>;

// Null when the folder cannot be opened.
FolderHandle Bopendir(const std::string& path);

// The next entry, "." and ".." included; null at the end.
const Bdirent* Breaddir(const FolderHandle& folder);

// The names of the system's drives. Linux has none.
std::vector<std::string> Bgetsystemdrives();

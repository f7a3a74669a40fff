// Group files: the engine's own archive format, and the list of those that are open.
//
// A group file is the signature, a 32-bit count, that many directory entries of a 12-byte name and a 32-bit size, and
// then the entries' data back to back. There are no folders and no compression.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

inline constexpr std::string_view kGroupSignature = "YomZanquorip";
inline constexpr size_t kGroupNameWidth = 12;  // padded with zeros; a name this long has no terminator

struct groupentry {
    std::string name;
    int64_t offset;  // of the data, in the file
    int32_t size;
};

struct GroupFile {
    Descriptor file;
    std::vector<groupentry> entries;

    // The last entry of that name, ignoring case; null when there is none.
    const groupentry* find(std::string_view name) const;
};

// The open group files, oldest first.
const std::vector<GroupFile>& group_files();

// What becomes of a file that is there but is no group file: too short for a header, or of another signature. Where a
// file is only tried, one of another kind holds nothing that is missing, so it is passed over without a word; a file
// that a program takes its data from, or that the user names for his maps, is refused with the reason, as it would
// otherwise seem not to be there at all.
enum class ForeignFile { PassedOver, Refused };

// Reads the directory of a file and adds it to the list; returns its descriptor. Returns -1 when the list is full or
// the file is no group file (said of `name` if that is to be refused), and also, logging `name`, when it is a damaged
// one: its directory is cut short, or its entries' sizes add up to more data than the file holds.
int add_group_file(Descriptor file, std::string_view name, ForeignFile foreign = ForeignFile::PassedOver);

// True when a group file that was refused as damaged may have held `name`: its directory lists it, or was itself lost
// while no open group file holds a file of the same kind (extension), which would be where that one came from. What
// such a file held is still there for a repair, though nothing can be read from it.
bool damaged_group_may_hold(std::string_view name);

// What was said of each group file that was there but refused since the list was last emptied (damaged, empty, a
// folder, out of reach), one line each, so that a failure it causes later can say where it began. Empty when none was.
std::string refused_group_files();
void refuse_group_file(const std::string& reason);  // logs the reason, with a line end, and keeps it

// Forgets the group files that were refused as damaged, and what was said of those refused.
void forget_damaged_group_files();

// Closes the group file with that descriptor, if there is one.
void remove_group_file(int descriptor);

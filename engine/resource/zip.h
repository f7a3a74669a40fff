// ZIP archives: one index of the members of all registered archives, one open member, and a wildcard search.
//
// Members may be stored or deflated. There is no ZIP64, encryption or CRC check, and a member whose sizes are left to
// a data descriptor reads as empty. Names ignore case and take "\" for "/". The programs reach all this through
// resource_file.h. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// In front of a name, says that it is an archive member and not a file on disk.
inline constexpr char kMemberMark = '|';

// Longer member names, wildcards and search results are passed over.
inline constexpr size_t kMaxMemberName = 259;

// Adds an archive's members to the index, where they hide older ones of the same name. Returns 0, or -1 when it is
// unreadable or damaged; the members before the damage stay.
int kzaddstack(const std::string& path);

// Forgets every archive; returns 0.
int kzuninit();

// Opens the member stream, in place of the one before. A name without kMemberMark is first tried as a file on disk.
bool kzopen(std::string_view name);

// The same for a name that can only be a member.
bool kzipopen(std::string_view name);

// Returns the number of bytes delivered; 0 when no stream is open; -1, without moving, for damaged data.
int32_t kzread(void* buffer, int32_t size);

// The next byte as a signed value, -128..127, or -1 when there is none.
int kzgetc();

// These four answer -1 when no stream is open.
int32_t kzseek(int32_t offset, int whence);  // the new position, clamped to the member; nothing is decoded yet
int32_t kztell();
int32_t kzfilelength();
int kzeof();  // 1 at the end, else 0

void kzclose();

// Starts a search, whose results kzfindfile gives one by one: first the matching entries of the wildcard's folder on
// disk (folders with a closing "/"), then the matching members, newest first and behind kMemberMark.
void kzfindfilestart(std::string_view wildcard);
std::optional<std::string> kzfindfile();

// Matches a member name: "?" is any one character, "*" any run, separators included. An empty pattern matches all.
bool wildmatch(std::string_view name, std::string_view pattern);

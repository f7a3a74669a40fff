// Resource files: every data file is opened here by name, and read without knowing where its bytes lie.
//
// A name is looked for as a loose file (search_path.h), then in the ZIP archives, then in the group files, each from
// the newest to the oldest. Inside archives and group files case is ignored. Main thread only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/resource/group_file.h"

// An open resource: 0..63, or kNoResource. Every call below answers -1 for a handle that is not open.
using kfilehandle = int;
inline constexpr kfilehandle kNoResource = -1;
inline constexpr int kMaxOpenResources = 64;

// Where kopen4load looks. Only the low byte counts, and any other value means kSearchPacked.
inline constexpr int kSearchEverywhere = 0;  // loose files, ZIP archives, group files
inline constexpr int kSearchFirstGroup = 1;  // only the group file that was registered first
inline constexpr int kSearchPacked = 2;      // ZIP archives, group files

// Registers a group file (at most four) or a ZIP archive, found through the search path. Returns the group file's
// descriptor, 0 for an archive, or -1. A file that is there but cannot be read, or is empty, is refused with the
// reason; one that is neither kind of file only when it is to be.
int initgroupfile(std::string_view name, ForeignFile foreign = ForeignFile::PassedOver);

// Close every group file, or the one with that descriptor, and free the handles on their entries. Archives stay.
// Closing them all also forgets those that were refused as damaged.
void uninitgroupfile();
void uninitsinglegroupfile(int descriptor);

// Opens a resource; kNoResource when there is none of that name. Ends the process when every handle is in use.
kfilehandle kopen4load(std::string_view name, int searchmode = kSearchEverywhere);

// Returns the number of bytes read: fewer than `size` at the end, -1 on an error or a negative size.
int32_t kread(kfilehandle handle, void* buffer, int32_t size);

// The next byte, 0..255, or -1 at the end.
int kgetc(kfilehandle handle);

// Moves from SEEK_SET, SEEK_CUR or SEEK_END and returns the new position. Only in an archive member is it clamped.
int32_t klseek(kfilehandle handle, int32_t offset, int whence);

int32_t ktell(kfilehandle handle);        // the position, in bytes from the start
int32_t kfilelength(kfilehandle handle);  // in bytes
void kclose(kfilehandle handle);

// The whole of a resource, or as much as a file that was cut short holds. None when it is missing or cannot be read.
std::optional<Bytes> read_resource(std::string_view name, int searchmode = kSearchEverywhere);

// Opens a resource for the length of a scope.
class OpenResource {
public:
    explicit OpenResource(std::string_view name, int searchmode = kSearchEverywhere)
        : handle_(kopen4load(name, searchmode)) {}
    OpenResource(const OpenResource&) = delete;
    OpenResource& operator=(const OpenResource&) = delete;
    ~OpenResource() { kclose(handle_); }

    explicit operator bool() const { return handle_ != kNoResource; }
    kfilehandle handle() const { return handle_; }

private:
    kfilehandle handle_;
};

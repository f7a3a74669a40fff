// Whole files on disk, by their real paths. (Game data is found through engine/resource instead.)
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/bytes.h"

// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor() { close(); }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

    // False when the system reports a failure, which for a written file may mean lost data.
    bool close();

private:
    int descriptor_;
};

// The size of an open file in bytes, or -1.
int64_t Bfilelength(int descriptor);

// Writes every byte, going on after short writes.
[[nodiscard]] bool write_all(int descriptor, ByteSpan bytes);

// The contents of a regular file; none, with errno set, when it cannot be opened or read to its end.
std::optional<Bytes> read_file(const std::string& path);

// Modes for new files, which the umask then narrows as it does for any file the system creates.
inline constexpr mode_t kOwnerOnly = 0600;
inline constexpr mode_t kReadableByAll = 0644;
inline constexpr mode_t kAsUmaskAllows = 0666;  // for what is made to be shared, such as maps and screenshots

// Makes `bytes` the contents of the file, all or nothing: whatever fails, and whenever the process dies, the path
// holds either the whole old file or the whole new one. Use it for every file that holds a user's work.
//
// `mode` is for a new file, less the umask; an existing one keeps its own, and is refused when it is write-protected.
// A symbolic link is followed, not replaced. On failure `errno` says why.
[[nodiscard]] bool replace_file(const std::string& path, ByteSpan bytes, mode_t mode = kOwnerOnly);

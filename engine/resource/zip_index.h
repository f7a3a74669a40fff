// What the member stream and the wildcard search share: the index of archive members, and the ZIP local header.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zip {

inline constexpr uint32_t kLocalSignature = 0x04034b50;  // "PK", 3, 4

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// What stands in front of each member's data.
struct LocalHeader {
    static constexpr size_t kSize = 30;

    uint32_t signature;
    uint16_t method;
    uint32_t compressed_size;
    uint32_t size;
    uint16_t name_length;
    uint16_t extra_length;
};

// Reads a local header and leaves the file at the member's data; none when something else stands there.
std::optional<LocalHeader> read_local_header(FILE* file);

// The size and the method are left to the local header, which is read each time the member is opened.
struct zipindexentry {
    std::string name;  // as stored
    std::shared_ptr<const std::string> archive_path;
    uint32_t header_offset;
};

// Every member of every archive, in the order of registration.
const std::vector<zipindexentry>& members();

// The newest member of that name; null when there is none.
const zipindexentry* find_member(std::string_view name);

// The form in which names are compared: upper case, with one kind of separator.
std::string folded(std::string_view name);

}  // namespace zip

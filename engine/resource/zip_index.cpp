// Registering ZIP archives: finding the central directory and indexing the names in it.
#include "engine/resource/zip_index.h"

#include <algorithm>
#include <array>
#include <new>
#include <unordered_map>

#include "engine/base/bytes.h"
#include "engine/base/text.h"
#include "engine/resource/zip.h"

namespace zip {

// Builds the member index from the central directory of each archive. kzaddstack looks for the end
// record, falls back on walking the local headers, and then has index_directory read one central
// header after another. add_member appends each entry to all_members and notes its position in
// newest_by_name, so the two must change together. Lookups fold the name first, as the map's keys
// are folded.
static void fields(ByteReader& io, LocalHeader& header) {
    io(header.signature);
    io.pad(4);  // version, flags
    io(header.method);
    io.pad(8);  // time, CRC
    io(header.compressed_size, header.size, header.name_length, header.extra_length);
}

namespace {

constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr uint32_t kEndSignature = 0x06054b50;

// One member in the central directory.
struct CentralHeader {
    static constexpr size_t kSize = 46;

    uint32_t signature;
    uint16_t name_length;
    uint16_t extra_length;
    uint16_t comment_length;
    uint32_t header_offset;
};

void fields(ByteReader& io, CentralHeader& header) {
    io(header.signature);
    io.pad(24);  // versions, and a copy of the local header
    io(header.name_length, header.extra_length, header.comment_length);
    io.pad(8);  // disk, attributes
    io(header.header_offset);
}

// What closes an archive that has no comment.
struct EndRecord {
    static constexpr size_t kSize = 22;

    uint32_t signature;
    uint16_t member_count;
    uint32_t directory_offset;
};

// Reads 20 of the record's 22 bytes; the last two, the comment length, are not needed.
void fields(ByteReader& io, EndRecord& record) {
    io(record.signature);
    io.pad(6);  // disks
    io(record.member_count);
    io.pad(4);  // the directory's size
    io(record.directory_offset);
}

struct Directory {
    long offset = 0;
    size_t member_count = 0;
};

std::vector<zipindexentry> all_members;
// The values are positions in all_members. They stay right because entries are only appended until
// kzuninit empties both.
std::unordered_map<std::string, size_t> newest_by_name;  // by folded name

// Reads kSize bytes and leaves the file behind them; a short read gives none.
template <class Record>
std::optional<Record> read_record(FILE* file) {
    std::array<uint8_t, Record::kSize> bytes{};
    if (std::fread(bytes.data(), bytes.size(), 1, file) != 1) return std::nullopt;
    return ByteReader(bytes).read<Record>();
}

std::optional<Directory> directory_by_end_record(FILE* file) {
    // The seek fails for a file shorter than the 22 bytes of the record, which leaves the scan to
    // decide.
    if (std::fseek(file, -static_cast<long>(EndRecord::kSize), SEEK_END) != 0) return std::nullopt;
    const auto record = read_record<EndRecord>(file);
    if (!record || record->signature != kEndSignature) return std::nullopt;
    return Directory{record->directory_offset, record->member_count};
}

// For an archive whose comment hides the end record: steps from member to member until the directory comes.
std::optional<Directory> directory_by_scan(FILE* file) {
    Directory directory;
    std::rewind(file);
    while (const auto header = read_local_header(file)) {
        if (std::fseek(file, header->compressed_size, SEEK_CUR) != 0) return std::nullopt;
        // The offset moves behind each member, so after the last one it is where the directory
        // should begin. A single member with a 5-byte name, no extra field and 100 compressed
        // bytes gives 30 + 5 + 100 = 135.
        directory = {std::ftell(file), directory.member_count + 1};
    }
    uint32_t signature = 0;
    // The header read that ended the loop has moved the file, so it must go back before the
    // signature is checked. With no members the offset is still 0.
    if (std::fseek(file, directory.offset, SEEK_SET) != 0 || std::fread(&signature, sizeof signature, 1, file) != 1 ||
        signature != kCentralSignature)
        return std::nullopt;
    return directory;
}

void add_member(zipindexentry member) {
    // An overlong name drops just this member; indexing goes on with the next.
    if (member.name.size() > kMaxMemberName) return;
    all_members.push_back(std::move(member));
    // A repeated name overwrites the map's value, so lookups find the newer member, while the
    // older entry stays in the vector and can still turn up in a wildcard search.
    newest_by_name[folded(all_members.back().name)] = all_members.size() - 1;
}

bool index_directory(FILE* file, const Directory& directory, const std::string& path) {
    // The entries of one archive share this string instead of each holding a copy of the path.
    const auto archive_path = std::make_shared<const std::string>(path);
    if (std::fseek(file, directory.offset, SEEK_SET) != 0) return false;
    for (size_t left = directory.member_count; left > 0; --left) {
        const auto header = read_record<CentralHeader>(file);
        if (!header) return false;
        // Another signature ends the directory early but still counts as success, unlike a short
        // read.
        if (header->signature != kCentralSignature) break;

        Bytes name(header->name_length);
        // fread returns 0 for a size of 0, which would look like a failure, so an empty name skips
        // the call.
        if (!name.empty() && std::fread(name.data(), name.size(), 1, file) != 1) return false;
        add_member({ByteReader(name).text(name.size()), archive_path, header->header_offset});
        if (std::fseek(file, header->extra_length + header->comment_length, SEEK_CUR) != 0) return false;
    }
    return true;
}

}  // namespace

std::optional<LocalHeader> read_local_header(FILE* file) {
    const auto header = read_record<LocalHeader>(file);
    if (!header || header->signature != kLocalSignature) return std::nullopt;
    // Name and extra field lie between the header and the data, so their lengths are added up and
    // skipped.
    if (std::fseek(file, header->name_length + header->extra_length, SEEK_CUR) != 0) return std::nullopt;
    return header;
}

const std::vector<zipindexentry>& members() {
    return all_members;
}

// The pointer leads into the vector, so it must not be kept across kzaddstack or kzuninit.
const zipindexentry* find_member(std::string_view name) {
    const auto found = newest_by_name.find(folded(name));
    return found == newest_by_name.end() ? nullptr : &all_members[found->second];
}

// "maps/e1.map" becomes "MAPS\E1.MAP". The index and the wildcard match both rely on this one
// form.
std::string folded(std::string_view name) {
    std::string result = upper_case(name);
    std::replace(result.begin(), result.end(), '/', '\\');
    return result;
}

}  // namespace zip

// Running out of memory while indexing is reported as -1 like a damaged archive.
int kzaddstack(const std::string& path) try {
    const zip::File file(std::fopen(path.c_str(), "rb"));
    if (!file) return -1;
    auto directory = zip::directory_by_end_record(file.get());
    if (!directory) directory = zip::directory_by_scan(file.get());
    return directory && zip::index_directory(file.get(), *directory, path) ? 0 : -1;
} catch (const std::bad_alloc&) {
    return -1;
}

int kzuninit() {
    zip::all_members.clear();
    zip::newest_by_name.clear();
    return 0;
}

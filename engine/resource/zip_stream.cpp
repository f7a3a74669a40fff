// The member stream: reading and seeking in one stored or deflated archive member, or in a plain file.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>

#include "engine/base/files.h"
#include "engine/resource/inflate.h"
#include "engine/resource/zip.h"
#include "engine/resource/zip_index.h"

namespace {

// Serves a single open stream, kzfs, over a plain file or an archive member. Opening works out
// where the data starts, how it is packed and how long it is once decoded. Seeking only changes
// the position; the next read brings the file or the inflater there. The public functions forward
// to kzfs and give a fixed answer when it is empty.
constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflated = 8;
constexpr size_t kInputPiece = 65536;  // bytes of compressed data read at once

// Where a member's bytes lie in its file.
struct Extent {
    long start;
    uint16_t method;
    uint32_t compressed_size;
    int32_t length;  // once decoded
};

class MemberStream {
public:
    MemberStream(zip::File file, const Extent& extent) : file_(std::move(file)), extent_(extent) {}

    int32_t length() const { return extent_.length; }
    int32_t position() const { return position_; }

    // Clamping in 64 bits keeps the position within 0 to length, so the cast cannot overflow: with
    // a length of 100, a target of 150 gives 100.
    void seek(int64_t target) { position_ = static_cast<int32_t>(std::clamp<int64_t>(target, 0, length())); }

    int32_t read(uint8_t* buffer, int32_t size) {
        // Cuts the request to what is left: at position 90 of 100, a size of 32 reads 10 bytes. A
        // negative size reads nothing.
        const int32_t wanted = std::min(size, length() - position_);
        if (wanted <= 0) return 0;
        const std::span out(buffer, wanted);
        const int32_t got = extent_.method == kMethodStored ? read_stored(out) : read_deflated(out);
        if (got > 0) position_ += got;
        return got;
    }

private:
    int32_t read_stored(std::span<uint8_t> out) {
        // Consecutive reads find the file already in place and need no seek. Both positions start
        // at 0, which holds because the file is handed over standing at the extent's start.
        if (file_position_ != position_ && std::fseek(file_.get(), extent_.start + position_, SEEK_SET) != 0) return -1;
        const auto got = static_cast<int32_t>(std::fread(out.data(), 1, out.size(), file_.get()));
        file_position_ = position_ + got;
        return got;
    }

    int32_t read_deflated(std::span<uint8_t> out) {
        // When the inflater cannot reach the position, decoding starts again from the first
        // compressed byte with a new inflater, which then moves forward to it.
        if (!inflater_ || !inflater_->seek(position_)) {
            if (std::fseek(file_.get(), extent_.start, SEEK_SET) != 0) return -1;
            file_position_ = 0;
            // The callback holds `this`, so the stream must not be moved once it has been read
            // from; kzfs builds it in place.
            inflater_.emplace([this] { return next_input(); });
            inflater_->seek(position_);
        }
        const size_t got = inflater_->read(out);
        // Damage counts only when it cuts the read short; a request filled completely still
        // succeeds.
        return got < out.size() && inflater_->damaged() ? -1 : static_cast<int32_t>(got);
    }

    ByteSpan next_input() {
        // Here file_position_ counts compressed bytes. 70000 of them arrive as pieces of 65536 and
        // 4464, and then an empty piece marks the end.
        input_.resize(std::min<size_t>(extent_.compressed_size - file_position_, kInputPiece));
        if (!input_.empty()) input_.resize(std::fread(input_.data(), 1, input_.size(), file_.get()));
        file_position_ += std::ssize(input_);
        return input_;
    }

    zip::File file_;
    Extent extent_;
    int32_t position_ = 0;       // in the decoded data
    int64_t file_position_ = 0;  // where the file stands, from the extent's start
    Bytes input_;
    std::optional<Inflater> inflater_;  // made by the first read, and again to go far back
};

std::optional<MemberStream> kzfs;

bool open_plain_file(const std::string& path) {
    zip::File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    const auto length = static_cast<int32_t>(Bfilelength(fileno(file.get())));
    if (length < 0) return false;
    // compressed_size stays 0, as stored data is bounded by length alone.
    kzfs.emplace(std::move(file), Extent{.start = 0, .method = kMethodStored, .length = length});
    return true;
}

}  // namespace

bool kzopen(std::string_view name) {
    if (name.starts_with(kMemberMark)) return kzipopen(name.substr(1));
    return open_plain_file(std::string(name)) || kzipopen(name);
}

bool kzipopen(std::string_view name) {
    // The old stream goes first, so a failed open leaves none open.
    kzclose();
    const zip::zipindexentry* member = zip::find_member(name);
    if (!member) return false;
    zip::File file(std::fopen(member->archive_path->c_str(), "rb"));
    if (!file || std::fseek(file.get(), member->header_offset, SEEK_SET) != 0) return false;
    const auto header = zip::read_local_header(file.get());
    if (!header) return false;

    // ftell gives the data's start only because read_local_header has just moved the file there.
    const Extent extent{std::ftell(file.get()), header->method, header->compressed_size,
                        static_cast<int32_t>(header->size)};
    // A size of 2^31 or more turns negative in the cast and is refused here.
    if (extent.length < 0 || (extent.method != kMethodStored && extent.method != kMethodDeflated)) return false;
    kzfs.emplace(std::move(file), extent);
    return true;
}

int32_t kzread(void* buffer, int32_t size) {
    return kzfs ? kzfs->read(static_cast<uint8_t*>(buffer), size) : 0;
}

int kzgetc() {
    int8_t byte = 0;
    // A data byte of 0xFF also yields -1; kzeof tells it from the end.
    return kzread(&byte, 1) == 1 ? byte : -1;
}

int32_t kzseek(int32_t offset, int whence) {
    if (!kzfs) return -1;
    int64_t origin = 0;
    if (whence == SEEK_CUR) origin = kzfs->position();
    if (whence == SEEK_END) origin = kzfs->length();
    // The sum is made in 64 bits, so a large offset is clamped instead of wrapping round.
    kzfs->seek(origin + offset);
    return kzfs->position();
}

int32_t kztell() {
    return kzfs ? kzfs->position() : -1;
}

int32_t kzfilelength() {
    return kzfs ? kzfs->length() : -1;
}

int kzeof() {
    return kzfs ? kzfs->position() >= kzfs->length() : -1;
}

void kzclose() {
    kzfs.reset();
}

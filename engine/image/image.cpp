/*
 * Finds the decoder for a file in memory by asking the formats in turn, and passes the size and
 * decode calls on to the first that claims it. Each call chooses anew, so nothing is kept between
 * them. Loading by name reads the opened file whole, measures it, allocates the pixels and decodes
 * into them, and a failure at any of these steps yields no image.
 */
#include "engine/image/image.h"

#include <limits>
#include <new>

#include "engine/image/formats.h"
#include "engine/resource/zip.h"

namespace {

using namespace image;

// TGA has no signature, so it is tried last.
constexpr const Format* kFormats[] = {&kCel, &kBmp, &kGif, &kPng, &kJpeg, &kDds, &kPcx, &kTga};

const Format* format_of(ByteSpan file) {
    if (file.size() < kShortestFile) return nullptr;
    for (const Format* format : kFormats) {
        if (format->recognises(file)) return format;
    }
    return nullptr;
}

bool fits_in_memory(Size size) {
    constexpr int64_t kMostPixels = std::numeric_limits<int32_t>::max() / sizeof(bgrapixel);
    const auto fits = [](int64_t count) { return count >= 0 && count <= kMostPixels; };
    // The sides are tested first, so that their product cannot overflow 64 bits.
    return fits(size.width) && fits(size.height) && fits(size.width * size.height);
}

std::optional<LoadedImage> read_and_decode_open_member() {
    // A negative length must not reach the vector, where it would turn into an enormous size.
    Bytes file(std::max(kzfilelength(), 0));
    if (kzread(file.data(), static_cast<int32_t>(file.size())) != std::ssize(file)) return std::nullopt;

    LoadedImage loaded;
    if (kpgetdim(file, loaded.width, loaded.height) != 0 || loaded.width == 0 || loaded.height == 0)
        return std::nullopt;
    loaded.bytes_per_line = loaded.width * 4;
    loaded.pixels.resize(size_t{1} * loaded.width * loaded.height);
    if (kprender(file, {loaded.pixels.data(), loaded.bytes_per_line, loaded.width, loaded.height}) != 0)
        return std::nullopt;
    return loaded;
}

}  // namespace

int kpgetdim(ByteSpan file, int32_t& width, int32_t& height) {
    width = height = 0;
    const Format* format = format_of(file);
    if (!format) return file.size() < kShortestFile ? -1 : 0;

    const std::optional<Size> size = format->measure(file);
    if (!size) return -1;
    // A size that does not fit still returns 0 and leaves 0 x 0, so callers must test the size
    // too.
    if (fits_in_memory(*size)) {
        width = static_cast<int32_t>(size->width);
        height = static_cast<int32_t>(size->height);
    }
    return 0;
}

int kprender(ByteSpan file, const PixelBuffer& buffer) {
    const Format* format = format_of(file);
    return format && format->decode(file, buffer) ? 0 : -1;
}

int ktgarend(ByteSpan file, const PixelBuffer& buffer) {
    return kTga.recognises(file) && kTga.decode(file, buffer) ? 0 : -1;
}

std::optional<LoadedImage> kpzload(std::string_view name) {
    if (!kzopen(name)) return std::nullopt;
    std::optional<LoadedImage> loaded;
    try {
        loaded = read_and_decode_open_member();
    } catch (const std::bad_alloc&) {
        // Caught here so that the file is closed even when the memory runs out.
        loaded.reset();
    }
    kzclose();
    return loaded;
}

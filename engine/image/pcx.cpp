// PCX: version 5, run-length coded, with one plane and a palette or with three planes. Lines must not be padded.

#include "engine/image/formats.h"

namespace image {
namespace {

constexpr size_t kHeaderSize = 128, kPlanesOffset = 65;
constexpr uint8_t kRunMark = 0xc0;

// Runs go on across planes and lines.
struct RunReader {
    ByteReader reader;
    int left = 0;
    uint8_t value = 0;

    // Bytes from 0xc0 up give a run's length, 0 to 63, and the next byte its value: 0xc5 0x20 is
    // five times 0x20. A plain value that high therefore needs a run of one. The loop passes over
    // runs of length 0.
    uint8_t next() {
        while (left == 0) {
            value = reader.read<uint8_t>();
            left = 1;
            if (value >= kRunMark) {
                left = value - kRunMark;
                value = reader.read<uint8_t>();
            }
        }
        --left;
        return value;
    }
};

bool recognises(ByteSpan file) {
    return text_of(file).starts_with("\x0a\x05\x01\x08");
}

std::optional<Size> measure(ByteSpan file) {
    // Both corners belong to the image, so 0 to 639 is 640 wide. Reversed corners give a size of 0
    // or less, which decode refuses.
    const auto [xmin, ymin, xmax, ymax] = field_at<std::array<int16_t, 4>>(file, 4);
    return Size{xmax - xmin + 1, ymax - ymin + 1};
}

bool decode(ByteSpan file, const PixelBuffer& buffer) {
    const Size size = *measure(file);
    const int planes = field_at<int8_t>(file, kPlanesOffset);
    const size_t palette_size = planes == 1 ? kRgbPaletteSize : 0;
    if (size.width <= 0 || size.height <= 0 || (planes != 1 && planes != 3)) return false;
    // Must precede the slicing below, which relies on the header and the palette both fitting.
    if (file.size() < kHeaderSize + palette_size) return false;

    const Palette palcol = palette_from_rgb(file.last(palette_size));
    // The palette is cut off the end so that runs cannot stray into it.
    RunReader runs{ByteReader(file.first(file.size() - palette_size).subspan(kHeaderSize))};
    // Holds one line, its planes one after another: red, green, then blue.
    Bytes line(size.width * planes);
    for (int64_t y = 0; y < size.height; ++y) {
        for (uint8_t& value : line) value = runs.next();
        if (!runs.reader.ok()) return false;
        put_row(buffer, 0, y, size.width, [&](int64_t x) {
            return planes == 1 ? palcol[line[x]] : colour(line[x], line[size.width + x], line[2 * size.width + x]);
        });
    }
    return true;
}

}  // namespace

const Format kPcx{recognises, measure, decode};

}  // namespace image

// Encodes a captured frame as TGA, PCX or PNG.
#include "engine/frame/image_writers.h"

#include "engine/base/crc32.h"

namespace {

// ---- TGA

constexpr uint8_t kTgaColourMapped = 1;
constexpr uint8_t kTgaTrueColour = 2;

void screencapture_writetgaline(ByteWriter& file, ByteSpan row, int bytes_per_pixel) {
    if (bytes_per_pixel == 1) return file.append(row);
    for (size_t i = 0; i < row.size(); i += 3) file(row[i + 2], row[i + 1], row[i]);
}

// ---- PCX

constexpr size_t kPcxHeaderSize = 128;
constexpr uint8_t kPcxRunMark = 192;  // the two top bits; the rest of the byte is the run's length
constexpr int kPcxLongestRun = 63;
constexpr uint8_t kPcxPaletteMark = 12;

void writepcxbyte(ByteWriter& file, uint8_t value, int run) {
    if (run > 1 || value >= kPcxRunMark) file.write<uint8_t>(kPcxRunMark + run);
    file(value);
}

// One colour plane of a row: every `step`th byte, padded to an even count.
void writepcxline(ByteWriter& file, const uint8_t* first, int count, size_t step) {
    for (int x = 0, run = 0; x < count; x += run) {
        const uint8_t value = first[x * step];
        run = 1;
        while (run < kPcxLongestRun && x + run < count && first[(x + run) * step] == value) ++run;
        writepcxbyte(file, value, run);
    }
    file.pad(count % 2);
}

void screencapture_writepcxline(ByteWriter& file, ByteSpan row, int bytes_per_pixel) {
    const int width = static_cast<int>(row.size()) / bytes_per_pixel;
    for (int plane = 0; plane < bytes_per_pixel; ++plane) writepcxline(file, &row[plane], width, bytes_per_pixel);
}

// ---- PNG

constexpr std::array<uint8_t, 8> kPngSignature = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr uint8_t kPngTrueColour = 2;
constexpr uint8_t kPngIndexed = 3;
constexpr uint8_t kPngUnfiltered = 0;
constexpr std::array<uint8_t, 2> kZlibHeader = {0x78, 0x01};

class Adler32 {
public:
    // A row is short enough for the sums not to overflow before they are reduced.
    void add(ByteSpan bytes) {
        for (const uint8_t byte : bytes) sum_of_sums_ += sum_ += byte;
        sum_ %= kModulus;
        sum_of_sums_ %= kModulus;
    }
    uint32_t value() const { return static_cast<uint32_t>(sum_of_sums_ << 16 | sum_); }

private:
    static constexpr uint64_t kModulus = 65521;
    uint64_t sum_ = 1, sum_of_sums_ = 0;
};

void write_stored_block_header(ByteWriter& stream, size_t length, bool is_final) {
    stream.write<uint8_t>(is_final);
    stream.write<uint16_t>(length);
    stream.write<uint16_t>(~length);
}

// Each row is one stored deflate block.
void screencapture_writepngline(ByteWriter& stream, ByteSpan row, Adler32& checksum) {
    write_stored_block_header(stream, 1 + row.size(), false);
    for (const ByteSpan part : {ByteSpan(&kPngUnfiltered, 1), row}) {
        stream.append(part);
        checksum.add(part);
    }
}

void write_chunk(ByteWriter& file, std::string_view type, const ByteWriter& data) {
    file.write_big_endian<uint32_t>(data.position());
    const size_t start = file.position();
    file.append(bytes_of(type));
    file.append(data.bytes());
    file.write_big_endian<uint32_t>(crc32once(&file.bytes()[start], file.position() - start));
}

void write_rgb_palette(ByteWriter& file, const CapturedFrame& frame) {
    for (const palentry& colour : *frame.palette) file(colour.r, colour.g, colour.b);
}

}  // namespace

Bytes tga_file(const CapturedFrame& frame) {
    const bool mapped = frame.palette != nullptr;
    ByteWriter file;
    file.write<uint8_t>(0);  // length of the identifier
    file.write<uint8_t>(mapped);
    file.write<uint8_t>(mapped ? kTgaColourMapped : kTgaTrueColour);
    file.write<uint16_t>(0);  // first entry of the colour map, its length, and its bits per entry
    file.write<uint16_t>(mapped ? 256 : 0);
    file.write<uint8_t>(mapped ? 24 : 0);
    file.pad(4);  // origin
    file.write<uint16_t>(frame.width);
    file.write<uint16_t>(frame.height);
    file.write<uint8_t>(8 * frame.bytes_per_pixel());
    file.write<uint8_t>(0);  // rows run from the bottom

    if (mapped) {
        for (const palentry& colour : *frame.palette) file(colour.b, colour.g, colour.r);
    }
    for (int y = frame.height - 1; y >= 0; --y) screencapture_writetgaline(file, frame.row(y), frame.bytes_per_pixel());
    return file.release();
}

Bytes pcx_file(const CapturedFrame& frame) {
    ByteWriter file;
    file(std::array<uint8_t, 4>{10, 5, 1, 8});  // maker, version, run-length encoded, bits per plane
    file.pad(4);                                // the top-left corner
    file.write<uint16_t>(frame.width - 1);
    file.write<uint16_t>(frame.height - 1);
    file(std::array<uint16_t, 2>{72, 72});  // dots per inch
    file.pad(49);                           // the 16-colour palette and a reserved byte
    file.write<uint8_t>(frame.bytes_per_pixel());
    file.write<uint16_t>(frame.width + frame.width % 2);
    file.write<uint16_t>(1);  // in colour
    file.pad(kPcxHeaderSize - file.position());

    for (int y = 0; y < frame.height; ++y) screencapture_writepcxline(file, frame.row(y), frame.bytes_per_pixel());
    if (frame.palette) {
        file(kPcxPaletteMark);
        write_rgb_palette(file, frame);
    }
    return file.release();
}

Bytes png_file(const CapturedFrame& frame) {
    ByteWriter file;
    file(kPngSignature);

    ByteWriter header;
    header.write_big_endian<uint32_t>(frame.width);
    header.write_big_endian<uint32_t>(frame.height);
    header.write<uint8_t>(8);  // bits per sample
    header(frame.palette ? kPngIndexed : kPngTrueColour);
    header.pad(3);  // the standard compression and filters, and no interlace
    write_chunk(file, "IHDR", header);

    if (frame.palette) {
        ByteWriter colours;
        write_rgb_palette(colours, frame);
        write_chunk(file, "PLTE", colours);
    }

    ByteWriter stream;
    Adler32 checksum;
    stream(kZlibHeader);
    for (int y = 0; y < frame.height; ++y) screencapture_writepngline(stream, frame.row(y), checksum);
    write_stored_block_header(stream, 0, true);
    stream.write_big_endian<uint32_t>(checksum.value());
    write_chunk(file, "IDAT", stream);

    write_chunk(file, "IEND", {});
    return file.release();
}

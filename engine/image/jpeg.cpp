// JPEG: the segments of a Huffman-coded file, and the order of the blocks in its scans.
//
// A sequential image is drawn while its first scan is read, and later scans are not looked at. A progressive one is
// gathered as coefficients and drawn at the end of the file.

#include <bit>
#include <new>

#include "engine/image/formats.h"
#include "engine/image/jpeg_entropy.h"
#include "engine/image/jpeg_pixels.h"

namespace image {
namespace {

using namespace jpeg;

// These outlive a file, so one that leaves out a table uses that of the file before.
std::array<HuffmanTable, 4> dc_tables, ac_tables;
std::array<Quantisers, 4> quantisers;

struct Component {
    uint8_t identifier;
    Sampling sampling;
    uint8_t quantiser_table;
    std::vector<Coefficients> store;  // of a progressive image: the blocks of whole MCUs, row by row
};

// Filled by the frame header, which must come before any scan. The stores are added by the first
// progressive scan.
struct Frame {
    Size size;
    std::vector<Component> components;
    Sampling densest;
    int restart_interval = 0;  // in MCUs; 0 for none
    bool ended = false;        // its end marker has been passed

    // Tells whether the stores have been allocated, not what the frame's marker said, so it is
    // false until the first progressive scan.
    bool progressive() const { return !components.empty() && !components[0].store.empty(); }

    // How many blocks of a component so sampled cover the image. For the default, that is the number of MCUs.
    Size grid(Sampling sampling = {}) const {
        const auto blocks = [](int64_t pixels, int own, int most) {
            // Rounds up. For 100 pixels and a densest sampling of 2, a component with 1 has (100 +
            // 15) / 16 = 7 blocks across, and one with 2 has (200 + 15) / 16 = 13.
            return (pixels * own + 8 * most - 1) / (8 * most);
        };
        return {blocks(size.width, sampling.across, densest.across), blocks(size.height, sampling.down, densest.down)};
    }

    Coefficients& stored_block(Component& component, int64_t column, int64_t row) const {
        // A stored row spans whole MCUs, so it can be longer than the component's own grid: 7 MCUs
        // of 2 blocks make 14, where 13 cover the image.
        return component.store[row * grid().width * component.sampling.across + column];
    }
};

struct Scan {
    struct Member {
        Component* component;
        Sampling sampling;  // one block to the MCU when the scan has no other member
        Coder coder;
    };
    std::vector<Member> members;
    Band band;
};

bool is_frame(uint8_t marker) {
    return marker >= kBaselineFrame && marker <= kProgressiveFrame;
}

// Finds the next marker but for restarts, and gives its segment without the length. kNoMarker at the end of the file.
Marker read_segment(ByteReader& reader, ByteSpan& segment) {
    for (uint8_t previous = 0; reader.remaining() > 0;) {
        const auto byte = reader.read<uint8_t>();
        // These may follow a prefix byte inside or between scans without opening a segment, so the
        // search goes on behind them.
        const bool passed_over = byte == kNoMarker || (byte >= kFirstRestart && byte <= kStartOfImage);
        if (previous == kMarkerPrefix && byte != kMarkerPrefix && !passed_over) {
            // The stated length includes its own two bytes, so 67 leaves 65, and a length below 2
            // counts as empty. The end marker has no length at all.
            segment = reader.take(byte == kEndOfImage ? 0 : std::max(reader.read_big_endian<uint16_t>() - 2, 0));
            // A segment that the file cuts short ends the search just as the end of the file does.
            // The reader is then no longer ok, which lets decode tell the two apart.
            return reader.ok() ? Marker{byte} : kNoMarker;
        }
        previous = byte;
    }
    return kNoMarker;
}

Size read_frame_size(ByteReader& segment) {
    segment.pad(1);  // the sample precision
    // The file has the height before the width, so it must be read in a statement of its own.
    const auto height = segment.read_big_endian<uint16_t>();
    return {segment.read_big_endian<uint16_t>(), height};
}

bool read_frame(ByteReader segment, Frame& frame) {
    // A second frame header is refused: the stores and the densest sampling rest on the first, and
    // scans point into its components.
    if (!frame.components.empty()) return false;
    frame.size = read_frame_size(segment);
    const int count = segment.read<uint8_t>();
    if (count == 0 || count > kMostComponents) return false;

    int blocks = 0;
    for (int i = 0; i < count; ++i) {
        const auto [identifier, factors, table] = segment.read<std::array<uint8_t, 3>>();
        // The high four bits are the blocks across and the low four those down, so 0x21 means 2 by
        // 1. Zero is not a power of two and fails as well, which keeps it out of the divisions in
        // grid.
        if (!std::has_single_bit(factors / 16u) || !std::has_single_bit(factors % 16u) || table >= quantisers.size())
            return false;
        // A lone component has one block to the MCU, whatever factors the file gives.
        const Sampling sampling = count == 1 ? Sampling{} : Sampling{factors / 16, factors % 16};
        frame.components.push_back({identifier, sampling, table});
        frame.densest = {std::max(frame.densest.across, sampling.across), std::max(frame.densest.down, sampling.down)};
        blocks += sampling.across * sampling.down;
    }
    return segment.ok() && blocks <= kMostBlocksInMcu;
}

bool read_huffman_tables(ByteReader segment) {
    while (segment.remaining() > 0) {
        const auto slot = segment.read<uint8_t>();
        auto& tables = slot < 16 ? dc_tables : ac_tables;
        // Slots 0 to 3 are DC tables and 16 to 19 AC tables. One segment may hold several, one
        // after another.
        if (slot >= 32 || slot % 16u >= tables.size() || !read_huffman_table(segment, tables[slot % 16])) return false;
    }
    return true;
}

bool read_quantisation_tables(ByteReader segment) {
    while (segment.remaining() > 0) {
        const auto slot = segment.read<uint8_t>();
        if (slot % 16u >= quantisers.size()) return false;
        for (const uint8_t position : unzig) {
            // The values come in the coefficients' coding order and are put at their places in the
            // block. Slots from 16 up hold two-byte values.
            quantisers[slot % 16][position] = slot < 16 ? segment.read<uint8_t>() : segment.read_big_endian<uint16_t>();
        }
    }
    return segment.ok();
}

std::optional<Scan> read_scan_header(ByteReader segment, Frame& frame) {
    const size_t count = segment.read<uint8_t>();
    // A scan ahead of the frame header fails here too, since there are no components yet.
    if (frame.size.width == 0 || frame.size.height == 0 || count == 0 || count > frame.components.size())
        return std::nullopt;

    Scan scan;
    int blocks = 0;
    while (scan.members.size() < count) {
        const auto [identifier, tables] = segment.read<std::array<uint8_t, 2>>();
        const auto component = std::ranges::find(frame.components, identifier, &Component::identifier);
        if (component == frame.components.end() || tables / 16u >= dc_tables.size() ||
            tables % 16u >= ac_tables.size()) {
            return std::nullopt;
        }
        // When a component has the scan to itself, its blocks come singly in plain rows, not
        // grouped into MCUs.
        const Sampling sampling = count == 1 ? Sampling{} : component->sampling;
        scan.members.push_back({&*component, sampling, {&dc_tables[tables / 16], &ac_tables[tables % 16]}});
        blocks += sampling.across * sampling.down;
    }
    const auto [first, last, bits] = segment.read<std::array<uint8_t, 3>>();
    scan.band = {first, last, static_cast<uint8_t>(bits / 16), static_cast<uint8_t>(bits % 16)};
    // The last coefficient must lie within the block's 64, as it bounds what the scan may write.
    if (!segment.ok() || last >= unzig.size() || blocks > kMostBlocksInMcu) return std::nullopt;
    return scan;
}

void for_each_block(Sampling sampling, auto visit) {
    // This is the order in which the blocks of an MCU stand in the file. For 2 by 2 it visits the
    // upper left, upper right, lower left and lower right.
    for (int row = 0; row < sampling.down; ++row) {
        for (int column = 0; column < sampling.across; ++column) visit(column, row);
    }
}

// Calls `read_mcu(bits, x, y)` for each MCU of a grid, minding the restarts, and leaves the file behind the scan.
bool read_mcus(ByteReader& file, const Frame& frame, Scan& scan, Size grid, auto read_mcu) {
    const size_t start = file.position();
    // A scan does not state its length, so the reader gets the rest of the file. Once finished, it
    // tells how much it used, and the file moves to just behind that.
    ScanReader bits(file.take(file.remaining()), scan.band);
    int64_t done = 0;
    for (int64_t y = 0; y < grid.height; ++y) {
        for (int64_t x = 0; x < grid.width; ++x, ++done) {
            // With an interval of 4, restarts come before MCUs 4 and 8 and are numbered 0 and 1.
            // None comes before the first MCU.
            if (frame.restart_interval != 0 && done > 0 && done % frame.restart_interval == 0) {
                bits.restart(static_cast<int>(done / frame.restart_interval - 1));
                // DC values are coded as differences from the block before, and a restart begins
                // that chain again at zero.
                for (Scan::Member& member : scan.members) member.coder.lastdc = 0;
            }
            read_mcu(bits, x, y);
            if (bits.overrun()) return false;
        }
    }
    file.seek(start + bits.finish());
    return true;
}

bool draw_sequential_scan(ByteReader& file, const Frame& frame, Scan& scan, const PixelBuffer& buffer) {
    Mcu mcu;
    for (const Scan::Member& member : scan.members)
        mcu.add_component(member.sampling, quantisers[member.component->quantiser_table]);
    const Size grid{(frame.size.width + mcu.width() - 1) / mcu.width(),
                    (frame.size.height + mcu.height() - 1) / mcu.height()};

    return read_mcus(file, frame, scan, grid, [&](ScanReader& bits, int64_t x, int64_t y) {
        for (int i = 0; i < std::ssize(scan.members); ++i) {
            for_each_block(scan.members[i].sampling, [&](int column, int row) {
                // Each block starts from zeros, since nothing carries over from one to the next in
                // a sequential scan.
                Coefficients block{};
                const uint8_t rows = bits.read_block(scan.members[i].coder, block);
                mcu.set_block(i, column, row, block, rows);
            });
        }
        // An MCU that ran past the data is not drawn; read_mcus then stops with failure, and those
        // before it stay in the buffer.
        if (!bits.overrun()) mcu.yrbrend(x * mcu.width(), y * mcu.height(), frame.size, buffer);
    });
}

bool allocate_store(Frame& frame, size_t bytes_left) {
    // Every block costs at least a bit, so a short file cannot ask for much memory.
    const Size mcus = frame.grid();
    // With 1000 bytes left, at most 8000 MCUs are accepted.
    if (mcus.width * mcus.height > 8 * static_cast<int64_t>(bytes_left)) return false;
    try {
        for (Component& component : frame.components) {
            // The new blocks start out as zeros, and the scans then fill in or refine their
            // coefficients bit by bit.
            component.store.resize(mcus.width * mcus.height * component.sampling.across * component.sampling.down);
        }
    } catch (const std::bad_alloc&) {
        // Some stores may exist already, which can make progressive() true, so the caller has to
        // give up on the file.
        return false;
    }
    return true;
}

bool store_progressive_scan(ByteReader& file, Frame& frame, Scan& scan) {
    if (!frame.progressive() && !allocate_store(frame, file.remaining())) return false;
    // A scan of one component covers only the blocks that the image needs, while a shared one
    // covers whole MCUs. In the example of 100 pixels, that is 13 blocks against 14. Taking the
    // wrong grid would misplace each row after the first.
    const Size grid = scan.members.size() == 1 ? frame.grid(scan.members[0].component->sampling) : frame.grid();

    return read_mcus(file, frame, scan, grid, [&](ScanReader& bits, int64_t x, int64_t y) {
        for (Scan::Member& member : scan.members) {
            const Sampling sampling = member.sampling;
            for_each_block(sampling, [&](int column, int row) {
                bits.read_block(member.coder, frame.stored_block(*member.component, x * sampling.across + column,
                                                                 y * sampling.down + row));
            });
        }
    });
}

void draw_store(Frame& frame, const PixelBuffer& buffer) {
    // The row results of the separate scans are not kept, so every row of a stored block has to be
    // taken as in use.
    constexpr uint8_t kAllRows = 0xff;
    Mcu mcu;
    for (const Component& component : frame.components)
        mcu.add_component(component.sampling, quantisers[component.quantiser_table]);

    const Size grid = frame.grid();
    for (int64_t y = 0; y < grid.height; ++y) {
        for (int64_t x = 0; x < grid.width; ++x) {
            for (int i = 0; i < std::ssize(frame.components); ++i) {
                const Sampling sampling = frame.components[i].sampling;
                for_each_block(sampling, [&](int column, int row) {
                    const Coefficients& block =
                        frame.stored_block(frame.components[i], x * sampling.across + column, y * sampling.down + row);
                    mcu.set_block(i, column, row, block, kAllRows);
                });
            }
            mcu.yrbrend(x * mcu.width(), y * mcu.height(), frame.size, buffer);
        }
    }
}

// Takes in any segment but a scan.
bool read_definition(Marker marker, ByteReader segment, Frame& frame) {
    if (is_frame(marker)) return read_frame(segment, frame);
    if (marker == kHuffmanTables) return read_huffman_tables(segment);
    if (marker == kQuantisationTables) return read_quantisation_tables(segment);
    if (marker == kRestartInterval) frame.restart_interval = segment.read_big_endian<uint16_t>();
    if (marker == kEndOfImage) frame.ended = true;
    // Segments of other kinds pass without effect.
    return segment.ok();
}

bool recognises(ByteSpan file) {
    return text_of(file).starts_with("\xff\xd8");
}

std::optional<Size> measure(ByteSpan file) {
    ByteReader reader(file);
    ByteSpan segment;
    while (const Marker marker = read_segment(reader, segment)) {
        // Only the size is read, so a frame that decode would refuse can still be measured. A file
        // without a frame header gives 0 x 0.
        if (ByteReader header(segment); is_frame(marker)) return read_frame_size(header);
    }
    return Size{};
}

bool decode(ByteSpan file, const PixelBuffer& buffer) {
    ByteReader reader(file);
    Frame frame;
    ByteSpan segment;
    while (const Marker marker = read_segment(reader, segment)) {
        if (marker != kScan) {
            if (!read_definition(marker, ByteReader(segment), frame)) return false;
            continue;
        }
        std::optional<Scan> scan = read_scan_header(ByteReader(segment), frame);
        if (!scan) return false;
        // With nothing visible the rest is not decoded, so damage further on goes unnoticed and
        // the result is success.
        if (!shows_any(buffer, frame.size)) return true;
        // The scan's band decides, not the frame's marker. Once a store exists, even a scan with
        // the default band goes into it, because drawing it directly would lose what earlier scans
        // gathered.
        if (scan->band == Band{} && !frame.progressive()) return draw_sequential_scan(reader, frame, *scan, buffer);
        if (!store_progressive_scan(reader, frame, *scan)) return false;
    }
    // Whatever a program has appended behind the end marker may look like a segment that is cut off.
    if (!frame.progressive() || (!reader.ok() && !frame.ended)) return false;
    draw_store(frame, buffer);
    return true;
}

}  // namespace

const Format kJpeg{recognises, measure, decode};

}  // namespace image

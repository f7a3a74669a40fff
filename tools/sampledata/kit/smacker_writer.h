// Writes Smacker videos, with one uncompressed sound track.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/bytes.h"
#include "tools/sampledata/kit/palette.h"

namespace sampledata {

struct SmackerFormat {
    int width, height;  // multiples of 4
    int milliseconds_per_frame = 100;
    int rate = 0;  // of the sound; 0 for a silent video
    int channels = 1, bits = 8;
};

class SmackerWriter {
public:
    explicit SmackerWriter(SmackerFormat format) : format_(format) {}

    // Adds a frame that turns the picture `under` into `picture`, and leaves alone the 4 x 4 blocks in which the two
    // agree. Pictures are palette indexes row by row. Without `under` the frame is whole; without `picture`, empty.
    void add_frame(ByteSpan picture = {}, ByteSpan under = {});

    // For the frame added last.
    void set_palette(const Palette& palette) { frames_.back().palette = palette; }
    void set_sound(ByteSpan samples) { frames_.back().sound.assign(samples.begin(), samples.end()); }

    Bytes file() const;

private:
    // A 16-bit value, and which of the video's code trees it goes through.
    struct Symbol {
        bool is_pixel_pair;  // or else the kind and length of a run of blocks
        uint16_t value;
    };

    struct Frame {
        std::vector<Symbol> symbols;
        std::optional<Palette> palette;
        Bytes sound;
    };

    SmackerFormat format_;
    std::vector<Frame> frames_;
};

}  // namespace sampledata

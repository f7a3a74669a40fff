// The DEFLATE (RFC 1951) decoder behind ZIP members and PNG images.
//
// An Inflater holds all of its state, so any number can be part-way through their streams at once. It takes a raw
// stream: a zlib header or checksum is the caller's business. Any input is safe. Block type 3 counts as an empty block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/base/bytes.h"

class Inflater {
public:
    // Gives the next piece of the stream, which must stay valid until the next call; an empty one ends the input.
    using Source = std::function<ByteSpan()>;

    explicit Inflater(Source source);
    explicit Inflater(ByteSpan stream);  // the whole stream, which must outlive the inflater
    ~Inflater();

    // Fills `out` with the next bytes and returns their number, which is short only at the stream's end or at damage.
    // Decoding runs ahead in large steps, so small reads are cheap.
    size_t read(std::span<uint8_t> out);

    // Whether reading has reached invalid data, or the end of the input before the end of the final block.
    bool damaged() const;

    // Moves to an offset in the decoded data, or as far towards it as the stream goes. At least the last 32768 bytes
    // read can be returned to; false, with nothing changed, when the offset is farther back than what is kept.
    bool seek(size_t offset);

private:
    struct State;
    std::unique_ptr<State> state_;
};

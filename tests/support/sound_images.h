// Small WAV, VOC and MIDI images, built by hand for tests and as fuzzing seeds.
#pragma once

#include <vector>

#include "engine/base/bytes.h"

inline Bytes joined(const std::vector<Bytes>& parts) {
    ByteWriter writer;
    for (const Bytes& part : parts) writer.append(part);
    return writer.release();
}

inline Bytes wav_image(int rate, int channels, int bits, ByteSpan samples) {
    ByteWriter writer;
    writer.text("RIFF", 4);
    // The bytes between this field and the samples: 4 for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header.
    writer.write<uint32_t>(36 + samples.size());
    writer.text("WAVEfmt ", 8);
    writer.write<uint32_t>(16);
    writer.write<uint16_t>(1);
    writer.write<uint16_t>(channels);
    writer.write<uint32_t>(rate);
    // Bytes per second, multiplied out before the division: 22050 Hz in 16-bit stereo gives 88200.
    writer.write<uint32_t>(rate * channels * bits / 8);
    writer.write<uint16_t>(channels * bits / 8);
    writer.write<uint16_t>(bits);
    writer.text("data", 4);
    writer.write<uint32_t>(samples.size());
    writer.append(samples);
    return writer.release();
}

inline Bytes voc_block(uint8_t type, const Bytes& data) {
    ByteWriter writer;
    // The type takes the low byte and the length the three above it, so data must stay below 16
    // MB. Type 1 with 3 bytes gives 0x301, stored as 01 03 00 00.
    writer.write<uint32_t>(data.size() << 8 | type);
    writer.append(data);
    return writer.release();
}

inline Bytes voc_image(const std::vector<Bytes>& blocks) {
    ByteWriter writer;
    writer.text("Creative Voice File\x1A", 20);
    writer.write<uint16_t>(26);  // where the blocks begin
    // Completes the header: 20 + 2 + 4 = 26, the offset written above.
    writer.pad(4);
    writer.append(joined(blocks));
    writer.pad(1);  // the terminator
    return writer.release();
}

// Each track is its delta times and events; an end of track is added to it.
inline Bytes midi_image(int division, const std::vector<Bytes>& tracks) {
    // A delta time of 0, then the end-of-track event.
    const Bytes end_of_track = {0, 0xFF, 0x2F, 0};
    ByteWriter writer;
    writer.text("MThd", 4);
    writer.write_big_endian<uint32_t>(6);
    writer.write_big_endian<uint16_t>(1);
    writer.write_big_endian<uint16_t>(tracks.size());
    writer.write_big_endian<uint16_t>(division);
    for (const Bytes& events : tracks) {
        writer.text("MTrk", 4);
        // Counts the added ending too: 5 bytes of events give 9.
        writer.write_big_endian<uint32_t>(events.size() + end_of_track.size());
        writer.append(events);
        writer.append(end_of_track);
    }
    return writer.release();
}

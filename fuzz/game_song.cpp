// A song of the bank. The game relies on the converted song fitting where the original did.
#include <cstdlib>

#include "fuzz/support/fuzz_target.h"
#include "game/media/korhmi.h"
#include "tools/sampledata/audio/song_writer.h"

std::vector<Bytes> fuzz_seeds() {
    const Bytes events = {0x80, 0xB0, 110, 0x80, 0x05, 0x81, 0x90, 60, 100, 0x80, 0xF0, 1, 0xF7, 0x80, 0xFF, 0x2F, 0};
    return {sampledata::hmi_song({events, events})};
}

void fuzz_one(ByteSpan input) {
    const std::optional<Bytes> midi = convert_hmi_song(input);
    if (midi && midi->size() >= input.size()) std::abort();
}

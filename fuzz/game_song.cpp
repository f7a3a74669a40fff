// A song of the bank. The game relies on the converted song fitting where the original did.
#include <cstdlib>

#include "fuzz/support/fuzz_target.h"
#include "game/media/korhmi.h"

std::vector<Bytes> fuzz_seeds() {
    const Bytes events = {0x80, 0xB0, 110, 0x80, 0x05, 0x81, 0x90, 60, 100, 0x80, 0xF0, 1, 0xF7, 0x80, 0xFF, 0x2F, 0};
    ByteWriter song;
    song.text("HMIMIDIP013195", 0x30);
    song(int32_t{2}, int32_t{120}, int32_t{120});  // tracks, division, tempo base
    song.pad(0x388 - song.position());
    for (int32_t track = 0; track < 2; ++track) song(track, static_cast<int32_t>(events.size() + 12), track, events);
    return {song.release()};
}

void fuzz_one(ByteSpan input) {
    const std::optional<Bytes> midi = convert_hmi_song(input);
    if (midi && midi->size() >= input.size()) std::abort();
}

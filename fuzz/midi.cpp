// Standard MIDI Files, from their header through the sequencer to the synthesiser's output.

#include <array>

#include "fuzz/support/fuzz_target.h"
#include "sound/drivers/synthesiser.h"
#include "sound/midi/channels.h"
#include "sound/midi/sequencer.h"
#include "sound/music.h"
#include "sound/services.h"
#include "tests/support/sound_images.h"

// Linked in place of nanosleep, so that the pauses of a synthesiser reset take no time.
extern "C" int __wrap_nanosleep(const timespec* /*duration*/, timespec* /*remaining*/) {
    return 0;
}

std::vector<Bytes> fuzz_seeds() {
    SNX_MessageOutputString = [](const char*) {};
    synthesiser::open(44100);
    synthesiser::load_system_bank();
    static const midi_outfuncs inputs = synthesiser::inputs();
    MUSIC_Init(kSilentDriver);
    MIDI_SetMidiFuncs(&inputs);

    const Bytes timing = {0, 0xFF, 0x51, 3, 7, 0xA1, 0x20, 0, 0xFF, 0x58, 4, 3, 2, 24, 8, 0, 0xF0, 3, 1, 2, 0xF7};
    const Bytes song_loop = {0, 0xB0, 110, 127, 1, 118, 0, 0, 0xC0, 5, 0, 0x90, 60, 90, 4, 60, 0, 2, 0xB0, 119, 127};
    const Bytes contexts = {0, 0xB1, 116, 2, 1, 0xE1, 0, 70, 1, 0xB1, 115, 0, 0, 117, 127, 0, 114, 1, 3, 113, 50};
    return {midi_image(96, {timing, song_loop, contexts})};
}

void fuzz_one(ByteSpan input) {
    if (input.empty() || MUSIC_PlaySong(input.data(), input.size(), true) != kSoundOk) return;
    for (int tick = 0; tick < 100; ++tick) {
        if (tick == 30) MUSIC_SetContext(1);
        if (tick == 60) MUSIC_SetSongTick(input.back());
        _MIDI_ServiceRoutine();
        std::array<int16_t, 16> slice = {};
        synthesiser::render_into(slice);
    }
    MUSIC_StopSong();
}

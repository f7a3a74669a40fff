// The game on the generated data, as the tests of its levels and campaign start it.
#pragma once

#include "tests/support/scratch_folder.h"
#include "tests/support/scripted/scripted_program.h"

// A tic a frame.
inline constexpr ScriptOptions kSampleGameOptions{.ticks_per_frame = 3};

// Starts the game on the sample data, up to its first event pump. Nearly all the time would go on drawing, so the view
// is as small as the game allows.
inline void start_sample_game(ScriptedProgram& game) {
    game.use_sample_data();
    put_file("korvax.ini", bytes_of("forcesetup = 0\nxdim = 320\nydim = 200\nbpp = 8\nscreensize = 57\n"));
    game.start();
}

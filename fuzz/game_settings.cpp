// "korvax.ini", followed by a use of every value that serves as an index.
#include <cstdlib>

#include "fuzz/support/fuzz_target.h"
#include "game/app/korinput.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "tests/support/scratch_folder.h"

// Loads each input as the settings file, then polls the controls once with the resulting bindings.
std::vector<Bytes> fuzz_seeds() {
    reset_keys();
    writesetup("seed.ini");
    const ByteSpan terse =
        bytes_of("joystick = 1\njoystickbutton1 = 12\nsamplerate = 7\nkeyfire = FF\nscreensize = 57\n");
    return {file_bytes("seed.ini"), Bytes(terse.begin(), terse.end())};
}

void fuzz_one(ByteSpan input) {
    put_file("korvax.ini", input);
    korloadsetup();
    initmoreoptions();
    // Minus one sets every bit, so all joystick buttons count as held.
    joyb = -1;
    getinput();
    // A screensize of 0 or of 57 and up passes; 1 to 56 aborts.
    if (sound_format().rate < 6000 || (screensize != 0 && screensize < 57)) std::abort();
}

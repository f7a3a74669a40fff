#include "fuzz/support/fatal_stop.h"

// The linker sends the game's calls of crashgame here (--wrap).
void throw_fatal_stop(const char*, ...) asm("__wrap__Z9crashgamePKcz");
void throw_fatal_stop(const char* /*format*/, ...) {
    throw FatalStop();
}

// The calls that the engine makes into its program, for executables that hold the engine alone.
// They are weak, so that a test can supply its own.
#include "engine/platform/program.h"

[[gnu::weak]] void faketimerhandler() {}

[[gnu::weak]] int app_main(int, const char* const*) {
    return 0;
}

// There is no start-up window.
[[gnu::weak]] int startwin_open() {
    return -1;
}
[[gnu::weak]] int startwin_close() {
    return 1;
}
[[gnu::weak]] int startwin_puts(const char*) {
    return 1;
}
[[gnu::weak]] void startwin_idle(void*) {}

// The entry of both programs. It stays out of the library so that tests can run a whole program themselves.
#include "engine/platform/system.h"

int main(int argc, char** argv) {
    return run_program(argc, argv);
}

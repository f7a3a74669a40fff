// Empty bodies for the films, until they are built.
#include "game/media/korfilm.h"

int smkplayseq(const char*) {
    return kFilmFailed;
}

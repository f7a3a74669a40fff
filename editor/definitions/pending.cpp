/*
 * Returns -1 for whatever name it is given, and opens nothing.
 */
#include "editor/definitions/definitions.h"

int loaddefinitionsfile(const std::string&) {
    return -1;
}

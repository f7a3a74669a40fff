// The appendix of a map file. Whatever was read must survive being written and read again.
#include "common/map_appendix.h"

#include <cstdlib>

#include "fuzz/support/fuzz_target.h"

std::vector<Bytes> fuzz_seeds() {
    const Bytes empty = make_map_appendix("empty.map", 0);
    spriteXT[3].lock = spriteXT[16383].lock = kExtensionInUse;
    return {empty, make_map_appendix("two.map", 0)};
}

void fuzz_one(ByteSpan input) {
    if (!read_map_appendix(input)) return;
    const Bytes written = make_map_appendix("", 0);
    if (!read_map_appendix(written) || make_map_appendix("", 0) != written) std::abort();
}

// Writing the DEBUG trace.
#include "game/app/kortrace.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "game/app/korclock.h"
#include "game/app/kortic.h"

namespace {

constexpr int kLinesPerFile = 2001;
constexpr int kRandomEntryWidth = 20;  // in columns
constexpr int kLastColumn = 80;

FILE* dbgfp = nullptr;
int dbgfilen = 0;   // the number in the file's name
int dbgcolumn = 0;  // nonzero while a line of random-number calls is unfinished
int lines_written = 0;

void end_random_line() {
    write_trace("\n");
    dbgcolumn = 0;
}

// Six calls fill a line: the first five take the column to 20, 40, 60, 80 and 100, and the sixth
// finds 100 above 80, ends the line and sets it back to 0.
void trace_random_call(const char* tag) {
    write_trace(format_text("%s(%-9d) ", tag, randomseed));
    if (dbgcolumn > kLastColumn) {
        end_random_line();
    } else {
        dbgcolumn += kRandomEntryWidth;
    }
}

}  // namespace

int32_t krand_intercept(const char* tag) {
    // Traced before the draw, so the entry shows the seed that the draw starts from.
    if (dbgfp) trace_random_call(tag);
    return krand();
}

void open_trace() {
    const std::string dbgfname = format_text("DEBUG.%03d", dbgfilen);
    // Mode "w" empties an existing file of that name. If opening fails, dbgfp is null and later
    // trace calls write nothing.
    dbgfp = std::fopen(dbgfname.c_str(), "w");
    if (!dbgfp) wrenkprintf("Could not create %s.\n", dbgfname.c_str());
    lines_written = 0;
    write_trace(" P  CLOCK PLC BITS  ANG   X     Y     Z   HEALTH RSEED\n");
    write_trace("== ====== === ==== ==== ===== ===== ===== ====== =========\n");
}

void close_trace() {
    if (dbgfp) std::fclose(dbgfp);
    dbgfp = nullptr;
}

void write_trace(std::string_view text) {
    if (dbgfp) std::fwrite(text.data(), 1, text.size(), dbgfp);
}

// take_queued_input calls this before it loads the player's sample, so the bits shown are still
// those of the tic before.
void debugout(int player) {
    if (!dbgfp) return;
    if (dbgcolumn != 0) end_random_line();
    write_trace(format_text("%2d %6d %3d %04X %04d %06d %06d %06d %06d %d\n", player, lockclock, movefifoplc,
                            syncs[player].bits, ang[player], posx[player], posy[player], posz[player], health[player],
                            randomseed));
    if (++lines_written == kLinesPerFile) {
        close_trace();
        // Has to change before open_trace, which would otherwise reopen and empty the file just
        // filled.
        ++dbgfilen;
        open_trace();
    }
}

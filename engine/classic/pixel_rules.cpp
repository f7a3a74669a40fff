// The settings that all drawers share.
#include "engine/classic/pixel_rules.h"

#include "engine/classic/drawers.h"

classic::DrawTarget classic::draw_target;

void setvlinebpl(int32_t bytes_per_row) {
    classic::draw_target.bpl = bytes_per_row;
}

void fixtransluscence(const uint8_t* table) {
    // Only the pointer is kept, so the table must outlive the drawing.
    classic::draw_target.gtrans = table;
}

void settransnormal() {
    // The pixel behind picks the table's row, and the new colour the entry in it.
    classic::draw_target.reversed = false;
}

void settransreverse() {
    classic::draw_target.reversed = true;
}

void mmxoverlay() {}

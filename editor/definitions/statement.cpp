// A statement's arguments, blocks and messages.
#include "editor/definitions/statement.h"

#include <algorithm>

#include "engine/art/tiles.h"
#include "engine/base/log.h"

namespace definitions {

// Tests the two ends only, so 9 to 3 passes here when both are tiles.
bool TileRange::is_valid() const {
    return is_valid_tile(first) && is_valid_tile(last);
}

// On failure the value keeps what it held, so an empty one still means that no text was read.
bool Statement::text(std::optional<std::string>& value) const {
    std::string token;
    if (!text(token)) return false;
    value = std::move(token);
    return true;
}

void Statement::skip_block() const {
    size_t end = 0;
    if (scriptfile_getbraces(script_, end) == 0) leave_block(end);
}

void Statement::leave_block(size_t end) const {
    const bool is_closed = script_.text[end] == '}';
    // Never moves backwards: a visitor's reads are not held to the block, and one that took the
    // closing brace as its argument may already stand past it.
    script_.position = std::max(script_.position, is_closed ? end + 1 : end);
}

std::string Statement::place() const {
    return format_text("%s:%d", script_.filename.c_str(), scriptfile_getlinum(script_, keyword_));
}

void Statement::report(const std::string& problem) const {
    wrenkprintf("%s on line %s\n", problem.c_str(), place().c_str());
}

void Statement::report_missing(const char* what, const char* kind, const char* fault) const {
    wrenkprintf("Error: %s '%s' for %s definition near line %s\n", fault, what, kind, place().c_str());
}

TileRange Statement::in_order(TileRange range) const {
    // Equal ends count as in order; 9 to 3 is logged and comes back as 3 to 9.
    if (range.first <= range.last) return range;
    report("Warning: backwards tile range");
    return {range.last, range.first};
}

}  // namespace definitions

/*
 * Reads a header of #define lines into an array of names indexed by tile number. The text is cut
 * into lines, each line is parsed into a name and a number, and the pair is stored if the number
 * is a valid tile. A bad line is logged with its number and the reading goes on with the next.
 * Lookups return references into the same array, so a later read changes what they refer to.
 */
#include "editor/app/tile_names.h"

#include <algorithm>
#include <optional>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/resource/search_path.h"

std::array<std::string, kMaxTiles> names;

namespace {

constexpr size_t kLongestLine = 1023;  // a longer one continues as the next line

// Removes the first line from a text and returns it without its ending.
std::string_view take_line(std::string_view& text) {
    // The newline is sought only within the first 1023 characters. A line of 1030 therefore comes
    // back as 1023 characters and then 7, and counts as two lines in the messages.
    const size_t newline = text.substr(0, kLongestLine).find('\n');
    std::string_view line = text.substr(0, std::min(newline, kLongestLine));
    text.remove_prefix(line.size());
    if (newline != std::string_view::npos) {
        text.remove_prefix(1);
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return line;
}

// Only the space is blank here; a tab is an ordinary character.
std::string_view after_spaces(std::string_view text) {
    return without_leading(text, " ");
}

// The length of the decimal number, with its sign, that a text begins with.
size_t number_length(std::string_view text) {
    // "-12abc" has a sign of 1 and leaves "abc", so the end is 6 - 3 = 3. A sign alone gives 0, as
    // no digit follows it.
    const size_t sign = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    const size_t end = text.size() - without_leading(text.substr(sign), "0123456789").size();
    return end > sign ? end : 0;
}

struct Definition {
    std::string name;
    int32_t tile;
};

// None for a line that defines nothing, after logging what is wrong with it, if anything.
std::optional<Definition> parse_line(std::string_view line, int line_number) {
    const auto invalid_at = [&](std::string_view rest) {
        // `rest` must be a tail of `line` for this to work: the difference in size is then the
        // offset, counted from 0. For "  foo" that is 5 - 3 = 2.
        wrenkprintf("Error: Invalid statement found at character %d on line %d\n",
                    static_cast<int>(line.size() - rest.size()), line_number);
        return std::nullopt;
    };
    constexpr std::string_view kDefine = "define ";

    std::string_view rest = after_spaces(line);
    if (rest.empty() || rest.starts_with("//")) return std::nullopt;
    if (!rest.starts_with('#')) return invalid_at(rest);

    rest = after_spaces(rest.substr(1));
    // A lone # is passed over quietly, as in C.
    if (rest.empty()) return std::nullopt;
    if (!rest.starts_with(kDefine)) return invalid_at(rest);

    rest = after_spaces(rest.substr(kDefine.size()));
    if (rest.empty()) {
        wrenkprintf("Error: Malformed #define at line %d\n", line_number);
        return std::nullopt;
    }
    // Without a space the name takes all that is left. A tab does not end it, so a name and number
    // parted only by a tab are read as one name, and the number is reported as missing.
    const std::string name(rest.substr(0, rest.find(' ')));

    rest = after_spaces(rest.substr(name.size()));
    if (rest.empty()) {
        wrenkprintf("Error: No number given for name \"%s\" (line %d)\n", name.c_str(), line_number);
        return std::nullopt;
    }
    // The number has to reach the end of the line. "12 // x" stops after 2 characters and is
    // rejected there, as are trailing spaces; text with no number gives length 0 and is rejected
    // at its start.
    if (const size_t length = number_length(rest); length < rest.size()) return invalid_at(rest.substr(length));
    return Definition{name, leading_integer(std::string(rest))};
}

bool store_name(const Definition& definition, int line_number) {
    const char* name = definition.name.c_str();
    if (!is_valid_tile(definition.tile)) {
        wrenkprintf("Error: Constant %d for name \"%s\" out of range (line %d)\n", definition.tile, name, line_number);
        return false;
    }
    if (definition.name.size() > kLongestTileName)
        wrenkprintf("Warning: Name \"%s\" longer than 24 characters (line %d). Truncating.\n", name, line_number);
    // A tile defined twice keeps the later name, though both definitions count as loaded.
    names[definition.tile] = definition.name.substr(0, kLongestTileName);
    return true;
}

std::optional<Bytes> read_loose_file(std::string_view name) {
    const std::optional<std::string> path = findfrompath(name);
    return path ? read_file(*path) : std::nullopt;
}

}  // namespace

const std::string& tile_name(int tile) {
    // Static, because the function returns a reference that has to stay valid after the call.
    static const std::string kNoName;
    return is_valid_tile(tile) ? names[tile] : kNoName;
}

void read_tile_names(std::string_view text) {
    // Cleared first, so that tiles which the new text does not mention lose their old names.
    names.fill({});
    // Counting from 0 makes the first line number 0 in the messages, and leaves the number of
    // lines read when the loop ends.
    int line_number = 0, stored = 0;
    for (; !text.empty(); ++line_number) {
        const std::optional<Definition> definition = parse_line(take_line(text), line_number);
        if (definition && store_name(*definition, line_number)) ++stored;
    }
    wrenkprintf("Read %d lines, loaded %d names.\n", line_number, stored);
}

int loadnames() {
    std::optional<Bytes> header = read_loose_file("NAMES.H");
    if (!header) header = read_loose_file("names.h");
    if (!header) {
        // read_tile_names() has not run at this point, so the names from an earlier load stay.
        wrenkputs("Failed to open NAMES.H\n");
        return -1;
    }
    wrenkputs("Loading NAMES.H\n");
    read_tile_names(text_of(*header));
    return 0;
}

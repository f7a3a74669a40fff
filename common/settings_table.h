// Settings files: "key = value" lines under comment blocks, read and written from one table of rows.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <variant>

#include "engine/resource/script.h"

// The forms that a value takes, each pointing at the variable that it sets.
struct FlagSetting {  // any number but 0 is 1
    int32_t* target;
};
struct ByteFlagSetting {
    uint8_t* target;
};
struct DecimalSetting {  // a number outside `lowest`..`highest` is ignored
    int32_t* target;
    int32_t highest = std::numeric_limits<int32_t>::max();
    int32_t lowest = std::numeric_limits<int32_t>::min();
};
struct ClampedSetting {  // a number outside `lowest`..`highest` becomes the nearer of the two
    int32_t* target;
    int32_t lowest;
    int32_t highest;
};
struct ScancodeSetting {  // hexadecimal; a number outside 0..FF is ignored
    int32_t* target;
};
struct RealSetting {
    double* target;
};
struct FixedPointSetting {  // a real number in the file, 16.16 in memory; one that 16.16 cannot hold is refused
    int32_t* target;
};

struct configspec_entry {
    const char* name;
    std::variant<FlagSetting, ByteFlagSetting, DecimalSetting, ClampedSetting, ScancodeSetting, RealSetting,
                 FixedPointSetting>
        value;
    const char* comment = nullptr;  // whole lines, written above the row
};

using SettingsTable = std::span<const configspec_entry>;

// A comment block for the first key binding: a keyboard with every key's scancode.
extern const char* const kKeyboardMapComment;

// Sets the variable of every key in the script. Keys ignore case and are followed by "=". A token that is no key, and a
// key without its "=", are logged and passed over, and a value that cannot be read, or that does not fit the 32 bits of
// its variable (or is no finite real number), leaves its variable alone; the first few of these are logged by their
// lines and the rest only counted.
void read_settings(scriptfile& script, SettingsTable table);

// The largest settings file that is read, in bytes: many times any that the programs write.
inline constexpr int32_t kLargestSettingsFile = 1 << 20;

// The same for a file. False when it cannot be opened or read. A larger file than the largest is refused with a
// message, and every variable keeps its value.
bool read_settings_file(const std::string& path, SettingsTable table);

// The text of a file with the variables' present values.
std::string settings_text(SettingsTable table);

// False when the file cannot be written, which leaves the old one in place.
[[nodiscard]] bool write_settings_file(const std::string& path, SettingsTable table);

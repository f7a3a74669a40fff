// Reading and writing a settings file from its table.
#include "common/settings_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/fixed_point.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/scancodes.h"
#include "engine/resource/resource_file.h"

const char* const kKeyboardMapComment =
    "; Key Settings\n"
    ";  Here's a map of all the keyboard scan codes: NOTE: values are listed in hex!\n"
    "; +-------------------------------------------------------------------------------------------------------+\n"
    "; | 01    3B  3C  3D  3E   3F  40  41  42   43  44  57  58           46                                   |\n"
    "; | ESC   F1  F2  F3  F4   F5  F6  F7  F8   F9  F10 F11 F12          SCROLL                               |\n"
    "; |                                                                                                       |\n"
    "; | 29  02  03  04  05  06  07  08  09  0A  0B  0C  0D  0E      D2   C7   C9     45    B5   37   4A       |\n"
    "; | `   1   2   3   4   5   6   7   8   9   0   -   =   BACK    INS  HOME PGUP   NUMLK KP/  KP*  KP-      |\n"
    "; |                                                                                                       |\n"
    "; | 0F   10  11  12  13  14  15  16  17  18  19  1A  1B  2B     D3   CF   D1     47    48   49   4E       |\n"
    "; | TAB  Q   W   E   R   T   Y   U   I   O   P   [   ]   \\      DEL  END  PGDN   KP7   KP8  KP9  KP+      |\n"
    "; |                                                                                                       |\n"
    "; | 3A    1E  1F  20  21  22  23  24  25  26  27  28  1C                         4B    4C   4D   9C       |\n"
    "; | CAPS  A   S   D   F   G   H   J   K   L   ;   '   ENTER                      KP4   KP5  KP6  KPENTER  |\n"
    "; |                                                                                                       |\n"
    "; | 2A      2C  2D  2E  2F  30  31  32  33  34  35  36               C8          4F    50   51            |\n"
    "; | LSHIFT  Z   X   C   V   B   N   M   ,   .   /   RSHIFT           UP          KP1   KP2  KP3           |\n"
    "; |                                                                                                       |\n"
    "; | 1D      38              39              B8      9D          CB   D0   CD     52         53            |\n"
    "; | LCTRL   LALT            SPACE           RALT    RCTRL       LEFT DOWN RIGHT  KP0        KP.           |\n"
    "; +-------------------------------------------------------------------------------------------------------+\n";

namespace {

constexpr double kFixedPointOne = 65536.0;

// A garbled file has a stray token or a bad value in every few bytes, and a line for each would bury the log.
constexpr int kErrorsListed = 8;

// An error of the file's own, as distinct from the tokenizer's, under the same limit.
void report_line(scriptfile& script, size_t position) {
    if (script.messages_left <= 0) {
        ++script.messages_withheld;
        return;
    }
    --script.messages_left;
    wrenkprintf("loadsetup: error on line %d\n", scriptfile_getlinum(script, position));
}

// How a number token is written: decimal, or hexadecimal after "0x"; or hexadecimal with or without "0x".
enum class NumberBase { DecimalOrPrefixed, Hexadecimal };

// Whether a number token, in the base that its reader uses, fits the 32 bits that it is kept in. The tokenizer keeps
// the low 32 bits of any number, so a value of a thousand digits would land as some other value. What is no number at
// all is left to the tokenizer to report.
bool fits_32_bits(std::string_view token, NumberBase written) {
    token.remove_prefix(std::min(token.find_first_not_of(" \t"), token.size()));
    const bool negative = token.starts_with('-');
    if (negative || token.starts_with('+')) token.remove_prefix(1);
    const bool prefixed = token.size() > 1 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X');
    if (prefixed) token.remove_prefix(2);
    const int base = prefixed || written == NumberBase::Hexadecimal ? 16 : 10;
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), magnitude, base);
    if (error == std::errc::invalid_argument) return true;
    if (error == std::errc::result_out_of_range) return false;
    // A hexadecimal number may fill all 32 bits, as FFFFFFFF for -1.
    const uint64_t largest = base == 16 ? UINT32_MAX : uint64_t{INT32_MAX} + (negative ? 1 : 0);
    return magnitude <= largest;
}

// The tokenizer stores what it understood of a bad token, so a value reaches its variable only through these.
template <class T>
std::optional<T> next_value(scriptfile& script, int (*get)(scriptfile&, T&),
                            NumberBase written = NumberBase::DecimalOrPrefixed) {
    if constexpr (std::is_integral_v<T>) {
        const char* token = scriptfile_peektoken(script);
        if (token && !fits_32_bits(token, written)) {
            scriptfile_gettoken(script);
            report_line(script, script.last_token);
            return std::nullopt;
        }
    }
    T value{};
    if (get(script, value) != 0) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            report_line(script, script.last_token);
            return std::nullopt;
        }
    }
    return value;
}

void read_value(scriptfile& script, FlagSetting setting) {
    if (const auto number = next_value(script, scriptfile_getnumber)) *setting.target = *number != 0;
}

void read_value(scriptfile& script, ByteFlagSetting setting) {
    if (const auto number = next_value(script, scriptfile_getnumber)) *setting.target = *number != 0;
}

void read_value(scriptfile& script, DecimalSetting setting) {
    const auto number = next_value(script, scriptfile_getnumber);
    if (number && *number >= setting.lowest && *number <= setting.highest) *setting.target = *number;
}

void read_value(scriptfile& script, ClampedSetting setting) {
    if (const auto number = next_value(script, scriptfile_getnumber))
        *setting.target = std::clamp(*number, setting.lowest, setting.highest);
}

void read_value(scriptfile& script, ScancodeSetting setting) {
    const auto code = next_value(script, scriptfile_gethex, NumberBase::Hexadecimal);
    if (code && *code >= 0 && *code < kScancodeCount) *setting.target = *code;
}

void read_value(scriptfile& script, RealSetting setting) {
    if (const auto number = next_value(script, scriptfile_getdouble)) *setting.target = *number;
}

void read_value(scriptfile& script, FixedPointSetting setting) {
    const auto number = next_value(script, scriptfile_getdouble);
    if (!number) return;
    // Saturating would keep some other value than the one written.
    const double fixed = *number * kFixedPointOne;
    if (fixed < std::numeric_limits<int32_t>::min() || fixed > std::numeric_limits<int32_t>::max()) {
        report_line(script, script.last_token);
        return;
    }
    *setting.target = to_int32(fixed);
}

std::string value_text(FlagSetting setting) {
    return *setting.target ? "1" : "0";
}

std::string value_text(ByteFlagSetting setting) {
    return *setting.target ? "1" : "0";
}

std::string value_text(DecimalSetting setting) {
    return std::to_string(*setting.target);
}

std::string value_text(ClampedSetting setting) {
    return std::to_string(*setting.target);
}

std::string value_text(ScancodeSetting setting) {
    return format_text("%X", *setting.target);
}

std::string value_text(RealSetting setting) {
    return format_text("%g", *setting.target);
}

std::string value_text(FixedPointSetting setting) {
    return format_text("%g", *setting.target / kFixedPointOne);
}

// The first `most` bytes of a resource, or all of a shorter one; none when it cannot be read. Read up to the end
// rather than measured first, as read_resource does, since a loose file's length is cut to 32 bits.
std::optional<Bytes> read_at_most(const OpenResource& file, int32_t most) {
    constexpr int32_t kStep = 64 << 10;
    Bytes bytes;
    while (std::ssize(bytes) < most) {
        const size_t held = bytes.size();
        const int32_t wanted = std::min(kStep, most - static_cast<int32_t>(held));
        bytes.resize(held + wanted);
        const int32_t got = kread(file.handle(), bytes.data() + held, wanted);
        if (got < 0) return std::nullopt;
        bytes.resize(held + got);
        if (got == 0) break;
    }
    return bytes;
}

// A key without its "=" is no setting: "xdim 800" is an error, and its value is then read as the next key.
bool take_equals_sign(scriptfile& script) {
    const char* next = scriptfile_peektoken(script);
    if (!next || std::string_view(next) != "=") return false;
    scriptfile_gettoken(script);
    return true;
}

}  // namespace

void read_settings(scriptfile& script, SettingsTable table) {
    // The tokenizer's own messages for values that cannot be read come under the same limit.
    const int messages_left = std::exchange(script.messages_left, kErrorsListed);
    const int messages_withheld = std::exchange(script.messages_withheld, 0);
    while (const char* token = scriptfile_gettoken(script)) {
        const auto row = std::find_if(table.begin(), table.end(), [token](const configspec_entry& candidate) {
            return equals_ignoring_case(candidate.name, token);
        });
        if (row == table.end()) {
            report_line(script, script.last_token);
            continue;
        }
        if (!take_equals_sign(script)) {
            report_line(script, script.last_token);
            continue;
        }
        std::visit([&script](auto setting) { read_value(script, setting); }, row->value);
    }
    if (script.messages_withheld == 1) wrenkputs("loadsetup: 1 more error not listed\n");
    if (script.messages_withheld > 1) wrenkprintf("loadsetup: %d more errors not listed\n", script.messages_withheld);
    script.messages_left = messages_left;
    script.messages_withheld = messages_withheld;
}

bool read_settings_file(const std::string& path, SettingsTable table) {
    const OpenResource file(path);
    if (!file) return false;
    // A byte more than the limit tells a file over it. No real settings file comes near the limit (the game's own is
    // some 4.4 KB), and the file is read whole into memory, so a larger one is no settings file.
    const std::optional<Bytes> bytes = read_at_most(file, kLargestSettingsFile + 1);
    if (!bytes) return false;
    if (std::ssize(*bytes) > kLargestSettingsFile) {
        wrenkprintf("loadsetup: %s is far too large for a settings file; using the defaults\n", path.c_str());
        return true;
    }
    scriptfile script;
    script.filename = path;
    scriptfile_preparse(script, text_of(*bytes));
    scriptfile_clearsymbols();
    read_settings(script, table);
    return true;
}

std::string settings_text(SettingsTable table) {
    std::string text;
    for (const configspec_entry& row : table) {
        if (row.comment) {
            if (!text.empty()) text += '\n';
            text += row.comment;
        }
        const std::string value = std::visit([](auto setting) { return value_text(setting); }, row.value);
        text += format_text("%s = %s\n", row.name, value.c_str());
    }
    return text;
}

bool write_settings_file(const std::string& path, SettingsTable table) {
    if (replace_file(path, bytes_of(settings_text(table)), kReadableByAll)) return true;
    // Said in the log, or the choices made in this run would be gone at the next start with no word of why.
    wrenkprintf("Could not save the settings in %s.\n", path.c_str());
    return false;
}

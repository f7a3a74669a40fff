// The list of video modes that the displays offer, and the matching of a request against it.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kMinScreenWidth = 320;
inline constexpr int kMinScreenHeight = 200;
inline constexpr int kMaxScreenWidth = 3840;
inline constexpr int kMaxScreenHeight = 2160;

inline constexpr int kPalettedDepth = 8;  // drawn in software; every deeper mode is OpenGL's

// A "fullscreen word" holds the fullscreen flag in its low byte and the display's number above it.
constexpr int fullscreen_word(int flag, int display) {
    return display << 8 | flag;
}
constexpr int fullscreen_flag(int word) {
    return word & 255;
}
constexpr int fullscreen_display(int word) {
    return word >> 8;
}

extern int32_t displaycnt;                // displays found by `initsystem`
const char* getdisplayname(int display);  // null when there is no such display

struct validmodeentry {
    int32_t width, height;
    uint8_t depth;               // bits per pixel
    uint8_t fullscreen;          // 0 or 1
    uint8_t display;             // 0 for a window
    uint16_t refresh = 0;        // Hz; 0 for a window or when unknown
    int16_t set = -1;            // its index in `validmodeset`, or -1
    int32_t platform_mode = -1;  // SDL's index of the mode on its display; -1 for a standard size
};

// Sorted by fullscreen flag, display, depth, width and height. A count of 0 means "not gathered yet".
inline constexpr int kMaxValidModes = 256;
extern std::array<validmodeentry, kMaxValidModes> validmode;
extern int32_t validmodecnt;

// A run of entries that differ only in size. The links are set indexes, -1 for none.
struct ModeSet {
    uint8_t depth, fullscreen, display;
    int32_t first, last;                               // indexes in `validmode`
    int32_t next_depth = -1, previous_depth = -1;      // on the same screen
    int32_t next_display = -1, previous_display = -1;  // on another screen; the desktop's windows count as one
};

inline constexpr int kMaxModeSets = 32;
extern std::array<ModeSet, kMaxModeSets> validmodeset;
extern int32_t validmodesetcnt;

// Gathers the list unless that has been done.
void getvalidmodes();
// Empties the list, so that its next user gathers it anew.
void forget_valid_modes();

// The stages of gathering. A mode that is too large, too fast or one too many is dropped; of two that differ only in
// their refresh rate the faster is kept. Sorting also forms the sets.
void addvalidmode(validmodeentry mode);
void addstandardvalidmodes(const validmodeentry& largest);  // every standard size that fits in this mode
void sortvalidmodes();

// The highest refresh rate listed for fullscreen modes, in Hz; 0 for no limit. Setting it leaves the list as it is.
void setmaxrefreshfreq(int hertz);
int getmaxrefreshfreq();

// From `checkvideomode`: a window size that is not in the list but may be used.
inline constexpr int kFreeVideoSize = 0x7fffffff;

// Clamps the size and rounds the width down to a multiple of 8. A fullscreen or `forced` request then becomes the
// nearest listed size. Returns the index in `validmode`, kFreeVideoSize, or -1 when no mode has that depth.
int checkvideomode(int32_t* width, int32_t* height, int depth, int fullscreen_request, bool forced);

enum class ModeSearch { WholeList, Size, Depth, Display };

// The entry `steps` away from `mode` (negative: from the current mode) along one axis; -1 for an invalid `mode`.
int findvideomode(ModeSearch search, int mode, int steps);

// Gathers, sorts and searches the list of video modes.
#include "engine/platform/video_modes.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <span>
#include <tuple>

#include "engine/platform/displays.h"
#include "engine/platform/opengl.h"
#include "engine/platform/video.h"
#include "engine/platform/window.h"

// Modes reported by SDL and the standard sizes pass through `addvalidmode` into one array, which
// is then sorted so that modes sharing screen and depth form a run. Each run becomes a `ModeSet`
// of first and last index, linked by index to sets of other depths and screens. `checkvideomode`
// gathers the list on demand and matches requests against it; `findvideomode` steps through it.
// Indexes hold only until `forget_valid_modes`, since the next gathering may order things
// differently.
std::array<validmodeentry, kMaxValidModes> validmode{};
int32_t validmodecnt = 0;
std::array<ModeSet, kMaxModeSets> validmodeset{};
int32_t validmodesetcnt = 0;

namespace {

// The standard sizes.
constexpr platform::Size defaultres[] = {
    {1920, 1200}, {1920, 1080}, {1600, 1200}, {1680, 1050}, {1600, 900}, {1400, 1050}, {1440, 900},
    {1366, 768},  {1280, 1024}, {1280, 960},  {1280, 800},  {1280, 720}, {1152, 864},  {1024, 768},
    {800, 600},   {640, 480},   {640, 400},   {320, 240},   {320, 200},
};

// In Hz; 0 or less means no limit.
int32_t maxrefreshfreq = 0;

std::span<validmodeentry> listed_modes() {
    return std::span(validmode).first(validmodecnt);
}

// Fullscreen, display and depth lead, so that the modes of one set lie together, as `form_sets`
// requires. The refresh rate is left out: modes that differ only in that count as duplicates in
// `addvalidmode`.
auto sort_key(const validmodeentry& mode) {
    return std::tuple(mode.fullscreen, mode.display, mode.depth, mode.width, mode.height);
}

bool sortmodes(const validmodeentry& a, const validmodeentry& b) {
    return sort_key(a) < sort_key(b);
}

// ---- Gathering ----

// X11 counts only the 24 colour bits of a four-byte pixel; the settings and the commands call that 32.
uint8_t depth_of(uint32_t pixel_format) {
    return SDL_BYTESPERPIXEL(pixel_format) == 4 ? 32 : SDL_BITSPERPIXEL(pixel_format);
}

void add_fullscreen_modes(uint8_t number) {
    const platform::displayinfo& display = platform::displays[number];
    // 8-bit frames are scaled to the desktop, so the standard sizes up to the desktop's are
    // offered without asking SDL for display modes.
    addstandardvalidmodes({display.desktop.w, display.desktop.h, kPalettedDepth, 1, number});
    if (glunavailable) return;

    const int count = SDL_GetNumDisplayModes(display.index);
    for (int index = 0; index < count; ++index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display.index, index, &mode) != 0 || depth_of(mode.format) <= kPalettedDepth) continue;
        // `platform_mode` keeps SDL's own index, with which `choose_display_mode` fetches this
        // very mode again.
        addvalidmode({.width = mode.w,
                      .height = mode.h,
                      .depth = depth_of(mode.format),
                      .fullscreen = 1,
                      .display = number,
                      .refresh = static_cast<uint16_t>(mode.refresh_rate),
                      .platform_mode = index});
    }
}

void add_windowed_modes() {
    if (platform::displays.empty()) return;
    validmodeentry largest{.depth = kPalettedDepth};
    for (const platform::displayinfo& display : platform::displays) {
        // Width and height are maximised separately: usable areas of 1920x1040 and 1080x1880 give
        // a limit of 1920x1880.
        largest.width = std::max(largest.width, display.usable_bounds.w);
        largest.height = std::max(largest.height, display.usable_bounds.h);
    }
    addstandardvalidmodes(largest);
    if (glunavailable) return;
    largest.depth = depth_of(platform::displays[0].desktop.format);
    addstandardvalidmodes(largest);
}

// ---- Sets ----

bool belongs_to(const validmodeentry& mode, const ModeSet& set) {
    return mode.depth == set.depth && mode.fullscreen == set.fullscreen && mode.display == set.display;
}

bool on_same_screen(const ModeSet& a, const ModeSet& b) {
    return a.fullscreen == b.fullscreen && a.display == b.display;
}

void form_sets() {
    validmodesetcnt = 0;
    for (int index = 0; index < validmodecnt && validmodesetcnt < kMaxModeSets; ++index) {
        validmodeentry& mode = validmode[index];
        // Comparing with the newest set alone is enough, because the list is sorted and a finished
        // set cannot turn up again.
        if (validmodesetcnt == 0 || !belongs_to(mode, validmodeset[validmodesetcnt - 1]))
            validmodeset[validmodesetcnt++] = {mode.depth, mode.fullscreen, mode.display, index, index};
        validmodeset[validmodesetcnt - 1].last = index;
        mode.set = static_cast<int16_t>(validmodesetcnt - 1);
    }
}

void link_depths() {
    for (int set = 0; set + 1 < validmodesetcnt; ++set) {
        // Sets of one screen are neighbours in rising order of depth, so `next_depth` leads to a
        // deeper set and the chain ends where the screen changes.
        if (!on_same_screen(validmodeset[set], validmodeset[set + 1])) continue;
        validmodeset[set].next_depth = set + 1;
        validmodeset[set + 1].previous_depth = set;
    }
}

// Moves one of the display links of `from` to `candidate` when that is on another screen and has the same depth or
// the lowest one so far. True when it has the same depth.
bool consider_display_link(const ModeSet& from, int candidate, int32_t& link) {
    if (candidate < 0 || candidate >= validmodesetcnt) return false;
    const ModeSet& other = validmodeset[candidate];
    if (on_same_screen(from, other)) return false;
    const bool same_depth = other.depth == from.depth;
    // An equal depth replaces whatever was linked; otherwise only a strictly lower depth does, so
    // the nearer of two equals stays.
    if (same_depth || link < 0 || other.depth < validmodeset[link].depth) link = candidate;
    return same_depth;
}

// Searches outwards in both directions at once, until either finds the set's own depth.
void link_displays(int index) {
    ModeSet& set = validmodeset[index];
    for (int distance = 1; distance < validmodesetcnt; ++distance) {
        const bool found_later = consider_display_link(set, index + distance, set.next_display);
        const bool found_earlier = consider_display_link(set, index - distance, set.previous_display);
        if (found_later || found_earlier) return;
    }
}

// ---- Searching ----

// "Nearest" goes by the product of the two differences, so any entry with one equal side beats all that have none.
int nearest_entry(platform::Size wanted, int depth, int flag, int display) {
    int best = -1;
    int best_dx = INT_MAX, best_dy = INT_MAX, best_product = INT_MAX;
    for (int index = 0; index < validmodecnt; ++index) {
        const validmodeentry& mode = validmode[index];
        if (mode.depth != depth || mode.fullscreen != flag || mode.display != display) continue;
        const int dx = std::abs(mode.width - wanted.width), dy = std::abs(mode.height - wanted.height);
        // The first test settles ties at product 0. For 1280x768, 1024x768 scores 256 * 0 and
        // 1366x768 scores 86 * 0; the latter wins because neither difference is larger. An exact
        // match passes this test too, and no other size can displace it.
        if ((dx <= best_dx && dy <= best_dy) || dx * dy < best_product) {
            best = index;
            best_dx = dx;
            best_dy = dy;
            best_product = dx * dy;
        }
    }
    return best;
}

// `size` is a copy, so the adjusted numbers go no further. Being forced, the search gives an index
// or -1, never `kFreeVideoSize`.
int listed_mode_near(platform::Size size, int depth, int fullscreen_request) {
    return checkvideomode(&size.width, &size.height, depth, fullscreen_request, true);
}

// The entry nearest in size to `mode` in the set that lies `steps` links away from its own.
int follow_links(int mode, int steps, int32_t ModeSet::*next, int32_t ModeSet::*previous) {
    const validmodeentry& start = validmode[mode];
    const auto link = steps > 0 ? next : previous;
    const ModeSet* set = &validmodeset[start.set];
    // Stops at the end of the chain instead of wrapping round, so too many steps lead to the last
    // set.
    for (int left = std::abs(steps); left > 0 && set->*link >= 0; --left) set = &validmodeset[set->*link];
    const int found =
        listed_mode_near({start.width, start.height}, set->depth, fullscreen_word(set->fullscreen, set->display));
    return found < 0 ? mode : found;
}

}  // namespace

void addvalidmode(validmodeentry mode) {
    if (validmodecnt == kMaxValidModes || mode.width > kMaxScreenWidth || mode.height > kMaxScreenHeight) return;
    // Windows belong to no display; clearing these fields puts them all in one group and exempts
    // them from the refresh limit.
    if (!mode.fullscreen) {
        mode.display = 0;
        mode.refresh = 0;
    }
    if (maxrefreshfreq > 0 && mode.refresh > maxrefreshfreq) return;

    mode.set = -1;
    for (validmodeentry& listed : listed_modes()) {
        if (sort_key(listed) != sort_key(mode)) continue;
        // The whole entry is replaced, so that `platform_mode` goes with the higher rate: 75 Hz
        // supplants 60 Hz.
        if (mode.refresh > listed.refresh) listed = mode;
        return;
    }
    validmode[validmodecnt++] = mode;
}

// `largest` is both limit and template: depth, screen and the rest are copied from it. Both sides
// must fit, so 1366x768 admits 1280x720 but not 1280x800.
void addstandardvalidmodes(const validmodeentry& largest) {
    for (const platform::Size& size : defaultres) {
        if (size.width > largest.width || size.height > largest.height) continue;
        validmodeentry mode = largest;
        mode.width = size.width;
        mode.height = size.height;
        addvalidmode(mode);
    }
}

void sortvalidmodes() {
    const auto modes = listed_modes();
    std::sort(modes.begin(), modes.end(), sortmodes);
    // Needs the sorted order, and the links need every set in place.
    form_sets();
    link_depths();
    for (int set = 0; set < validmodesetcnt; ++set) link_displays(set);
}

void getvalidmodes() {
    // An empty result is not remembered, so the next call gathers again.
    if (validmodecnt != 0) return;
    for (int display = 0; display < displaycnt; ++display) add_fullscreen_modes(static_cast<uint8_t>(display));
    add_windowed_modes();
    sortvalidmodes();
}

void forget_valid_modes() {
    validmodecnt = 0;
    validmodesetcnt = 0;
}

// Applied as modes are added; a list already gathered stays as it is until forgotten.
void setmaxrefreshfreq(int hertz) {
    maxrefreshfreq = hertz;
}

int getmaxrefreshfreq() {
    return maxrefreshfreq;
}

// The width is rounded down to a multiple of 8 before the search, so 1366 is looked up as 1360.
// Fullscreen and forced requests then take the size of the nearest entry, while a window may keep
// the rounded size.
int checkvideomode(int32_t* width, int32_t* height, int depth, int fullscreen_request, bool forced) {
    getvalidmodes();
    // The list may date from before `create_mode` switched OpenGL off, and still hold deeper
    // modes.
    if (depth > kPalettedDepth && glunavailable) return -1;
    *width = std::clamp(*width, kMinScreenWidth, kMaxScreenWidth) & ~7;
    *height = std::clamp(*height, kMinScreenHeight, kMaxScreenHeight);

    const int flag = fullscreen_flag(fullscreen_request);
    const int display = flag ? fullscreen_display(fullscreen_request) : 0;
    const int entry = nearest_entry({*width, *height}, depth, flag, display);
    if (flag || forced) {
        if (entry >= 0) {
            *width = validmode[entry].width;
            *height = validmode[entry].height;
        }
        return entry;
    }
    if (entry >= 0 && validmode[entry].width == *width && validmode[entry].height == *height) return entry;
    const auto modes = listed_modes();
    const bool depth_exists = std::any_of(modes.begin(), modes.end(), [depth](const validmodeentry& mode) {
        return mode.depth == depth && mode.display == 0;
    });
    return depth_exists ? kFreeVideoSize : -1;
}

int findvideomode(ModeSearch search, int mode, int steps) {
    // A negative `mode` stands for the current one. Only this path gathers the list; any other
    // index gets -1 while the list is empty.
    if (mode < 0) mode = listed_mode_near({xres, yres}, bpp, fullscreen);
    if (mode < 0 || mode >= validmodecnt) return -1;
    if (search == ModeSearch::WholeList) return std::clamp(mode + steps, 0, validmodecnt - 1);
    // Still -1 from `addvalidmode` when `form_sets` ran out of sets before reaching this entry.
    if (validmode[mode].set < 0) return mode;

    const ModeSet& set = validmodeset[validmode[mode].set];
    switch (search) {
        case ModeSearch::Size: return std::clamp(mode + steps, set.first, set.last);
        case ModeSearch::Depth: return follow_links(mode, steps, &ModeSet::next_depth, &ModeSet::previous_depth);
        case ModeSearch::Display: return follow_links(mode, steps, &ModeSet::next_display, &ModeSet::previous_display);
        default: return mode;
    }
}

// Starts the console for a program, with the commands that control the engine's video and rendering settings.
#include <algorithm>
#include <optional>

#include "engine/art/brightness.h"
#include "engine/art/voxels.h"
#include "engine/base/log.h"
#include "engine/console/commands.h"
#include "engine/console/console.h"
#include "engine/frame/console_drawers.h"
#include "engine/frame/screenshot.h"
#include "engine/frame/video.h"
#include "engine/platform/opengl.h"
#include "engine/platform/program.h"
#include "engine/platform/video_modes.h"

namespace {

// By `captureformat`, `usegammabrightness` and `rendmode`.
constexpr const char* kCaptureFormatNames[] = {"TGA", "PCX", "PNG"};
// Both tables are indexed directly by the setting's value, so their order has to follow the
// numbers that the help texts list.
constexpr const char* kBrightnessMethodNames[] = {"palette", "shader", "system"};
constexpr const char* kRenderModeNames[] = {"classic software", "polygonal flat-shaded software",
                                            "polygonal textured software", "polygonal OpenGL"};

// A format's name or number. Any other word reads as 0, and so as TGA.
int capture_format_named(const std::string& word) {
    for (int format = kCaptureTga; format <= kCapturePng; ++format)
        if (equals_ignoring_case(word, kCaptureFormatNames[format])) return format;
    // A number is returned unchecked: "2" gives PNG, while "7" comes back as 7 and is left for
    // is_capture_format to refuse.
    return leading_integer(word);
}

bool is_capture_format(int format) {
    return format >= kCaptureTga && format <= kCapturePng;
}

// A refused format leaves the setting as it was and shows the help. Otherwise the format in force
// is printed, whether or not it has just been changed.
CommandResult osdcmd_screencaptureformat(const osdcmdparms& command) {
    if (!command.arguments.empty()) {
        const int format = capture_format_named(command.arguments[0]);
        if (!is_capture_format(format)) return CommandResult::ShowHelp;
        captureformat = format;
    }
    // captureformat is a global that other code can write, so a value out of range is shown as PNG
    // instead of indexing past the table.
    wrenkprintf("screencaptureformat is %s\n",
                kCaptureFormatNames[is_capture_format(captureformat) ? captureformat : kCapturePng]);
    return CommandResult::Done;
}

// Shared by the on/off commands. Without an argument it prints the flag; with one it sets the flag
// and prints nothing. Any nonzero number turns it on, and a word that does not start with a number
// counts as 0 and turns it off.
CommandResult show_or_set_flag(const osdcmdparms& command, const char* name, bool& flag) {
    if (command.arguments.empty()) {
        wrenkprintf("%s is %d\n", name, flag);
    } else {
        flag = leading_integer(command.arguments[0]) != 0;
    }
    return CommandResult::Done;
}

CommandResult osdcmd_novoxmips(const osdcmdparms& command) {
    return show_or_set_flag(command, "novoxmips", novoxmips);
}

CommandResult osdcmd_usevoxels(const osdcmdparms& command) {
    return show_or_set_flag(command, "usevoxels", usevoxels);
}

// Serves both to tame what the user types and to keep the index into kBrightnessMethodNames in
// range: 5 becomes 2, and -3 becomes 0.
int nearest_brightness_method(int method) {
    return std::clamp(method, kBrightnessByPalette, kBrightnessBySystem);
}

// The method takes effect when the brightness is next set.
CommandResult osdcmd_usegammabrightness(const osdcmdparms& command) {
    if (!command.arguments.empty()) {
        const int method = nearest_brightness_method(leading_integer(command.arguments[0]));
        // The shader method needs OpenGL, so when that is unavailable a request for 1 is stored as
        // 2, the system's gamma.
        usegammabrightness = method == kBrightnessByShader && glunavailable ? kBrightnessBySystem : method;
    }
    // The number is printed as stored and only the name is clamped, so a value out of range set
    // elsewhere still shows.
    wrenkprintf("usegammabrightness is %d (%s)\n", usegammabrightness,
                kBrightnessMethodNames[nearest_brightness_method(usegammabrightness)]);
    return CommandResult::Done;
}

CommandResult osdcmd_maxrefreshfreq(const osdcmdparms& command) {
    if (command.arguments.empty()) {
        const unsigned hertz = getmaxrefreshfreq();
        wrenkprintf("maxrefreshfreq is %u%s\n", hertz, hertz != 0 ? " Hz" : " (no maximum)");
    } else {
        // Negative input becomes 0, which means no maximum; the frequency is read back as
        // unsigned.
        setmaxrefreshfreq(std::max(0, leading_integer(command.arguments[0])));
        // The known modes were gathered under the old limit. Dropping them makes the next
        // getvalidmodes build the list afresh.
        forget_valid_modes();
    }
    return CommandResult::Done;
}

// Both conditions must hold for a mode to pass, and one left at kAny accepts everything. The value
// -1 can stand for that because fullscreen is matched against 0 or 1 and a depth is positive.
struct ModeFilter {
    static constexpr int kAny = -1;
    int depth = kAny;
    int fullscreen = kAny;

    bool passes(const validmodeentry& mode) const {
        return (depth == kAny || mode.depth == depth) && (fullscreen == kAny || mode.fullscreen == fullscreen);
    }
};

// Words may come in any order, and a later one replaces an earlier one of its kind: "8 fs" asks
// for 8-bit fullscreen modes, while "win fs" ends as fullscreen. No words at all give a filter
// that passes every mode, and one unknown word voids the whole filter.
std::optional<ModeFilter> read_mode_filter(std::span<const std::string> words) {
    ModeFilter filter;
    for (const std::string& word : words) {
        if (equals_ignoring_case(word, "win")) {
            filter.fullscreen = 0;
        } else if (equals_ignoring_case(word, "fs")) {
            filter.fullscreen = 1;
        } else if (const std::optional<int32_t> depth = whole_integer(word)) {
            filter.depth = *depth;
        } else {
            return std::nullopt;
        }
    }
    return filter;
}

// A refresh rate of 0 is left out of the text instead of being printed as 0 Hz.
std::string describe_screen(const validmodeentry& mode) {
    if (!mode.fullscreen) return "windowed";
    if (mode.refresh == 0) return format_text("fullscreen, display %d", mode.display);
    return format_text("fullscreen, display %d, %u Hz", mode.display, unsigned{mode.refresh});
}

CommandResult osdcmd_listvidmodes(const osdcmdparms& command) {
    // "displays" counts only as the sole argument. Next to other words it reaches
    // read_mode_filter, which does not know it, and the help is shown.
    if (command.arguments.size() == 1 && equals_ignoring_case(command.arguments[0], "displays")) {
        for (int display = 0; display < displaycnt; ++display)
            wrenkprintf("Display %d: %s\n", display, getdisplayname(display));
        return CommandResult::Done;
    }
    const std::optional<ModeFilter> filter = read_mode_filter(command.arguments);
    if (!filter) return CommandResult::ShowHelp;

    // Brings the list up to date first, since maxrefreshfreq may have discarded it.
    getvalidmodes();
    int listed = 0;
    for (int index = 0; index < validmodecnt; ++index) {
        const validmodeentry& mode = validmode[index];
        if (!filter->passes(mode)) continue;
        // The number shown is the mode's position in validmode, not a running count. With a filter
        // the numbers can jump, say 0, 3, 7, and the total below is then 3.
        wrenkprintf("%2d) %4dx%-4d %d-bit %s\n", index, mode.width, mode.height, mode.depth,
                    describe_screen(mode).c_str());
        ++listed;
    }
    wrenkprintf("%d modes identified\n", listed);
    return CommandResult::Done;
}

// Unlike the other settings this one has no query form: without an argument it shows the help. The
// word must be a number from 0 to 3, so a mistyped word cannot pass as mode 0.
CommandResult osdfunc_setrendermode(const osdcmdparms& command) {
    if (command.arguments.size() != 1) return CommandResult::ShowHelp;
    const std::optional<int32_t> mode = whole_integer(command.arguments[0]);
    if (!mode || *mode < kRenderClassic || *mode > kRenderOpenGl) return CommandResult::ShowHelp;
    setrendermode(*mode);
    // Asks for the mode again after setting it, so the message names the mode in force and not
    // merely the one requested.
    wrenkprintf("Rendering method changed to %s\n", kRenderModeNames[getrendermode()]);
    return CommandResult::Done;
}

// One row for each command, which baselayer_init registers in this order. A new command needs only
// its handler and a row here. The help text should describe the arguments, because handlers answer
// bad ones with ShowHelp.
constexpr struct {
    const char* name;
    const char* help;
    CommandHandler handler;
} kCommands[] = {
    {"screencaptureformat", "screencaptureformat: sets the output format for screenshots (TGA, PCX, PNG)",
     osdcmd_screencaptureformat},
    {"novoxmips", "novoxmips: turn off/on the use of mipmaps when rendering 8-bit voxels", osdcmd_novoxmips},
    {"usevoxels", "usevoxels: enable/disable automatic sprite->voxel rendering", osdcmd_usevoxels},
    {"usegammabrightness", "usegammabrightness: set brightness using system gamma (2), shader (1), or palette (0)",
     osdcmd_usegammabrightness},
    {"maxrefreshfreq", "maxrefreshfreq: maximum display frequency to set for fullscreen modes (0=no maximum)",
     osdcmd_maxrefreshfreq},
    {"listvidmodes", "listvidmodes [<bpp>|win|fs] / listvidmodes displays: show all available video mode combinations",
     osdcmd_listvidmodes},
    {"setrendermode",
     "setrendermode <number>: sets the engine's rendering mode.\n"
     "Mode numbers are:\n"
     "   0 - Classic Wrenk software\n"
     "   1 - Polygonal flat-shaded software\n"
     "   2 - Polygonal textured software\n"
     "   3 - Polygonal OpenGL\n",
     osdfunc_setrendermode},
};

}  // namespace

// The console is initialised before the drawers are installed and the commands registered, as both
// of those build on it. The result is always 0.
int baselayer_init() {
    OSD_Init();
    install_console_drawers();
    for (const auto& command : kCommands) OSD_RegisterFunction(command.name, command.help, command.handler);
    return 0;
}

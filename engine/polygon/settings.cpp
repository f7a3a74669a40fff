// The polygon renderer's settings and their console commands.
#include "engine/polygon/settings.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/console/commands.h"
#include "engine/platform/video.h"
#include "engine/polygon/gl/overlay.h"
#include "engine/polygon/gl/programs.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/textures/disk_cache.h"
#include "engine/polygon/textures/filtering.h"

// Keeps the polygon renderer's settings as plain globals and offers them to the console through
// one table, kCommands. polyrend_initosdfuncs registers every row of it. A row with a variable is
// served by the shared handler osdcmd_polyrendvars, which finds the row again by the command's
// name and passes the typed number through the row's accept function before storing it. The other
// rows bring handlers of their own. Two of those, for filtering and anisotropy, go through
// change_sampling, which calls gltexapplyprops as soon as a value changes.
int32_t usemodels = 1;
int32_t usehirestile = 1;
int32_t usegoodalpha = 0;
int32_t glredbluemode = 0;
int32_t glpolygonmode = 0;
int32_t glnvmultisamplehint = 0;
int32_t glsampleshading = 0;
// Indexes glfiltermodes without a further check, so it must stay between 0 and kLastFilterMode;
// filter_mode_named keeps to that range.
int32_t gltexfiltermode = kLastFilterMode;
int32_t glanisotropy = 0;
int32_t gltexmaxsize = 0;
int32_t gltexmiplevel = 0;
int32_t glusetexcompr = 1;
int32_t glusetexcache = 1;
int32_t gltexcomprquality = 0;
int32_t polyrendtexverbosity = kLogTextureErrors;

namespace {

// ---- What a variable makes of the number that it is given

int32_t as_switch(int32_t number) {
    return number != 0;
}
int32_t as_given(int32_t number) {
    return number;
}
// Falls back to the fastest setting and not to the nearest bound: 3 gives 0, not 2.
int32_t as_quality(int32_t number) {
    return number >= 0 && number <= kBestCompressionQuality ? number : 0;
}
// A number out of range brings back the default, so -1 and 3 both give 1.
int32_t as_verbosity(int32_t number) {
    return number >= 0 && number <= kLogEveryTexture ? number : kLogTextureErrors;
}
// Unlike the two above, this goes to the nearest bound: 5 gives 2 and -1 gives 0.
int32_t as_multisampling(int32_t number) {
    constexpr int32_t kFourSamples = 2;
    return std::clamp(number, 0, kFourSamples);
}

// ---- The commands that are more than a variable

int filter_mode_named(const std::string& text) {
    // strtol leaves `end` at the start of the text when no number stands there, which is the sign
    // to try the names instead.
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // Clamped while still a long, so a huge number cannot wrap when narrowed to int. A number
    // below 0 gives mode 0, and whatever follows the digits is ignored.
    if (end != text.c_str()) return static_cast<int>(std::clamp<long>(number, 0, kLastFilterMode));
    for (int mode = 0; mode <= kLastFilterMode; ++mode) {
        if (equals_ignoring_case(text, glfiltermodes[mode].name)) return mode;
    }
    // An unknown name yields the current mode, which change_sampling then takes as no change.
    return gltexfiltermode;
}

// gltexapplyprops takes no argument, so the new value has to be stored before the call. An
// unchanged value skips the call altogether.
void change_sampling(int32_t& setting, int32_t value) {
    if (setting == value) return;
    setting = value;
    gltexapplyprops();
}

CommandResult osdcmd_gltexturemode(const osdcmdparms& command) {
    if (command.arguments.size() != 1) {
        wrenkprintf("Current texturing mode is %s\n", glfiltermodes[gltexfiltermode].name);
        wrenkputs("  Vaild modes are:\n");
        for (int mode = 0; mode <= kLastFilterMode; ++mode)
            wrenkprintf("     %d - %s\n", mode, glfiltermodes[mode].name);
        return CommandResult::Done;
    }
    change_sampling(gltexfiltermode, filter_mode_named(command.arguments[0]));
    wrenkprintf("Texture filtering mode changed to %s\n", glfiltermodes[gltexfiltermode].name);
    return CommandResult::Done;
}

CommandResult osdcmd_gltextureanisotropy(const osdcmdparms& command) {
    if (command.arguments.size() != 1) {
        wrenkprintf("Current texture anisotropy is %d\n", glanisotropy);
        wrenkprintf("  Maximum is %f\n", glinfo.max_anisotropy);
        return CommandResult::Done;
    }
    const int32_t wanted = leading_integer(command.arguments[0]);
    // A negative number, or one above the device's maximum, turns into 0: with a maximum of 16, 32
    // gives 0 while 8 stays 8. The message below reads the setting again after it was applied, so
    // it need not show the number typed.
    change_sampling(glanisotropy, wanted < 0 || static_cast<float>(wanted) > glinfo.max_anisotropy ? 0 : wanted);
    wrenkprintf("Texture anisotropy changed to %d\n", glanisotropy);
    return CommandResult::Done;
}

// The files themselves stay as they are until the next PTCacheWriteTile, which empties both before
// writing. Until then the index is empty and no texture is loaded from the cache.
CommandResult osdcmd_forcetexcacherebuild(const osdcmdparms&) {
    PTCacheForceRebuild();
    wrenkputs("Compressed texture cache invalidated. Use 'restartvid' to reinitialise it.\n");
    return CommandResult::Done;
}

CommandResult osdcmd_debugreloadshaders(const osdcmdparms&) {
    // In the other modes, and in the editor's 2D mode, there is no context or it is the 8-bit presenter's.
    if (polygon::opengl_draws_screen()) polyrend_loadshaders();
    return CommandResult::Done;
}

// Declared ahead because Command names it as the default handler, while its body walks kCommands,
// which is made of Command.
CommandResult osdcmd_polyrendvars(const osdcmdparms& command);

// `variable` and `accept` are either both set or both null. osdcmd_polyrendvars relies on this,
// since it tests only `variable` before it calls `accept`. A row that gives four values gets the
// shared handler.
struct Command {
    const char* name;
    const char* help;
    int32_t* variable;
    int32_t (*accept)(int32_t number);
    CommandHandler handler = osdcmd_polyrendvars;
};

constexpr Command action(const char* name, const char* help, CommandHandler handler) {
    return {name, help, nullptr, nullptr, handler};
}

constexpr Command kCommands[] = {
    {"usemodels", "usemodels: enable/disable model rendering in >8-bit mode", &usemodels, as_switch},
    {"usehirestile", "usehirestile: enable/disable hirestile texture rendering in >8-bit mode", &usehirestile,
     as_switch},
    {"glusetexcompr", "glusetexcompr: enable/disable OpenGL texture compression", &glusetexcompr, as_switch},
    {"gltexcomprquality",
     "gltexcomprquality: sets texture compression quality. 0 = fast (default), 1 = slow, 2 = very slow",
     &gltexcomprquality, as_quality},
    {"glredbluemode", "glredbluemode: enable/disable experimental OpenGL red-blue glasses mode", &glredbluemode,
     as_switch},
    action("gltexturemode", "gltexturemode: changes the texture filtering settings", osdcmd_gltexturemode),
    action("gltextureanisotropy", "gltextureanisotropy: changes the OpenGL texture anisotropy setting",
           osdcmd_gltextureanisotropy),
    {"gltexturemaxsize", "gltexturemaxsize: changes the maximum OpenGL texture size limit", &gltexmaxsize, as_given},
    {"gltexturemiplevel", "gltexturemiplevel: changes the highest OpenGL mipmap level used", &gltexmiplevel, as_given},
    {"usegoodalpha", "usegoodalpha: enable/disable better looking OpenGL alpha hack", &usegoodalpha, as_switch},
    {"glpolygonmode", "glpolygonmode: debugging feature. 0 = normal, 1 = edges, 2 = points, 3 = clear each frame",
     &glpolygonmode, as_given},
    {"glusetexcache", "glusetexcache: enable/disable OpenGL compressed texture cache", &glusetexcache, as_switch},
    {"glmultisample", "glmultisample: enable/disable OpenGL (edge) multisampling. 0 = off, 1 = 2x, 2 = 4x",
     &glmultisample, as_multisampling},
    {"glnvmultisamplehint", "glnvmultisamplehint: enable/disable Nvidia multisampling (Quincunx)", &glnvmultisamplehint,
     as_switch},
    {"glsampleshading", "glsampleshading: enable/disable OpenGL sample multisampling", &glsampleshading, as_switch},
    {"polyrendtexverbosity",
     "polyrendtexverbosity: sets the level of chatter during texture loading. 0 = none, 1 = errors (default), 2 = all",
     &polyrendtexverbosity, as_verbosity},
    action("forcetexcacherebuild", "forcetexcacherebuild: invalidates the compressed texture cache",
           osdcmd_forcetexcacherebuild),
    action("debugreloadshaders", "debugreloadshaders: reloads the OpenGL shaders", osdcmd_debugreloadshaders),
};

void show_variable(const Command& entry) {
    const int32_t value = *entry.variable;
    // Recognised by its address, not its name. The value is an exponent, so 2 is shown as 1 << 2 =
    // 4x, and 0 is shown as off.
    if (entry.variable != &glmultisample) {
        wrenkprintf("%s is %d\n", entry.name, value);
    } else if (value != 0) {
        wrenkprintf("glmultisample is %d (%dx)\n", value, 1 << value);
    } else {
        wrenkprintf("glmultisample is %d (off)\n", value);
    }
}

CommandResult osdcmd_polyrendvars(const osdcmdparms& command) {
    for (const Command& entry : kCommands) {
        // Rows made by action() have no variable to show or set, so they are passed over before
        // their names are compared.
        if (!entry.variable || !equals_ignoring_case(command.name, entry.name)) continue;
        if (command.arguments.empty()) {
            show_variable(entry);
        } else {
            *entry.variable = entry.accept(leading_integer(command.arguments[0]));
        }
        return CommandResult::Done;
    }
    return CommandResult::ShowHelp;
}

}  // namespace

// Registration and lookup both walk kCommands, so a new plain setting needs only a row there.
void polyrend_initosdfuncs() {
    for (const Command& entry : kCommands) OSD_RegisterFunction(entry.name, entry.help, entry.handler);
}

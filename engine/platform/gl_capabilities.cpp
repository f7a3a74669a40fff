// Finds out what an OpenGL context can do, and reports it through the "glinfo" command.
#include <cstdio>
#include <sstream>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/console_hooks.h"
#include "engine/platform/opengl.h"

// Fills glinfo from the current OpenGL context, judges whether the engine can use that context,
// and prints the findings on request. glwrenk_init fixes the order: load the entry points,
// describe the context, test it, register the command. One enumerator walks the extensions for two
// visitors, enumerate_configure to set flags and indentedputs to print names. It chooses its query
// by glinfo.major, so the version has to be read before it runs.
glinforec glinfo;

namespace {

// Pairs an extension's name with a flag that it sets. Several names may share a flag, and a name
// that sets two flags has two rows, which is why the search does not stop at the first match.
constexpr struct {
    std::string_view extension;
    bool glinforec::*flag;
} kExtensionFlags[] = {
    {"GL_EXT_texture_edge_clamp", &glinforec::clamptoedge},
    {"GL_SGIS_texture_edge_clamp", &glinforec::clamptoedge},
    {"GL_EXT_bgra", &glinforec::bgra},
    {"GL_EXT_texture_format_BGRA8888", &glinforec::bgra},
    {"GL_EXT_texture_compression_s3tc", &glinforec::dxt1},
    {"GL_EXT_texture_compression_s3tc", &glinforec::dxt5},
    {"GL_EXT_texture_compression_dxt1", &glinforec::dxt1},
    {"GL_OES_compressed_ETC1_RGB8_texture", &glinforec::etc1},
    {"GL_ARB_texture_non_power_of_two", &glinforec::texnpot},
    {"GL_OES_texture_npot", &glinforec::texnpot},
    {"GL_ARB_multisample", &glinforec::multisample},
    {"GL_NV_multisample_filter_hint", &glinforec::nvmultisamplehint},
    {"GL_ARB_sample_shading", &glinforec::sampleshading},
};

// glGetString gives null when it cannot answer. The empty string keeps null away from printf's %s
// and from the string stream.
const char* as_text(const GLubyte* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

const char* gl_text(GLenum name) {
    return as_text(glfunc.glGetString(name));
}

// False when the context has no such text.
bool read_version(GLenum name, int32_t& major, int32_t& minor) {
    const GLubyte* text = glfunc.glGetString(name);
    // Reading ends where the pattern does: "4.6.0 Core" gives 4 and 6. A text that does not begin
    // with a number leaves both values as they were.
    if (text) std::sscanf(as_text(text), "%d.%d", &major, &minor);
    return text != nullptr;
}

// The first drivers with shaders did not know the query for their version.
void read_early_glsl_version() {
    while (glfunc.glGetError() != GL_NO_ERROR) continue;
    // The errors of earlier calls have been drained by now, so the GL_INVALID_ENUM tested for
    // below can only come from this query.
    if (read_version(GL_SHADING_LANGUAGE_VERSION, glinfo.glsl_major, glinfo.glsl_minor)) return;
    if (glfunc.glGetError() == GL_INVALID_ENUM) {
        glinfo.glsl_major = 1;
        glinfo.glsl_minor = 0;
    }
}

void enumerate_configure(std::string_view extension) {
    for (const auto& entry : kExtensionFlags)
        if (extension == entry.extension) glinfo.*entry.flag = true;

    if (extension == "GL_EXT_texture_filter_anisotropic") {
        glfunc.glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &glinfo.max_anisotropy);
    } else if (extension == "GL_ARB_shading_language_100") {
        read_early_glsl_version();
    } else if (extension == "GL_KHR_debug") {
        // This wins over the ARB extension in whatever order the two are listed: it overwrites
        // Arb, while the ARB branch acts only when nothing has been chosen.
        glinfo.debug_output = GlDebugOutput::Khr;
    } else if (extension == "GL_ARB_debug_output" && glinfo.debug_output == GlDebugOutput::None) {
        glinfo.debug_output = GlDebugOutput::Arb;
    }
}

// Replaces the whole record first, so that nothing found in an earlier context survives, and sets
// `loaded` last.
void describe_context() {
    // These four are part of OpenGL 2.0, so a core context does not list them as extensions.
    glinfo = {.max_anisotropy = 1, .bgra = true, .clamptoedge = true, .texnpot = true, .multisample = true};
    read_version(GL_VERSION, glinfo.major, glinfo.minor);
    glfunc.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &glinfo.max_texture_size);
    glfunc.glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &glinfo.max_texture_units);
    glfunc.glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &glinfo.max_vertex_attributes);
    read_version(GL_SHADING_LANGUAGE_VERSION, glinfo.glsl_major, glinfo.glsl_minor);
    glwrenk_enumerate_exts(enumerate_configure);
    glinfo.loaded = true;
}

// Why the engine cannot use the context; null when it can.
const char* context_shortcoming() {
    if (glinfo.major < 2) return "OpenGL device does not support 2.0 features.\n";
    if (glinfo.max_texture_units < 2) return "OpenGL device does not have at least 2 texturing units.\n";
    // The minor version is compared as a whole number: "1.10" reads as 1 and 10 and passes, "1.00"
    // as 1 and 0 and fails. A version that could not be read is still 0 and fails on its major
    // part.
    if (glinfo.glsl_major < 1 || (glinfo.glsl_major == 1 && glinfo.glsl_minor < 10))
        return "OpenGL device does not support GLSL 1.10 shaders.\n";
    return nullptr;
}

// ---- The command ----

const char* support(bool supported) {
    return supported ? "supported" : "not supported";
}

const char* glsl_version_text() {
    // read_early_glsl_version assumes 1.0 when the query is refused. There may then be no text to
    // fetch, so it is written out here.
    if (glinfo.glsl_major == 1 && glinfo.glsl_minor == 0) return "1.00";
    return glinfo.glsl_major < 1 ? support(false) : gl_text(GL_SHADING_LANGUAGE_VERSION);
}

void log_capabilities() {
    wrenkprintf(
        "OpenGL Information:\n"
        " Version:      %s\n"
        " Vendor:       %s\n"
        " Renderer:     %s\n"
        " GLSL version: %s\n"
        " Anisotropic filtering: %s (%.1f)\n"
        " BGRA textures:         %s\n"
        " Non-2^x textures:      %s\n"
        " DXT1 texture compr:    %s\n"
        " DXT5 texture compr:    %s\n"
        " ETC1 texture compr:    %s\n"
        " Clamp-to-edge:         %s\n"
        " Multisampling:         %s\n"
        "   Nvidia quincunx:     %s\n"
        "   Sample shading:      %s\n",
        gl_text(GL_VERSION), gl_text(GL_VENDOR), gl_text(GL_RENDERER), glsl_version_text(),
        support(glinfo.max_anisotropy > 1), glinfo.max_anisotropy, support(glinfo.bgra), support(glinfo.texnpot),
        support(glinfo.dxt1), support(glinfo.dxt5), support(glinfo.etc1), support(glinfo.clamptoedge),
        support(glinfo.multisample), support(glinfo.nvmultisamplehint), support(glinfo.sampleshading));
}

void indentedputs(std::string_view text) {
    wrenkputs(" ");
    // A view need not end in a null character, so it is copied into a string that does.
    wrenkputs(std::string(text).c_str());
}

void log_extensions() {
    wrenkputs("OpenGL Extensions:\n");
    glwrenk_enumerate_exts(indentedputs);
    wrenkputs("\n");
}

CommandResult osdcmd_glinfo(const osdcmdparms& command) {
    const bool wants_summary = command.arguments.empty();
    if (!wants_summary && command.arguments[0] != "exts") return CommandResult::Done;

    // glwrenk_unloadfunctions empties the function table but leaves glinfo.loaded as it is. Both
    // are tested, because the branches below call through the table.
    if (!glinfo.loaded || !gl_functions_loaded()) {
        wrenkputs("OpenGL information not available.\n");
    } else if (wants_summary) {
        log_capabilities();
    } else {
        log_extensions();
    }
    if (wants_summary) wrenkputs("Use \"glinfo exts\" to list extensions.\n");
    return CommandResult::Done;
}

}  // namespace

int glwrenk_init(GlLookup lookup) {
    if (glwrenk_loadfunctions(lookup) != 0) return kGlEntryPointMissing;
    describe_context();
    if (const char* shortcoming = context_shortcoming()) {
        wrenkputs(shortcoming);
        return kGlContextTooWeak;
    }
    console_hooks.register_command("glinfo", "glinfo [exts]: shows OpenGL information about the current OpenGL mode",
                                   osdcmd_glinfo);
    return 0;
}

void glwrenk_enumerate_exts(const std::function<void(std::string_view name)>& visit) {
    // A core context refuses GL_EXTENSIONS as a single string, so from version 3 the names are
    // fetched one by one by index. Older contexts give one text, split here at its blanks; if
    // there is none, nothing is visited.
    if (glinfo.major >= 3) {
        GLint count = 0;
        glfunc.glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint index = 0; index < count; ++index) visit(as_text(glfunc.glGetStringi(GL_EXTENSIONS, index)));
    } else {
        std::istringstream names(gl_text(GL_EXTENSIONS));
        for (std::string name; names >> name;) visit(name);
    }
}

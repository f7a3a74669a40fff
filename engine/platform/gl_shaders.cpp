// Compiles shaders and links them into programs.
#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/opengl.h"

namespace {

// Turns shader source into shader and program objects, giving 0 and logging the driver's message
// when compiling or linking fails. glwrenk_compile_shader first passes the source through
// select_shader_dialect, which keeps the lines tagged for this dialect; glwrenk_link_program then
// joins compiled shaders, which stay the caller's to delete.
constexpr std::string_view kTagOpening = "#glwrenk(";
constexpr std::string_view kOurDialect = "3";

// Shaders and programs have twin calls for their logs.
std::string info_log(GLuint object, PFNGLGETSHADERIVPROC query, PFNGLGETSHADERINFOLOGPROC read) {
    GLint size = 0;
    query(object, GL_INFO_LOG_LENGTH, &size);
    std::string text(std::max(size, 0), '\0');
    GLsizei length = 0;
    read(object, size, &length, text.data());
    // The size asked for counts the closing null character, but the length read back does not, so
    // this trims it.
    text.resize(length);
    return text;
}

}  // namespace

std::string select_shader_dialect(std::string_view source) {
    std::string text(source);
    for (size_t start = text.find(kTagOpening); start != std::string::npos;) {
        const size_t tag = start + kTagOpening.size();
        const size_t closing = text.find(')', tag);
        if (closing == std::string::npos) break;

        const bool ours = kOurDialect.starts_with(text.substr(tag, closing - tag));  // an empty tag suits everyone
        // In "#glwrenk(3)in vec2 a;" only the tag's 11 characters are blanked, while a line tagged
        // "2" is blanked to its end. Writing blanks instead of deleting keeps the text's length,
        // so `closing` remains a valid place to search from and the compiler's messages keep their
        // line numbers.
        const size_t end = ours ? closing + 1 : std::min(text.find_first_of("\r\n", start), text.size());
        text.replace(start, end - start, end - start, ' ');
        start = text.find(kTagOpening, closing);
    }
    return text;
}

GLuint glwrenk_compile_shader(GLenum type, std::string_view source) {
    const GLuint shader = glfunc.glCreateShader(type);
    if (!shader) return 0;
    const std::string adapted = select_shader_dialect(source);
    const char* text = adapted.c_str();
    // Null lengths tell OpenGL to read up to the null character, which c_str supplies.
    glfunc.glShaderSource(shader, 1, &text, nullptr);
    glfunc.glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glfunc.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    wrenkprintf("GL shader compile error: %s\n",
                info_log(shader, glfunc.glGetShaderiv, glfunc.glGetShaderInfoLog).c_str());
    glfunc.glDeleteShader(shader);
    return 0;
}

GLuint glwrenk_link_program(std::span<const GLuint> shaders) {
    const GLuint program = glfunc.glCreateProgram();
    if (!program) return 0;
    for (const GLuint shader : shaders) glfunc.glAttachShader(program, shader);
    glfunc.glLinkProgram(program);

    GLint linked = GL_FALSE;
    glfunc.glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        wrenkprintf("glwrenk_link_program: link error: %s\n",
                    info_log(program, glfunc.glGetProgramiv, glfunc.glGetProgramInfoLog).c_str());
        glfunc.glDeleteProgram(program);
        return 0;
    }
    // While attached, a deleted shader lives on until its program goes; detaching lets the
    // caller's delete free it at once.
    for (const GLuint shader : shaders) glfunc.glDetachShader(program, shader);
    return program;
}

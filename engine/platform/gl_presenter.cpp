// The OpenGL presenter of 8-bit frames.
#include "engine/platform/gl_presenter.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace platform {

namespace {

// Makes, feeds and deletes the OpenGL objects of a GlPresenter. glwrenk_prepare_8bit_shader has to
// come first: it builds the textures, the program and the quad, and leaves the program in use and
// the unpack alignment set, which the later gamma, upload and draw calls rely on. Palette, gamma
// and frame can then be updated independently before glwrenk_draw_8bit_frame.
// glwrenk_update_window_size lays the quad out again when the window's pixel size changes.
constexpr std::string_view kVertexShader =
#include "engine/platform/shaders/presenter_vs.glsl.inc"
    ;
constexpr std::string_view kFragmentShader =
#include "engine/platform/opengl.h"
#include "engine/platform/shaders/presenter_fs.glsl.inc"
    ;

constexpr int kFrameUnit = 0;
constexpr int kPaletteUnit = 1;
constexpr Size kPaletteSize{256, 1};

// Shapes that differ by less than this get no bars.
constexpr float kSameAspect = 0.01f;

struct Vertex {
    float u, v, x, y;
};

// Drawn as a fan around corner 0, these give the triangles 0-1-2 and 0-2-3. The two between them,
// 0-2-0 and 0-0-2, have no area and draw nothing.
constexpr GLushort kQuadIndexes[] = {0, 1, 2, 0, 2, 3};

GLuint make_texture(int unit, Size size, GLint stored_format, GLenum source_format) {
    GLuint texture = 0;
    glfunc.glGenTextures(1, &texture);
    bind_texture(unit, texture);
    glfunc.glTexImage2D(GL_TEXTURE_2D, 0, stored_format, size.width, size.height, 0, source_format, GL_UNSIGNED_BYTE,
                        nullptr);
    const GLint wrap = glinfo.clamptoedge ? GL_CLAMP_TO_EDGE : GL_CLAMP;
    // The frame's texels are palette indexes, so they must not be blended: halfway between 10 and
    // 20 lies 15, a colour unrelated to either. The minifying filter also has to be one without
    // mipmaps, since only level 0 is filled.
    glfunc.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glfunc.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glfunc.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glfunc.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

int texture_side(int pixels) {
    // Without support for other sizes, a side grows to the next power of two: 800 becomes 1024,
    // while 512 stays.
    return glinfo.texnpot ? pixels : static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixels)));
}

void make_textures(GlPresenter& presenter, int bytes_per_row) {
    // The texture is as wide as a row in memory, padding included, so a frame goes up in one call.
    // visible_u then hides the padding: 318 pixels in rows of 320 bytes show 318/320 = 0.99375 of
    // the width.
    const Size size{texture_side(bytes_per_row), texture_side(presenter.frame.height)};
    presenter.visible_u = static_cast<float>(presenter.frame.width) / static_cast<float>(size.width);
    presenter.visible_v = static_cast<float>(presenter.frame.height) / static_cast<float>(size.height);
    presenter.palette_texture = make_texture(kPaletteUnit, kPaletteSize, GL_RGBA, GL_RGBA);
    // The shader reads red alone. A texture of one channel takes the frame's bytes as they are, where one of three
    // would have the driver widen every pixel of every frame on its way in.
    presenter.frame_texture = make_texture(kFrameUnit, size, GL_R8, GL_RED);
    // With the default alignment of 4, OpenGL would take rows of 318 bytes to be 320 apart and the
    // picture would slant.
    glfunc.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

GLuint make_program() {
    const GLuint shaders[] = {glwrenk_compile_shader(GL_VERTEX_SHADER, kVertexShader),
                              glwrenk_compile_shader(GL_FRAGMENT_SHADER, kFragmentShader)};
    // A shader named 0 failed to compile, and linking is then skipped. Whichever shader did
    // compile is still deleted below.
    const GLuint program = shaders[0] && shaders[1] ? glwrenk_link_program(shaders) : 0;
    for (const GLuint shader : shaders)
        if (shader) glfunc.glDeleteShader(shader);
    return program;
}

void feed_attribute(GLuint program, const char* name, size_t offset) {
    const GLint location = glfunc.glGetAttribLocation(program, name);
    glfunc.glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    glfunc.glEnableVertexAttribArray(location);
}

void make_quad(GlPresenter& presenter, Size drawable) {
    glfunc.glGenVertexArrays(1, &presenter.vertex_array);
    glfunc.glBindVertexArray(presenter.vertex_array);

    glfunc.glGenBuffers(1, &presenter.element_buffer);
    // The vertex array records this binding, so it has to be bound already; drawing later binds
    // the vertex array alone.
    glfunc.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, presenter.element_buffer);
    glfunc.glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof kQuadIndexes, kQuadIndexes, GL_STATIC_DRAW);

    glfunc.glGenBuffers(1, &presenter.vertex_buffer);
    glfunc.glBindBuffer(GL_ARRAY_BUFFER, presenter.vertex_buffer);
    // Fills the vertex buffer for the first time and leaves it bound. feed_attribute needs that,
    // because glVertexAttribPointer records the buffer bound at the time of the call.
    glwrenk_update_window_size(presenter, drawable);
    feed_attribute(presenter.program, "a_texcoord", offsetof(Vertex, u));
    feed_attribute(presenter.program, "a_vertex", offsetof(Vertex, x));
    glfunc.glBindVertexArray(0);
}

float aspect_of(Size size) {
    return static_cast<float>(size.width) / static_cast<float>(size.height);
}

}  // namespace

int glwrenk_prepare_8bit_shader(GlPresenter& presenter, Size frame, int bytes_per_row, Size drawable) {
    // Overwrites the names of any objects made before, so an earlier preparation has to be deleted
    // first.
    presenter = {.frame = frame};
    make_textures(presenter, bytes_per_row);
    presenter.program = make_program();
    if (!presenter.program) return -1;

    glfunc.glUseProgram(presenter.program);
    glfunc.glUniform1i(glfunc.glGetUniformLocation(presenter.program, "u_palette"), kPaletteUnit);
    glfunc.glUniform1i(glfunc.glGetUniformLocation(presenter.program, "u_frame"), kFrameUnit);
    presenter.gamma_uniform = glfunc.glGetUniformLocation(presenter.program, "u_gamma");
    glwrenk_set_8bit_gamma(presenter, 1);  // OpenGL's initial 0 would show black until the brightness is set

    make_quad(presenter, drawable);
    glfunc.glClearColor(0, 0, 0, 0);
    glfunc.glDisable(GL_DEPTH_TEST);
    return 0;
}

void glwrenk_delete_8bit_shader(GlPresenter& presenter) {
    // Each name is tested, so a presenter left half built by a failed preparation can be passed
    // in. The reset at the end makes a second call do nothing.
    if (presenter.program) {
        glfunc.glUseProgram(0);
        glfunc.glDeleteProgram(presenter.program);
    }
    for (const GLuint texture : {presenter.palette_texture, presenter.frame_texture})
        if (texture) glfunc.glDeleteTextures(1, &texture);
    if (presenter.vertex_array) {
        glfunc.glBindVertexArray(0);
        glfunc.glDeleteVertexArrays(1, &presenter.vertex_array);
    }
    for (const GLuint buffer : {presenter.element_buffer, presenter.vertex_buffer})
        if (buffer) glfunc.glDeleteBuffers(1, &buffer);
    presenter = {};
}

void glwrenk_update_window_size(GlPresenter& presenter, Size drawable) {
    if (drawable == presenter.drawable) return;
    presenter.drawable = drawable;

    // The quad's half-extents, where 1 reaches the window's edge.
    float x = 1, y = 1;
    const float window_aspect = aspect_of(drawable), frame_aspect = aspect_of(presenter.frame);
    // For a 640 by 480 frame (1.333) in a 1920 by 1080 window (1.778), x becomes 0.75 and y stays
    // 1, with bars at the left and right. A window narrower in shape than the frame shrinks y
    // instead.
    if (std::fabs(window_aspect - frame_aspect) >= kSameAspect) {
        if (window_aspect > frame_aspect) {
            x = frame_aspect / window_aspect;
        } else {
            y = window_aspect / frame_aspect;
        }
    }
    const float u = presenter.visible_u, v = presenter.visible_v;
    // The corners run anticlockwise from the bottom left. The frame's first row is uploaded at v =
    // 0 and belongs at the top, so v falls as y rises.
    const Vertex quad[] = {{0, v, -x, -y}, {u, v, x, -y}, {u, 0, x, y}, {0, 0, -x, y}};
    glfunc.glViewport(0, 0, drawable.width, drawable.height);
    glfunc.glBindBuffer(GL_ARRAY_BUFFER, presenter.vertex_buffer);
    glfunc.glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
}

void glwrenk_update_8bit_palette(const GlPresenter& presenter, std::span<const palentry, 256> colours) {
    bind_texture(kPaletteUnit, presenter.palette_texture);
    glfunc.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPaletteSize.width, kPaletteSize.height, 0, GL_RGBA,
                        GL_UNSIGNED_BYTE, colours.data());
}

void glwrenk_set_8bit_gamma(const GlPresenter& presenter, float gamma) {
    // Sets the uniform of whichever program is current, so the presenter's own has to be in use.
    glfunc.glUniform1f(presenter.gamma_uniform, gamma);
}

void glwrenk_update_8bit_frame(const GlPresenter& presenter, const uint8_t* pixels, int bytes_per_row, int height) {
    bind_texture(kFrameUnit, presenter.frame_texture);
    // Sends whole rows, padding included. The area must fit the texture made at preparation, or
    // OpenGL rejects the upload.
    glfunc.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bytes_per_row, height, GL_RED, GL_UNSIGNED_BYTE, pixels);
}

void glwrenk_draw_8bit_frame(const GlPresenter& presenter) {
    glfunc.glClear(GL_COLOR_BUFFER_BIT);  // the bars beside the quad
    glfunc.glBindVertexArray(presenter.vertex_array);
    glfunc.glDrawElements(GL_TRIANGLE_FAN, std::size(kQuadIndexes), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace platform

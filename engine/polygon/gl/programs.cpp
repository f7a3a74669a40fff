// Builds the two shader programs and draws through them.
#include "engine/polygon/gl/programs.h"

#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

#include "engine/art/brightness.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/polygon/gl/draw_calls.h"

// Compiles and links the main and aux programs, keeps their uniform locations and buffers, and
// issues the indexed draws that go through them. Loading deletes what an earlier load made, so it
// can be repeated. A draw binds the program with its vertex array, then the buffers, then textures
// and uniforms, and only then points the attributes at the vertices; the vertex array has to come
// first because it records the index buffer. A program that failed to build has the name 0, and
// draws through it do nothing. Draws without indexes of their own share one buffer of sequential
// ones, which grows on demand.
GLuint nulltexture;

namespace {

constexpr std::string_view kMainVertexShader =
#include "engine/polygon/shaders/polyrend_vs.glsl.inc"
    ;
constexpr std::string_view kMainFragmentShader =
#include "engine/polygon/shaders/polyrend_fs.glsl.inc"
    ;
constexpr std::string_view kAuxVertexShader =
#include "engine/polygon/shaders/polyrendaux_vs.glsl.inc"
    ;
constexpr std::string_view kAuxFragmentShader =
#include "engine/platform/opengl.h"
#include "engine/polygon/shaders/polyrendaux_fs.glsl.inc"
    ;

constexpr int kBaseUnit = 0;
constexpr int kGlowUnit = 1;
constexpr uint32_t kInitialIndexes = 16;

// A linked program with the vertex array and the buffer that feed it.
struct Program {
    GLuint name = 0, vertex_array = 0, vertex_buffer = 0;
    // -1 marks an attribute that the linked program lacks; it is then neither enabled nor pointed
    // at data.
    GLint a_vertex = -1, a_texcoord = -1;
};

// The locations belong to one linked program, so they are read again after each load.
struct {
    Program program;
    GLint u_modelview, u_projection, u_texture, u_glowtexture, u_alphacut, u_colour, u_fogcolour, u_fogdensity, u_gamma;
} polyrendglsl;

struct {
    Program program;
    // Takes the indexes that a caller brings, so that they never overwrite the shared sequential
    // ones.
    GLuint index_buffer;
    GLint u_projection, u_texture, u_colour, u_bgcolour, u_mode, u_gamma;
} polyrendauxglsl;

// Holds 0, 1, 2 and so on, for the draws that bring no indexes.
GLuint elementindexbuffer;
// In indexes, not bytes. It has to return to 0 when the buffer is deleted, or a new, empty buffer
// would pass for a filled one.
uint32_t elementindexbuffersize;

// Binds the sequential indexes, with at least `count` of them.
void checkindexbuffer(uint32_t count) {
    // Bound even when it is already large enough, because the draw reads from it. The binding is
    // stored in the current vertex array, so that of the program must be bound by now.
    glfunc.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementindexbuffer);
    if (elementindexbuffersize >= count) return;
    // The indexes have 16 bits and would start again from 0 after 65535, hence the limit
    // kMaxSequentialIndexes.
    std::vector<uint16_t> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    // This replaces the buffer's whole contents, so the run is written from 0 again and not just
    // extended.
    glfunc.glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indexes))), indexes.data(),
                        GL_STATIC_DRAW);
    elementindexbuffersize = count;
}

// ---- Building

GLint polyrend_get_attrib(const Program& program, const char* name) {
    const GLint location = glfunc.glGetAttribLocation(program.name, name);
    // Only logged, since OpenGL also reports -1 for a uniform that the shader declares but does
    // not use, and ignores values set at that location.
    if (location < 0) wrenkprintf("polyrend_get_attrib: could not get location of attribute \"%s\"\n", name);
    return location;
}

GLint polyrend_get_uniform(const Program& program, const char* name) {
    const GLint location = glfunc.glGetUniformLocation(program.name, name);
    if (location < 0) wrenkprintf("polyrend_get_uniform: could not get location of uniform \"%s\"\n", name);
    return location;
}

// Links and then deletes the two shaders. A program that results is left current.
Program make_program(GLuint vertex_shader, GLuint fragment_shader) {
    Program program;
    if (vertex_shader && fragment_shader)
        program.name = glwrenk_link_program(std::array{vertex_shader, fragment_shader});
    // Done whether or not linking worked. OpenGL ignores the name 0, and keeps a shader that is
    // still attached until its program goes.
    glfunc.glDeleteShader(vertex_shader);
    glfunc.glDeleteShader(fragment_shader);
    if (!program.name) return program;

    program.a_vertex = polyrend_get_attrib(program, "a_vertex");
    program.a_texcoord = polyrend_get_attrib(program, "a_texcoord");
    glfunc.glGenVertexArrays(1, &program.vertex_array);
    // Must be bound before the attributes are enabled, because the vertex array is what remembers
    // that they are.
    glfunc.glBindVertexArray(program.vertex_array);
    for (const GLint attribute : {program.a_vertex, program.a_texcoord}) {
        if (attribute >= 0) glfunc.glEnableVertexAttribArray(attribute);
    }
    glfunc.glGenBuffers(1, &program.vertex_buffer);
    // The loaders set sampler uniforms right after this, and glUniform1i acts on the current
    // program.
    glfunc.glUseProgram(program.name);
    return program;
}

void delete_program(Program& program) {
    // With nothing built, this returns before any OpenGL function is called, which matters when
    // none have been loaded.
    if (!program.name) return;
    glfunc.glDeleteVertexArrays(1, &program.vertex_array);
    polygon::delete_buffer(program.vertex_buffer);
    glfunc.glDeleteProgram(program.name);
    // Clears the name, so that draws stop and a second deletion does nothing, and puts the
    // attribute locations back to -1.
    program = {};
}

void load_main_program() {
    auto& main = polyrendglsl;
    const GLuint vertex_shader = polyrend_load_shader(GL_VERTEX_SHADER, kMainVertexShader, "polyrend_vs.glsl");
    const GLuint fragment_shader = polyrend_load_shader(GL_FRAGMENT_SHADER, kMainFragmentShader, "polyrend_fs.glsl");
    main.program = make_program(vertex_shader, fragment_shader);
    // The uniform locations may be out of date from here on, but the draw call checks the
    // program's name before it uses them.
    if (!main.program.name) return;

    main.u_modelview = polyrend_get_uniform(main.program, "u_modelview");
    main.u_projection = polyrend_get_uniform(main.program, "u_projection");
    main.u_texture = polyrend_get_uniform(main.program, "u_texture");
    main.u_glowtexture = polyrend_get_uniform(main.program, "u_glowtexture");
    main.u_alphacut = polyrend_get_uniform(main.program, "u_alphacut");
    main.u_colour = polyrend_get_uniform(main.program, "u_colour");
    main.u_fogcolour = polyrend_get_uniform(main.program, "u_fogcolour");
    main.u_fogdensity = polyrend_get_uniform(main.program, "u_fogdensity");
    main.u_gamma = polyrend_get_uniform(main.program, "u_gamma");
    // A sampler's unit is stored in the program, so setting it once is enough; draws only bind
    // textures to the units.
    glfunc.glUniform1i(main.u_texture, kBaseUnit);
    glfunc.glUniform1i(main.u_glowtexture, kGlowUnit);
}

void load_aux_program() {
    auto& aux = polyrendauxglsl;
    const GLuint vertex_shader = polyrend_load_shader(GL_VERTEX_SHADER, kAuxVertexShader, "polyrendaux_vs.glsl");
    const GLuint fragment_shader = polyrend_load_shader(GL_FRAGMENT_SHADER, kAuxFragmentShader, "polyrendaux_fs.glsl");
    aux.program = make_program(vertex_shader, fragment_shader);
    if (!aux.program.name) return;

    aux.u_projection = polyrend_get_uniform(aux.program, "u_projection");
    aux.u_texture = polyrend_get_uniform(aux.program, "u_texture");
    aux.u_colour = polyrend_get_uniform(aux.program, "u_colour");
    aux.u_bgcolour = polyrend_get_uniform(aux.program, "u_bgcolour");
    aux.u_mode = polyrend_get_uniform(aux.program, "u_mode");
    aux.u_gamma = polyrend_get_uniform(aux.program, "u_gamma");
    glfunc.glUniform1i(aux.u_texture, kBaseUnit);
    glfunc.glGenBuffers(1, &aux.index_buffer);
}

// ---- Drawing

void use(const Program& program) {
    glfunc.glUseProgram(program.name);
    glfunc.glBindVertexArray(program.vertex_array);
}

void stream(GLenum target, GLuint buffer, std::span<const std::byte> bytes) {
    glfunc.glBindBuffer(target, buffer);
    // OpenGL copies the data during this call, so callers may pass arrays that live on their
    // stack.
    glfunc.glBufferData(target, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
}

void point_attribute(GLint attribute, int floats, size_t offset) {
    if (attribute < 0) return;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the bound buffer as a pointer.
    const auto* const start = reinterpret_cast<const void*>(offset);
    // Takes its data from whatever is bound to GL_ARRAY_BUFFER at this moment, so it has to follow
    // the binding and be repeated for each draw, as the buffer may differ.
    glfunc.glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(PolygonVertex), start);
}

void set_colour(GLint uniform, const GlColour& colour) {
    glfunc.glUniform4f(uniform, colour.r, colour.g, colour.b, colour.a);
}

void set_matrix(GLint uniform, const GlMatrix& matrix) {
    // Not transposed, since a GlMatrix is already stored column by column, as OpenGL expects.
    glfunc.glUniformMatrix4fv(uniform, 1, GL_FALSE, matrix.data());
}

float shader_gamma() {
    // With any other brightness setting the shader gets 1, whatever curgamma holds.
    return usegammabrightness == kBrightnessByShader ? curgamma : 1.0f;
}

// Draws from the bound buffers.
void draw(const Program& program, GLenum primitive, size_t index_count) {
    // In a vertex of 20 bytes, the position is the 3 floats from byte 0 and the texture
    // coordinates are the 2 floats from byte 12.
    point_attribute(program.a_vertex, 3, offsetof(PolygonVertex, x));
    point_attribute(program.a_texcoord, 2, offsetof(PolygonVertex, u));
    // The null pointer is an offset of 0 into the bound index buffer. The type is fixed, so a
    // caller's own index buffer must hold 16-bit indexes as well.
    glfunc.glDrawElements(primitive, static_cast<GLsizei>(index_count), GL_UNSIGNED_SHORT, nullptr);
    // Keeps index buffers that are bound later, outside these draws, from being recorded in this
    // program's vertex array.
    glfunc.glBindVertexArray(0);
}

}  // namespace

GLuint polyrend_load_shader(GLenum kind, std::string_view built_in, const char* filename) {
    // A file of this name takes the place of the built-in source. It is read at each load, so a
    // reload picks up changes to it.
    const std::optional<Bytes> file = read_file(filename);
    if (!file) return glwrenk_compile_shader(kind, built_in);
    wrenkprintf("polyrend_load_shader: loaded %s (%ld bytes)\n", filename, static_cast<long>(file->size()));
    return glwrenk_compile_shader(kind, std::string(file->begin(), file->end()));
}

void polyrend_loadshaders() {
    // Comes first because the names are about to be overwritten, and the old objects could not be
    // deleted after that.
    polygon::delete_programs();
    load_main_program();
    // One texel with all components 0, used where a draw has no glow or no picture.
    nulltexture = polygon::make_plain_texture(1, std::array<uint32_t, 1>{});
    load_aux_program();
    glfunc.glGenBuffers(1, &elementindexbuffer);
    // Fills the buffer in advance for small draws; a larger one makes it grow.
    checkindexbuffer(kInitialIndexes);
}

void polyrend_drawpoly_glcall(GLenum primitive, const drawpolycall& call) {
    const auto& main = polyrendglsl;
    if (!main.program.name) return;
    use(main.program);

    // A caller's own vertex buffer wins, and `vertices` is then not looked at.
    if (call.vertex_buffer) {
        glfunc.glBindBuffer(GL_ARRAY_BUFFER, call.vertex_buffer);
    } else {
        stream(GL_ARRAY_BUFFER, main.program.vertex_buffer, std::as_bytes(call.vertices));
    }
    if (call.index_buffer) {
        glfunc.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, call.index_buffer);
    } else {
        // The count comes from the call and not from `vertices`, so a caller that streams must set
        // index_count too, as draw_triangle_fan does.
        checkindexbuffer(call.index_count);
    }

    // Binding the empty texture also takes the previous draw's glow off the unit, where it would
    // otherwise remain.
    bind_texture(kGlowUnit, call.glow_texture ? call.glow_texture : nulltexture);
    bind_texture(kBaseUnit, call.texture);
    glfunc.glUniform1f(main.u_alphacut, call.alpha_cut);
    set_colour(main.u_colour, call.colour);
    set_colour(main.u_fogcolour, call.fog_colour);
    glfunc.glUniform1f(main.u_fogdensity, call.fog_density);
    set_matrix(main.u_modelview, *call.modelview);
    set_matrix(main.u_projection, *call.projection);
    glfunc.glUniform1f(main.u_gamma, shader_gamma());
    draw(main.program, primitive, call.index_count);
}

// The call is taken by value, so one prepared call can serve many polygons. Its two buffer names
// should be 0: a vertex buffer would be drawn instead of these vertices, and an index buffer would
// replace their order.
void draw_triangle_fan(drawpolycall call, std::span<const PolygonVertex> vertices) {
    call.vertices = vertices;
    call.index_count = static_cast<uint32_t>(vertices.size());
    polyrend_drawpoly_glcall(GL_TRIANGLE_FAN, call);
}

void polyrend_drawaux_glcall(GLenum primitive, const drawauxcall& call) {
    const auto& aux = polyrendauxglsl;
    if (!aux.program.name) return;
    use(aux.program);

    stream(GL_ARRAY_BUFFER, aux.program.vertex_buffer, std::as_bytes(call.vertices));
    // Without indexes the vertices are taken in order, so both the sequential buffer and the draw
    // below use the number of vertices as the count.
    if (call.indexes.empty()) {
        checkindexbuffer(static_cast<uint32_t>(call.vertices.size()));
    } else {
        stream(GL_ELEMENT_ARRAY_BUFFER, aux.index_buffer, std::as_bytes(call.indexes));
    }

    bind_texture(kBaseUnit, call.texture);
    set_colour(aux.u_colour, call.colour);
    set_colour(aux.u_bgcolour, call.background);
    // The enumerator's number is what the shader receives, so reordering AuxMode means changing
    // the aux fragment shader too.
    glfunc.glUniform1i(aux.u_mode, static_cast<GLint>(call.mode));
    set_matrix(aux.u_projection, gorthoprojmat);
    glfunc.glUniform1f(aux.u_gamma, shader_gamma());
    draw(aux.program, primitive, call.indexes.empty() ? call.vertices.size() : call.indexes.size());
}

namespace polygon {

void delete_programs() {
    // Skipped while no functions are loaded. The deletions below then make no OpenGL calls either,
    // provided that the names are still 0.
    if (gl_functions_loaded()) {
        glfunc.glUseProgram(0);
        glfunc.glBindVertexArray(0);
        glfunc.glBindBuffer(GL_ARRAY_BUFFER, 0);
        glfunc.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    delete_buffer(elementindexbuffer);
    // Goes with the deletion above, so that the next checkindexbuffer fills the new buffer.
    elementindexbuffersize = 0;
    delete_program(polyrendglsl.program);
    delete_buffer(polyrendauxglsl.index_buffer);
    delete_program(polyrendauxglsl.program);
    delete_texture(nulltexture);
}

// Expects side * side texels of four bytes each. The new texture is left bound to the base unit; 0
// is returned when no name could be had.
GLuint make_plain_texture(int side, std::span<const uint32_t> texels) {
    GLuint name = 0;
    glfunc.glGenTextures(1, &name);
    if (!name) return 0;
    bind_texture(kBaseUnit, name);
    glfunc.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glfunc.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Needed for more than sharp texels: the default minifying filter wants mipmaps, and with only
    // level 0 present the texture would count as incomplete.
    glfunc.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    return name;
}

// Takes the name by reference and clears it, so deleting twice is harmless and tests such as the
// one on `texttexture` see that the texture is gone.
void delete_texture(GLuint& name) {
    if (name) glfunc.glDeleteTextures(1, &name);
    name = 0;
}

void delete_buffer(GLuint& name) {
    if (name) glfunc.glDeleteBuffers(1, &name);
    name = 0;
}

}  // namespace polygon

// Text, lines, pixels and tile thumbnails, drawn through the aux program.
#include "engine/polygon/gl/overlay.h"

#include <algorithm>
#include <vector>

#include "engine/art/brightness.h"
#include "engine/art/tiles.h"
#include "engine/polygon/drawing.h"
#include "engine/polygon/gl/programs.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/textures/texture_manager.h"
#include "engine/polygon/viewport.h"
#include "engine/scene/fonts.h"
#include "engine/scene/view.h"

// Draws flat overlays by turning each request into vertices in screen pixels and one or more calls
// of the aux program. Text, lines and pixels pass through a shared step that sets the 2D view and
// blending, while tile thumbnails rely on the state their caller has set. Glyphs come from one
// atlas texture, which is built on first use and kept in this variable. Each entry point first
// checks that OpenGL draws a 3D video mode, and otherwise hands the work back through its return
// value.
GLuint texttexture;

using namespace polygon;

namespace {

constexpr int kDrawn = 0;
constexpr int kLeftToSoftware = -1;
constexpr uint8_t kOpaque = 255;

// ---- The font atlas

constexpr int kAtlasSide = 256;
constexpr int kCellWidth = 8;
// 32 cells to a row, so the 256 characters of a font take 8 rows.
constexpr int kCellsPerRow = kAtlasSide / kCellWidth;
constexpr uint32_t kInk = 0xFFFFFFFF;
constexpr size_t kGlyphsPerDraw = 80;

// Indexed by font number. Eight rows of 8 texels fill 0 to 63 and 64 to 127, and eight rows of 16
// fill 128 to 255, so the blocks use up the atlas exactly; a taller cell or another font needs a
// larger one.
constexpr struct { int top, cell_height; } kFontBlocks[] = {{0, 8}, {64, 8}, {128, 16}};

// For example, character 65 of font 2 is in column 1 of row 2, so its corner is at (8, 160).
Point2 atlas_corner(int font, uint8_t character) {
    return {character % kCellsPerRow * kCellWidth,
            kFontBlocks[font].top + character / kCellsPerRow * kFontBlocks[font].cell_height};
}

void copy_glyph(int font, uint8_t character, std::span<uint32_t> atlas) {
    const textfontdesc& shapes = textfonts[font];
    const Point2 corner = atlas_corner(font, character);
    for (int y = 0; y < shapes.cell_height; ++y) {
        for (int x = 0; x < shapes.cell_width; ++x) {
            // Only inked texels are written. The others keep the zero they started with, and so
            // have no alpha.
            if (shapes.inked(character, x, y)) atlas[(corner.y + y) * kAtlasSide + corner.x + x] = kInk;
        }
    }
}

// Serves both sides of a glyph: a scale of 1 gives its place in pixels, and 1 / kAtlasSide gives
// its part of the atlas as texture coordinates.
Rectangle cell_at(Point2 corner, const textfontdesc& font, float scale) {
    const auto scaled = [&](int32_t length) { return static_cast<float>(length) * scale; };
    return {scaled(corner.x), scaled(corner.y), scaled(font.cell_width), scaled(font.cell_height)};
}

// ---- Drawing

GlColour palette_colour(int index, uint8_t alpha = kOpaque) {
    return gl_colour(brightened_colour(static_cast<uint8_t>(index)), alpha);
}

void draw_overlay(GLenum primitive, const drawauxcall& call) {
    setpolyrend2dview();
    // Overlays leave the depth buffer as it was. Writing is switched on again after the draw, but
    // blending stays on, so later drawing must set it for itself.
    glfunc.glDepthMask(GL_FALSE);
    glfunc.glEnable(GL_BLEND);
    polyrend_drawaux_glcall(primitive, call);
    glfunc.glDepthMask(GL_TRUE);
}

void draw_glyphs(drawauxcall call, Point2 place, std::string_view text, int font) {
    constexpr std::array<uint16_t, 6> kTwoTriangles = {0, 1, 2, 0, 2, 3};
    // Room for kGlyphsPerDraw glyphs and no more, so the caller has to split longer text.
    std::array<PolygonVertex, 4 * kGlyphsPerDraw> vertices;
    std::array<uint16_t, kTwoTriangles.size() * kGlyphsPerDraw> indexes;
    size_t vertex_count = 0, index_count = 0;

    const textfontdesc& shapes = textfonts[font];
    for (const char character : text) {
        // The character becomes unsigned on the way into atlas_corner, so codes above 127 find the
        // later rows instead of a negative cell.
        const Rectangle glyph = cell_at(atlas_corner(font, character), shapes, 1.0f / kAtlasSide);
        // Must come before the glyph's vertices are added, while vertex_count is still the number
        // of its first one. The second glyph gets 4, 5, 6, 4, 6, 7.
        for (const uint16_t corner : kTwoTriangles) indexes[index_count++] = vertex_count + corner;
        for (const PolygonVertex& corner : screen_rectangle(cell_at(place, shapes, 1), glyph))
            vertices[vertex_count++] = corner;
        place.x += shapes.cell_width;
    }
    call.vertices = std::span(vertices).first(vertex_count);
    call.indexes = std::span(indexes).first(index_count);
    draw_overlay(GL_TRIANGLES, call);
}

PolygonVertex line_end(int32_t x, int32_t y) {
    // The half moves the end to the centre of its pixel: 10 << kSubpixelBits becomes 10.5.
    const auto pixels = [](int32_t subpixels) { return static_cast<float>(subpixels) / (1 << kSubpixelBits) + 0.5f; };
    return {pixels(x), pixels(y), 0, 0, 0};
}

}  // namespace

bool polygon::opengl_draws_screen() {
    return rendmode == kRenderOpenGl && qsetmode == kVideoState3d;
}

GlColour polygon::gl_colour(palentry colour, uint8_t alpha) {
    const auto fraction = [](uint8_t component) { return static_cast<float>(component) / 255.0f; };
    return {fraction(colour.r), fraction(colour.g), fraction(colour.b), fraction(alpha)};
}

std::array<PolygonVertex, 4> polygon::screen_rectangle(Rectangle place, Rectangle part) {
    const auto corner = [&](float across, float down) {
        return PolygonVertex{place.x + across * place.width, place.y + down * place.height, 0,
                             part.x + across * part.width, part.y + down * part.height};
    };
    // This order suits both a triangle fan and the index pattern in draw_glyphs, which splits the
    // rectangle along the diagonal from corner 0 to corner 2.
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

void polyrend_preparetext() {
    // The name stays 0 if the texture could not be made, so the next call tries again.
    if (texttexture) return;
    std::vector<uint32_t> atlas(size_t{kAtlasSide} * kAtlasSide);
    for (const int font : {kFontNormal, kFontSmall, kFontTall}) {
        // The counter is an int because a uint8_t could never pass UINT8_MAX, and the loop would
        // not end.
        for (int character = 0; character <= UINT8_MAX; ++character) copy_glyph(font, character, atlas);
    }
    texttexture = make_plain_texture(kAtlasSide, atlas);
}

int polyrend_printext256(int x, int y, int colour, int background, std::string_view text, int font) {
    if (!opengl_draws_screen()) return kLeftToSoftware;
    polyrend_preparetext();

    // The background is judged by its low 16 bits taken as signed: -1 and 0xFFFF both give alpha
    // 0, so what lies behind the text shows through, while index 255 stays opaque.
    const drawauxcall call = {
        .texture = texttexture,
        .colour = palette_colour(colour),
        .background = palette_colour(background, static_cast<int16_t>(background) >= 0 ? kOpaque : 0),
        .mode = AuxMode::Text,
    };
    const textfontdesc& shapes = text_font(font);
    // The font's position in `textfonts` is also its index in kFontBlocks, so the two must keep
    // the same order.
    const auto font_number = static_cast<int>(&shapes - textfonts.data());
    // 200 characters go out as 80, 80 and 40, with the second run starting 80 cells to the right.
    // Empty text draws nothing and still counts as drawn.
    for (size_t done = 0; done < text.size(); done += kGlyphsPerDraw) {
        const Point2 place = {x + static_cast<int>(done) * shapes.cell_width, y};
        draw_glyphs(call, place, text.substr(done, kGlyphsPerDraw), font_number);
    }
    return kDrawn;
}

int polyrend_drawline256(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) {
    if (!opengl_draws_screen()) return kLeftToSoftware;
    polyrend_preparetext();
    const std::array ends = {line_end(x1, y1), line_end(x2, y2)};
    draw_overlay(GL_LINES, {.texture = texttexture, .colour = palette_colour(colour), .vertices = ends});
    return kDrawn;
}

int polyrend_plotpixel(int x, int y, uint8_t colour) {
    if (!opengl_draws_screen()) return kLeftToSoftware;
    // At the pixel's centre: which of four pixels a point on their common corner lights is up to the driver.
    const std::array point = {PolygonVertex{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0, 0, 0}};
    draw_overlay(GL_POINTS, {.colour = palette_colour(colour), .vertices = point});
    return kDrawn;
}

int polyrend_drawtilescreen(int x, int y, int tile, int cell_size) {
    if (!opengl_draws_screen()) return kLeftToSoftware;
    tile = tile_or_default(tile);

    const float width = tilesizx[tile], height = tilesizy[tile];
    // At least 1, so that a tile without a size does not cause a division by zero.
    const float longer_side = std::max({width, height, 1.0f});
    // Never enlarges. In a cell of 32, a tile of 128 by 64 is scaled by 0.25 to 32 by 16, while
    // one of 16 by 16 keeps its size.
    const float scale = std::min(static_cast<float>(cell_size) / longer_side, 1.0f);
    const Rectangle place = {static_cast<float>(x), static_cast<float>(y), width * scale, height * scale};

    // Without a texture for the tile, the empty texel of nulltexture leaves just the background
    // colour in its place.
    drawauxcall call = {
        .texture = nulltexture, .background = palette_colour(kTransparentColour), .mode = AuxMode::Tile};
    Rectangle picture = {0, 0, 1, 1};
    if (const PTHead* head = PT_GetHead(tile, 0, kTextureClamped | (usehirestile ? kTextureReplaced : 0))) {
        const PTMHead& record = *head->pic[kBaseSlot];
        call.texture = record.name;
        // The picture may fill only part of its texture: 100 texels in a texture 128 wide give
        // 0.78125, which keeps the padding out of view.
        picture.width = static_cast<float>(record.tsizx) / static_cast<float>(record.sizx);
        picture.height = static_cast<float>(record.tsizy) / static_cast<float>(record.sizy);
    }
    const auto corners = screen_rectangle(place, picture);
    call.vertices = corners;
    polyrend_drawaux_glcall(GL_TRIANGLE_FAN, call);
    return kDrawn;
}

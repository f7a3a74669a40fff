/*
 * Shows the tiles as a full-screen grid and returns the one chosen. gettile counts the map's uses
 * of each tile for the kind under the pointer, sorts them into a Grid and hands that to browse,
 * which scrolls, draws and handles one key in turn until Enter or Escape. The grid has two views:
 * the used tiles by frequency, or all tiles by number, where position and tile number are the
 * same. Cell size and columns are worked out from gettilezoom at each use, so a zoom key has
 * nothing else to update.
 */
#include "editor/view/tile_picker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/app/camera.h"
#include "editor/app/controls.h"
#include "editor/app/number_prompt.h"
#include "editor/app/tile_names.h"
#include "editor/view/overlay.h"
#include "editor/view/pick.h"
#include "engine/base/text.h"
#include "engine/console/console.h"
#include "engine/frame/drawing.h"
#include "engine/frame/video.h"
#include "engine/platform/video.h"
#include "engine/polygon/drawing.h"
#include "engine/polygon/viewport.h"

namespace {

constexpr int kLargestCell = 64;  // pixels
constexpr int kHighestZoom = 2;
constexpr int kLastPosition = kMaxTiles - 1;

int gettilezoom = 1;  // each level halves the cells; kept from one visit to the next

int cell_size() {
    return kLargestCell >> gettilezoom;
}
int columns() {
    // Whole large cells are counted before the shift, so each level exactly doubles the columns.
    // At 800 pixels and level 1 that is 12 times 2, or 24 columns of 32 pixels, and 32 pixels stay
    // empty.
    return (xdim / kLargestCell) << gettilezoom;
}
int cells_per_screen() {
    return columns() * ((ydim / kLargestCell) << gettilezoom);
}

struct Cell {
    int16_t tile;
    int32_t uses;
};

// A position is an index into `cells`.
struct Grid {
    std::vector<Cell> cells;  // one for every tile
    int shown = 0;            // the positions from here on are left empty
    int cursor = 0;
    int first = 0;  // the position in the top left corner

    // The view of all tiles sets shown to kMaxTiles, so a smaller value marks the sorted view.
    bool is_sorted() const { return shown < kMaxTiles; }
    int16_t tile_at_cursor() const { return cells[cursor].tile; }
};

// ---- The order of the tiles

// Most uses first. A Shell sort: any other would order equally used tiles differently.
void sort_by_use(std::vector<Cell>& cells) {
    // The last pass, with gap 1, leaves the unused tiles behind all used ones, so that shown can
    // cut them off.
    for (int gap = kMaxTiles / 2; gap > 0; gap /= 2)
        for (int start = 0; start + gap < kMaxTiles; ++start)
            for (int i = start; i >= 0 && cells[i + gap].uses > cells[i].uses; i -= gap)
                std::swap(cells[i], cells[i + gap]);
}

void show_all_tiles(Grid& grid, int cursor_tile) {
    for (int16_t tile = 0; tile < kMaxTiles; ++tile) grid.cells[tile] = {tile, 0};
    grid.shown = kMaxTiles;
    grid.cursor = cursor_tile;
}

void leave_sorted_view(Grid& grid) {
    // A cursor in the empty part has no visible tile to follow, so it goes to tile 0.
    show_all_tiles(grid, grid.cursor < grid.shown ? grid.tile_at_cursor() : 0);
}

Grid grid_of_used_tiles(int kind, int start_tile) {
    Grid grid{std::vector<Cell>(kMaxTiles)};
    show_all_tiles(grid, start_tile);

    const TileCounts localartfreq = count_tile_uses(kind);
    const auto used = std::count_if(localartfreq.begin(), localartfreq.end(), [](int32_t count) { return count > 0; });
    // With nothing used, the grid stays as the view of all tiles.
    if (used == 0) return grid;

    for (Cell& cell : grid.cells) cell.uses = localartfreq[cell.tile];
    sort_by_use(grid.cells);
    grid.shown = static_cast<int>(used);
    const auto is_start = [start_tile](const Cell& cell) { return cell.tile == start_tile; };
    // Every tile has a cell, so the search succeeds, but an unused start tile lies at or beyond
    // shown, on a position left empty.
    grid.cursor = static_cast<int>(std::find_if(grid.cells.begin(), grid.cells.end(), is_start) - grid.cells.begin());
    return grid;
}

// ---- Drawing

Point2 cell_corner(int cell) {
    // With 20 columns of 32 pixels, cell 45 is in column 5 of row 2, at (160, 64).
    return {cell % columns() * cell_size(), cell / columns() * cell_size()};
}

// A tile larger than the cell keeps only every so many columns and rows.
void copy_tile_to_frame(int tile, Point2 corner) {
    const uint8_t* pixels = tile_pixels(tile);
    if (!pixels || !frameplace) return;
    const int width = tilesizx[tile], height = tilesizy[tile];
    // Rounding up makes the longer side fit: 128 by 100 in a cell of 32 gives step 4 and a picture
    // of 32 by 25.
    const int step = (std::max(width, height) + cell_size() - 1) / cell_size();
    for (int y = 0; y * step < height; ++y) {
        uint8_t* row = frameplace + ylookup[corner.y + y] + corner.x;
        // Pixels are stored column by column, so x * step whole columns come before the one
        // wanted.
        for (int x = 0; x * step < width; ++x) row[x] = pixels[(x * height + y) * step];
    }
}

void draw_cell(const Cell& cell, Point2 corner, bool with_count) {
    if (!tile_has_picture(cell.tile)) return;
    if (!waloff[cell.tile]) loadtile(cell.tile);
    // A result other than 0 means that the polygon renderer did not draw the tile, and its pixels
    // are copied instead.
    if (polyrend_drawtilescreen(corner.x, corner.y, cell.tile, cell_size()) != 0) copy_tile_to_frame(cell.tile, corner);
    if (with_count) printext256(corner.x, corner.y, whitecol, kNoBackground, std::to_string(cell.uses), kFontSmall);
}

void draw_cursor(Point2 corner) {
    const int side = cell_size() - 1;
    const Point2 corners[] = {corner, corner + Point2{side, 0}, corner + Point2{side, side}, corner + Point2{0, side}};
    for (int i = 0; i < 4; ++i) draw_white_line(corners[i], corners[(i + 1) % 4]);
}

void describe_tile(int tile) {
    const textfontdesc& font = text_font(kFontNormal);
    const auto print = [&](int x, std::string_view text) {
        printext256(x, ydim - font.cell_height, whitecol, kNoBackground, text, kFontNormal);
    };
    print(0, std::to_string(tile));
    print(xdim / 4, format_text("%dx%d", tilesizx[tile], tilesizy[tile]));
    print(xdim - font.cell_width * static_cast<int>(tile_name(tile).size()), tile_name(tile));
}

void drawtilescreen(const Grid& grid) {
    setpolyrend2dview();
    clearview(blackcol);
    const int end = std::min(grid.first + cells_per_screen(), grid.shown);
    for (int position = grid.first; position < end; ++position)
        draw_cell(grid.cells[position], cell_corner(position - grid.first), grid.is_sorted());
    draw_cursor(cell_corner(grid.cursor - grid.first));
    describe_tile(grid.tile_at_cursor());
}

// ---- Keys

void scroll_to_cursor(Grid& grid) {
    while (grid.cursor < grid.first) grid.first -= columns();
    while (grid.cursor >= grid.first + cells_per_screen()) grid.first += columns();
    // The last page ends with the last tile, and 0 wins when the screen holds more cells than
    // there are tiles.
    grid.first = std::max(std::min(grid.first, kMaxTiles - cells_per_screen()), 0);
}

void move_cursor(Grid& grid, int distance) {
    // A move off either end is refused whole, so the cursor keeps its column.
    if (is_valid_tile(grid.cursor + distance)) grid.cursor += distance;
}

void turn_page(Grid& grid, int direction) {
    // Paging needs one more row in that direction; a page that is then too long stops at the first
    // or last position.
    if (is_valid_tile(grid.cursor + direction * columns()))
        grid.cursor = std::clamp(grid.cursor + direction * cells_per_screen(), 0, kLastPosition);
}

void go_to_typed_tile(Grid& grid) {
    // The typed number is used as a position, which matches the tile only in the view of all
    // tiles.
    leave_sorted_view(grid);
    const auto draw = [&grid](std::string_view line) {
        scroll_to_cursor(grid);
        drawtilescreen(grid);
        printext256(0, 0, whitecol, blackcol, line, kFontNormal);
    };
    grid.cursor = type_number({"Goto tile: ", grid.cursor, kMaxTiles, false}, draw).value_or(grid.cursor);
    // Keys left over from the prompt must not reach browse, where Enter would accept the tile.
    bflushkeys();
}

constexpr struct {
    Scancode key;
    void (*act)(Grid&);
} kPickerKeys[] = {
    {kKeyPadMultiply, [](Grid&) { gettilezoom = std::min(gettilezoom + 1, kHighestZoom); }},
    {kKeyPadDivide, [](Grid&) { gettilezoom = std::max(gettilezoom - 1, 0); }},
    {kKeyLeft, [](Grid& grid) { move_cursor(grid, -1); }},
    {kKeyRight, [](Grid& grid) { move_cursor(grid, 1); }},
    {kKeyUp, [](Grid& grid) { move_cursor(grid, -columns()); }},
    {kKeyDown, [](Grid& grid) { move_cursor(grid, columns()); }},
    {kKeyPageUp, [](Grid& grid) { turn_page(grid, -1); }},
    {kKeyPageDown, [](Grid& grid) { turn_page(grid, 1); }},
    {kKeyV, leave_sorted_view},
    {kKeyG, go_to_typed_tile},
};

// True for Enter, false for Escape.
bool browse(Grid& grid) {
    bflushkeys();
    for (;;) {
        scroll_to_cursor(grid);
        drawtilescreen(grid);
        OSD_Draw();
        showframe();
        pump_events();
        measure_frame();

        const int key = bgetkey();
        if (key == kKeyEnter || key == kKeyEscape) return key == kKeyEnter;
        for (const auto& entry : kPickerKeys)
            if (entry.key == key) entry.act(grid);
    }
}

}  // namespace

TileCounts count_tile_uses(int kind) {
    TileCounts uses{};
    const auto count = [&uses](int counted_kind) {
        for (const Pick& object : all_objects_of_kind(counted_kind))
            if (const int tile = object.look().picnum; is_valid_tile(tile)) ++uses[tile];
    };
    count(kind);
    // Ceilings and floors share one count, so picking either gives the same order.
    if (kind == kPickCeiling) count(kPickFloor);
    if (kind == kPickFloor) count(kPickCeiling);
    return uses;
}

int16_t gettile(int16_t start_tile) {
    take_key(kKeyV);
    Grid grid = grid_of_used_tiles(searchstat, tile_or_default(start_tile));
    // One row is left above the cursor. For a cursor in the top row this is negative, and
    // scroll_to_cursor brings it back to 0.
    grid.first = (grid.cursor / columns() - 1) * columns();

    const bool accepted = browse(grid);
    take_key(kKeyEscape);
    take_key(kKeyEnter);
    // An empty position or a tile without a picture gives the starting tile back, as Escape does.
    const bool usable = grid.cursor < grid.shown && tile_has_picture(grid.tile_at_cursor());
    return accepted && usable ? grid.tile_at_cursor() : start_tile;
}

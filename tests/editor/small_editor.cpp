/*
 * Prepares a small set of game files, starts the editor on a given map or an empty board, and
 * drives it with keys and mouse moves. Results are read back from the frame itself: pixels are
 * matched against the font to recover the text on the screen. The game files are written on
 * construction, before either way of opening starts the program. Pointing and reading use the
 * editor's global view and frame, so they need a running editor.
 */
#include "tests/editor/small_editor.h"

#include <stdexcept>

#include "common/map_appendix.h"
#include "editor/app/camera.h"
#include "editor/geometry/loops.h"
#include "editor/overhead/map_view.h"
#include "editor/overhead/screen.h"
#include "editor/view/overlay.h"
#include "engine/platform/desktop.h"
#include "engine/platform/video.h"
#include "engine/scene/pick.h"
#include "engine/scene/view.h"
#include "tools/sampledata/kit/art_file.h"
#include "tools/sampledata/kit/group_writer.h"
#include "tools/sampledata/kit/palette.h"

using namespace sampledata;

namespace {

TileSet tiles() {
    TileSet set;
    for (int tile = 0; tile < kSmallTile; ++tile) set[tile] = flat_tile(64, 64, colour_of_tile(tile));
    set[kSmallTile] = flat_tile(16, 16, colour_of_tile(kSmallTile));
    set[kWideTile] = flat_tile(128, 40, colour_of_tile(kWideTile));
    return set;
}

// Compares an 8 by 8 cell with every printable glyph. Pixels of other colours count as background,
// so text in another colour reads as spaces, and a cell that fits no glyph gives '?'.
char character_at(int left, int top, int colour) {
    for (char candidate = ' '; candidate <= '~'; ++candidate) {
        bool matches = true;
        for (int i = 0; i < 64 && matches; ++i)
            matches = textfonts[kFontNormal].inked(candidate, i % 8, i / 8) ==
                      (pixel_at(left + i % 8, top + i / 8) == colour);
        if (matches) return candidate;
    }
    return '?';
}

}  // namespace

MapBuilder one_room() {
    MapBuilder map;
    map.add_room(rectangle(0, 0, 4096, 4096));
    map.set_start({1024, 2048}, 0);
    return map;
}

MapBuilder room_and_alcove() {
    MapBuilder map = one_room();
    map.add_room(rectangle(4096, 1024, 6144, 3072), {.ceilingz = -12288, .floorz = 4096});
    return map;
}

// The direction matters: the two sides of a portal run opposite ways, so swapping the points finds
// the other sector's wall.
int wall_from(Point2 from, Point2 to) {
    for (const int w : all_walls())
        if (wall[w].xy() == from && wall_end(wall[w]) == to) return w;
    throw std::logic_error("no such wall");
}

SmallEditor::SmallEditor(ScriptOptions options) : ScriptedProgram(options) {
    put_file("stuff.dat", group_file({}));  // hides the sample data
    put_file("NAMES.H", "#define BARREL 5\n");
    put_file("palette.dat", palette_file());
    put_file("tiles000.art", art_file(tiles()));
}

void SmallEditor::open(const MapBuilder& map, const std::vector<xtrecord>& records, int version) {
    ByteWriter file;
    file.append(map.file(version));
    // The appendix is made from the global spriteXT, so the records pass through it and are then
    // wiped. What the editor holds later must have come from the file. Record i lands in slot i,
    // and there must be no more records than slots.
    std::copy(records.begin(), records.end(), spriteXT.begin());
    file.append(make_map_appendix("room.map", file.position()));
    spriteXT.fill({});
    put_file("room.map", file.bytes());

    start({"room"});
    run_frames(2);
    if (exit_status() || qsetmode != kVideoState3d) throw std::runtime_error("the map did not open:\n" + output());
}

void SmallEditor::open_empty_board() {
    start();
    run_frames(2);
    if (exit_status()) throw std::runtime_error("the editor did not start:\n" + output());
}

void SmallEditor::switch_mode() {
    press(kKeyPadEnter);
}

void SmallEditor::point_at_pixel(int x, int y) {
    move_mouse(x - searchx, y - searchy);
    run_frames(3);
}

void SmallEditor::point_at(Point2 place) {
    constexpr int kMargin = 16;
    Point2 pixel = current_view().to_screen(place);
    if (pixel.x < kMargin || pixel.x >= xdim - kMargin || pixel.y < kMargin ||
        pixel.y >= ydim - kStatusBarHeight - kMargin) {
        // A place near the edge or under the status bar cannot be pointed at, so the camera moves
        // there. The pixel is then worked out again, since the view has changed.
        posx = place.x;
        posy = place.y;
        pixel = current_view().to_screen(place);
    }
    point_at_pixel(pixel.x, pixel.y);
}

void SmallEditor::enter_number(int value) {
    // Five backspaces clear the offered value; a longer one would leave its first digits in front
    // of the new number.
    type("\b\b\b\b\b" + std::to_string(value) + "\n");
}

void choose_files(std::vector<std::string> paths) {
    static std::vector<std::string> answers;
    // Stored in reverse so that taking from the back hands the paths out in the given order. Once
    // they run out the chooser reports a cancel. A new call discards unused answers.
    answers.assign(paths.rbegin(), paths.rend());
    system_file_chooser = [](const std::string&, const std::string&, const std::string&, bool, std::string& choice) {
        if (answers.empty()) return kChooserCancelled;
        choice = answers.back();
        answers.pop_back();
        return kFileChosen;
    };
}

uint8_t pixel_at(int x, int y) {
    return frameplace[ylookup[y] + x];
}

std::string text_at(int x, int y, int length, int colour) {
    std::string text;
    for (int i = 0; i < length; ++i) text += character_at(x + 8 * i, y, colour);
    // Trailing spaces are cut. For a blank line find_last_not_of gives npos, which wraps to 0 when
    // 1 is added, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string panel_text(int x, int y, int length, int colour) {
    return text_at(x, ydim - kStatusBarHeight + y, length, colour);
}

std::string message_line() {
    // 54 characters of 8 pixels from x = 200 end at 632, so a longer message is read cut short.
    return panel_text(200, 8, 54, Colour16::kBlack);
}

std::string top_line() {
    return text_at(0, 0, 38, whitecol);
}

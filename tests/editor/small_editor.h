// The real editor on the least data that it runs on, with a hand on the mouse and an eye on the screen.
#pragma once

#include <string>
#include <vector>

#include "common/sprite_extension.h"
#include "tests/support/scripted/scripted_program.h"
#include "tools/sampledata/kit/map_builder.h"

// Tiles 0 to 9 are 64 by 64, and the next two have other sizes. Each is one flat colour.
inline constexpr int kSmallTile = 10;  // 16 by 16
inline constexpr int kWideTile = 11;   // 128 by 40
inline constexpr int kEmptyTile = 12;  // the first without a picture
constexpr uint8_t colour_of_tile(int tile) {
    return static_cast<uint8_t>(0x80 + tile);
}

// A room from (0, 0) to (4096, 4096), with the camera at (1024, 2048) facing along +x.
sampledata::MapBuilder one_room();

// The same, and straight ahead a room from (4096, 1024) to (6144, 3072) with a higher floor and a lower ceiling.
sampledata::MapBuilder room_and_alcove();

// The wall of the world that runs from one point to the other. Throws when there is none.
int wall_from(Point2 from, Point2 to);

class SmallEditor : public ScriptedProgram {
public:
    // Writes the data as loose files, which a test may replace before it starts the editor.
    explicit SmallEditor(ScriptOptions options = {});

    // Writes "room.map" and opens it, in the 3D mode. Record i of `records` goes into the appendix under index i.
    // Version 7 holds at most 8192 walls, and version 8 as many as the engine.
    void open(const sampledata::MapBuilder& map = one_room(), const std::vector<xtrecord>& records = {},
              int version = 7);

    // Starts without a map, in the 2D mode.
    void open_empty_board();

    void switch_mode();

    // Moves the pointer to a pixel, and waits for the 3D mode to pick what is there.
    void point_at_pixel(int x, int y);

    // The 2D mode: moves the pointer to a map point, first taking the camera there if it is out of sight.
    void point_at(Point2 place);

    // Answers a number prompt: erases the old value, types the new one and presses Enter.
    void enter_number(int value);
};

// From the frame last drawn.
uint8_t pixel_at(int x, int y);

// Reads a line of the normal font in one colour, without its trailing blanks. What is no character reads as '?'.
std::string text_at(int x, int y, int length, int colour);

// The system's file panel gives these answers in turn, and is then cancelled.
void choose_files(std::vector<std::string> paths);

std::string message_line();                                    // of the 2D mode
std::string panel_text(int x, int y, int length, int colour);  // y counts from the top of the status bar
std::string top_line();                                        // of the 3D mode

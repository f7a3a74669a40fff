// The tiles drawn so far, and the painters that add to them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/sampledata/kit/art_file.h"

namespace sampledata {

inline constexpr float kSmoothDither = 0.045f;  // for skies and other wide gradients

class Gallery {
public:
    // The name is what the editor shows; later frames of an animation have none. A number can be used only once.
    void add(int number, const std::string& name, ArtTile tile);
    void add(int number, const std::string& name, const Canvas& picture, TileMotion motion = {});

    // Pictures that the renderer cycles through, 2^speed clock ticks each.
    void add_loop(int first, const std::string& name, int count, int speed, const std::function<Canvas(int)>& frame);

    // Pictures that the game steps through itself; the first one tells it how many there are.
    void add_sequence(int first, const std::string& name, int count, const std::function<Canvas(int)>& frame);

    const TileSet& tiles() const { return tiles_; }

    // The text of "names.h".
    std::string names_header() const;

private:
    TileSet tiles_;
    std::map<int, std::string> names_;
};

// Every tile of the sample data.
Gallery draw_gallery();

// "lookup.dat".
Bytes tint_lookups();

void draw_walls(Gallery& gallery);
void draw_doors(Gallery& gallery);
void draw_floors(Gallery& gallery);
void draw_skies(Gallery& gallery);
void draw_signs(Gallery& gallery);
void draw_props(Gallery& gallery);
void draw_people(Gallery& gallery);
void draw_creatures(Gallery& gallery);
void draw_guns(Gallery& gallery);
void draw_items(Gallery& gallery);
void draw_effects(Gallery& gallery);
void draw_status_display(Gallery& gallery);
void draw_menus(Gallery& gallery);

}  // namespace sampledata

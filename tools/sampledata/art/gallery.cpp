// Collecting the tiles, and the two small files that go with them.
#include "tools/sampledata/art/gallery.h"

#include <stdexcept>
#include <vector>

#include "tools/sampledata/art/scenery.h"
#include "tools/sampledata/kit/palette.h"

namespace sampledata {

// Collects the finished tiles by number and produces the names header and the tint tables. Every
// way of adding a picture ends in this overload, which throws if a number is already taken, so
// overlapping animations are caught while the data is built. draw_gallery passes one gallery
// through all the painters in turn.
void Gallery::add(int number, const std::string& name, ArtTile tile) {
    if (!tiles_.emplace(number, std::move(tile)).second)
        throw std::logic_error("tile " + std::to_string(number) + " is drawn twice");
    if (!name.empty()) names_[number] = name;
}

void Gallery::add(int number, const std::string& name, const Canvas& picture, TileMotion motion) {
    ArtTile tile = to_tile(picture);
    tile.motion = motion;
    add(number, name, std::move(tile));
}

void Gallery::add_loop(int first, const std::string& name, int count, int speed,
                       const std::function<Canvas(int)>& frame) {
    add_sequence(first, name, count, frame);
    // Replaces the motion that add_sequence left on the first tile. A loop stores the number of
    // the last frame, a sequence the plain count: 5 against 6 for six frames.
    tiles_.at(first).motion = {count - 1, Playback::Forward, speed};
}

void Gallery::add_sequence(int first, const std::string& name, int count, const std::function<Canvas(int)>& frame) {
    // Frame 0 is drawn whatever the count is, so a count below 1 still adds one tile. The later
    // frames take the numbers that follow.
    add(first, name, frame(0), {.frames = count});
    for (int index = 1; index < count; ++index) add(first + index, "", frame(index));
}

std::string Gallery::names_header() const {
    std::string text = "// Names of the sample tiles, as the editor shows them.\n";
    for (const auto& [number, name] : names_) text += "#define " + name + " " + std::to_string(number) + "\n";
    return text;
}

Gallery draw_gallery() {
    Gallery gallery;
    for (auto draw : {draw_walls, draw_doors, draw_floors, draw_skies, draw_signs, draw_props, draw_people,
                      draw_creatures, draw_guns, draw_items, draw_effects, draw_status_display, draw_menus})
        draw(gallery);
    return gallery;
}

Bytes tint_lookups() {
    constexpr float kWhiteLevel = 0.84f;  // the top of a ramp is too pale to tell from white
    constexpr struct {
        uint8_t number;
        Ramp ramp;
    } kTints[] = {
        {Tint::Steel, Ramp::Steel},   {Tint::Cyan, Ramp::Cyan},     {Tint::Orange, Ramp::Orange},
        {Tint::Yellow, Ramp::Yellow}, {Tint::Red, Ramp::Red},       {Tint::Green, Ramp::Green},
        {Tint::Blue, Ramp::Blue},     {Tint::Violet, Ramp::Violet}, {Tint::Grey, Ramp::Grey},
    };
    std::vector<Lookup> lookups;
    for (const auto& [number, ramp] : kTints) {
        Lookup lookup{number, {}};
        for (int index = 0; index < kClearIndex; ++index)
            lookup.remap[index] = nearest_index(tone(ramp, kWhiteLevel * luminance(sample_colour(index))));
        // The clear index must map to itself, or see-through pixels would turn solid when tinted.
        lookup.remap[kClearIndex] = kClearIndex;
        lookups.push_back(lookup);
    }
    return lookup_file(lookups);
}

}  // namespace sampledata

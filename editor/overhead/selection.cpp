// The two highlight lists.
#include "editor/overhead/selection.h"

#include <algorithm>

#include "editor/geometry/loops.h"
#include "editor/geometry/sector_edits.h"
#include "editor/overhead/map_view.h"

// Keeps the highlighted vertices and sprites in one list and the highlighted sectors in another.
// Walls and sprites share `highlight`, where sprites' numbers start at kFirstSpriteHighlight;
// highlightcnt and the two show2d sets mirror that list and must change with it. The sector list
// goes with the links between sectors: highlighting by box cuts them, dropping restores them, and
// set_highlighted_sectors touches only the list and its count.
std::vector<int> highlight;
std::vector<int> highlightsector;
int16_t highlightsectorcnt = kNothingHighlighted;

namespace {

// Has to stay within int16_t, the type of the counts.
constexpr size_t kMostHighlights = 16384;

bool set_highlighted_points(std::vector<int> entries) {
    // Comes before the size check, so a refused set also ends the box and leaves nothing
    // highlighted.
    drop_point_highlight();
    if (entries.size() > kMostHighlights) return false;
    highlight = std::move(entries);
    // An empty list must not store its length, because 0 means that a box is being dragged.
    if (!highlight.empty()) highlightcnt = static_cast<int16_t>(highlight.size());
    for (const int entry : highlight) {
        if (entry < kFirstSpriteHighlight) {
            show2dwall.set(entry);
        } else {
            show2dsprite.set(entry - kFirstSpriteHighlight);
        }
    }
    return true;
}

}  // namespace

bool MapBox::contains(Point2 place) const {
    // The corners come in the order of the drag, so either one may be the larger.
    return is_between(place.x, corner.x, opposite.x) && is_between(place.y, corner.y, opposite.y);
}

bool highlight_points_in(MapBox box) {
    std::vector<int> entries;
    for (const int w : all_walls())
        if (box.contains(wall[w].xy())) entries.push_back(w);
    for (int s = 0; s < kMaxSprites; ++s)
        if (sprite[s].in_use() && box.contains(sprite[s].xy())) entries.push_back(kFirstSpriteHighlight + s);
    return set_highlighted_points(std::move(entries));
}

bool highlight_loop(int wallnum) {
    // Without a wall the loop is empty, which highlights nothing and still counts as success.
    const std::vector<int> loop = wallnum >= 0 ? loop_from(wallnum) : std::vector<int>{};
    std::vector<int> entries;
    for (const int w : all_walls())
        if (std::ranges::any_of(loop, [&](int member) { return wall[member].xy() == wall[w].xy(); }))
            entries.push_back(w);
    return set_highlighted_points(std::move(entries));
}

void drop_point_highlight() {
    highlight.clear();
    highlightcnt = kNothingHighlighted;
    show2dwall.clear();
    show2dsprite.clear();
}

bool is_point_highlighted(int entry) {
    return std::ranges::find(highlight, entry) != highlight.end();
}

std::vector<int> highlighted_sprites() {
    std::vector<int> sprites;
    for (const int entry : highlight)
        if (entry >= kFirstSpriteHighlight) sprites.push_back(entry - kFirstSpriteHighlight);
    return sprites;
}

void check_point_highlight() {
    if (!std::ranges::all_of(highlighted_sprites(), [](int s) { return sprite[s].in_use(); })) drop_point_highlight();
}

void highlight_sectors_in(MapBox box) {
    std::vector<int> sectors;
    for (const int s : all_sectors()) {
        const std::span walls(wall.data() + sector[s].wallptr, sector[s].wallnum);
        // The test for emptiness matters: all_of is true for no walls, so a sector without any
        // would lie in every box.
        if (!walls.empty() && std::ranges::all_of(walls, [&](const wallrec& edge) { return box.contains(edge.xy()); }))
            sectors.push_back(s);
    }
    // This replaces the list without linking old sectors again; run_sector_box has already dropped
    // them when the box began.
    set_highlighted_sectors(std::move(sectors));
    cut_loose(highlightsector);
}

void set_highlighted_sectors(std::vector<int> sectors) {
    highlightsector = std::move(sectors);
    highlightsectorcnt = highlightsector.empty() ? kNothingHighlighted : static_cast<int16_t>(highlightsector.size());
}

void drop_sector_highlight() {
    // Must come first, while the list still names the sectors to link.
    relink_sectors(highlightsector);
    set_highlighted_sectors({});
}

bool is_sector_highlighted(int sectnum) {
    return std::ranges::find(highlightsector, sectnum) != highlightsector.end();
}

/*
 * Decides how far an edit of one object reaches, by returning a copy of the whole 2D selection
 * when that object belongs to it.
 */
#include "editor/view/groups.h"

#include "editor/overhead/map_view.h"
#include "editor/overhead/selection.h"

std::vector<int> highlighted_sectors_with(int sectnum) {
    return is_sector_highlighted(sectnum) ? highlightsector : std::vector<int>{};
}

std::vector<int> sector_and_its_group(int sectnum) {
    return is_sector_highlighted(sectnum) ? highlightsector : std::vector{sectnum};
}

std::vector<int> sprite_and_its_group(int spritenum) {
    return is_point_highlighted(kFirstSpriteHighlight + spritenum) ? highlighted_sprites() : std::vector{spritenum};
}

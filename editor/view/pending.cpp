/*
 * Treats every object as ungrouped, so an edit reaches only the object given.
 */
#include "editor/view/groups.h"

std::vector<int> highlighted_sectors_with(int) {
    return {};
}
std::vector<int> sector_and_its_group(int sectnum) {
    return {sectnum};
}
std::vector<int> sprite_and_its_group(int spritenum) {
    return {spritenum};
}
void drop_point_selection() {}

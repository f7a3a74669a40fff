/*
 * Reconciles the links that sprites hold in `extra` with the lock state of the records in
 * spriteXT, and writes its findings to a text report. The order of the passes matters: links to
 * free records are cut first, so the counts taken later leave them out. Each pass gathers the
 * links anew from the sprite array, because the one before may have changed them. Repairs set
 * `asksave`; shared records are listed but left as they are.
 */
#include "editor/extensions/record_check.h"

#include <cstdio>
#include <vector>

#include "common/sprite_extension.h"
#include "editor/app/board.h"
#include "editor/overhead/status_bar.h"
#include "engine/base/log.h"
#include "engine/world/records.h"

namespace {

// Goes by `extra` alone, whatever the sprite's status. The result is a separate list, so a caller
// may cut links while it walks it.
std::vector<int> linked_sprites() {
    std::vector<int> linked;
    for (int s = 0; s < kMaxSprites; ++s)
        if (validext(sprite[s].extra)) linked.push_back(s);
    return linked;
}

std::vector<int> count_links_to_each_record() {
    // Starts at zero for every record. Indexing by `extra` relies on validext having accepted it.
    std::vector<int> links(kMaxExtensions);
    for (const int s : linked_sprites()) ++links[sprite[s].extra];
    return links;
}

void list_links(FILE* report) {
    std::fputs("\n\t SPR\t\t EXT\n\n", report);
    for (const int s : linked_sprites()) std::fprintf(report, "\t%4d\t\t%4d\n", s, sprite[s].extra);
    std::fputs("\n", report);
}

void cut_links_to_free_records(FILE* report) {
    for (const int s : linked_sprites()) {
        spriterec& linked = sprite[s];
        if (spriteXT[linked.extra].lock != kExtensionFree) continue;
        wrenkprintf("bad extra for %d\n", s);
        std::fprintf(report, "Sprite %d at %d,%d mapped to unlocked XT %4d\n", s, linked.x, linked.y, linked.extra);
        linked.extra = kNoExtension;
        asksave = true;
    }
    std::fputs("\n", report);
}

void free_unlinked_records(FILE* report) {
    const std::vector<int> links = count_links_to_each_record();
    for (int index = 0; index < kMaxExtensions; ++index) {
        if (spriteXT[index].lock != kExtensionInUse || links[index] > 0) continue;
        wrenkprintf("extension %d had no map\n", index);
        std::fprintf(report, "No mapping for locked XT %4d\n", index);
        spriteXT[index].lock = kExtensionFree;
        asksave = true;
    }
    std::fputs("\n", report);
}

void list_shared_records(FILE* report) {
    const std::vector<int> links = count_links_to_each_record();
    for (const int s : linked_sprites()) {
        // A linked sprite counts itself, so the number is at least 1 here. If sprites 4 and 9 both
        // link to record 7, its count is 2 and both sprites are reported.
        if (links[sprite[s].extra] == 1) continue;
        wrenkprintf("non unique map for %d\n", s);
        std::fprintf(report, "Non unique mapping for %4d at %d,%d\n", s, sprite[s].x, sprite[s].y);
    }
}

}  // namespace

void checkextras() {
    FILE* report = std::fopen("exts", "w");
    if (!report) return;
    list_links(report);
    cut_links_to_free_records(report);
    free_unlinked_records(report);
    list_shared_records(report);
    std::fclose(report);
}

void RQ_CleanupExtensions() {
    printmessage16("Checking extras...");
    checkextras();
}

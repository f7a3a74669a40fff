// The board and its file. Neither a refused load nor a failed save costs any work.
#include "editor/overhead/board_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/extensions/hooks.h"
#include "editor/geometry/sector_edits.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/resource/group_file.h"
#include "engine/resource/resource_file.h"
#include "engine/resource/search_path.h"
#include "engine/world/map_file.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"

namespace {

std::vector<std::filesystem::path> unreadable_files;  // where a save would write them
std::string save_failure;                             // why the last save failed; empty when the answer was no

// Sectors without walls, which the tidying before a save deletes with their sprites: only a damaged map holds them.
struct BoardDamage {
    std::vector<int> sectors;
    int sprites = 0;
};

BoardDamage damage_of_board() {
    BoardDamage damage;
    for (int s = 0; s < numsectors; ++s) {
        if (sector[s].wallnum > 0 && sector[s].wallptr < numwalls) continue;
        damage.sectors.push_back(s);
        for ([[maybe_unused]] const int thing : sprites_in_sector(s)) ++damage.sprites;
    }
    return damage;
}

std::string sectors_text(const BoardDamage& damage) {
    return damage.sectors.size() == 1 ? format_text("sector %d", damage.sectors.front())
                                      : format_text("%zu sectors", damage.sectors.size());
}

std::string sprites_text(int count) {
    return format_text(count == 1 ? "%d sprite" : "%d sprites", count);
}

std::string sector_list(const BoardDamage& damage) {
    std::string list;
    for (const int s : damage.sectors) list += (list.empty() ? "" : ", ") + std::to_string(s);
    return list;
}

// The whole story goes to the log; the screen's line has room for little more than what is wrong.
void report_damage(const std::string& path, const BoardDamage& damage) {
    wrenkprintf("%s is damaged: %s without walls (%s), holding %s. A save leaves them out.\n",
                std::string(file_name_of(path)).c_str(), damage.sectors.size() == 1 ? "a sector" : "sectors",
                sector_list(damage).c_str(), sprites_text(damage.sprites).c_str());
}

// Made absolute first, so that a path names one place whether or not its file exists yet.
std::filesystem::path place_of(const std::string& path) {
    std::error_code error;
    std::filesystem::path place = std::filesystem::absolute(path, error);
    if (!error) place = std::filesystem::weakly_canonical(place, error);
    return error ? std::filesystem::path(path) : place;
}

// Where a save of the map at `path` goes: a map of the game's file system, which the browser names from its root "/",
// is written under its own name in the current folder.
std::string save_path_of(const std::string& path) {
    return pathsearchmode == 0 ? std::string(file_name_of(path)) : path;
}

// Refused bytes, loose or in a group file, are still there; so is a loose file that could not even be opened, and a
// map in a group file that was refused as damaged, which is then simply not found. The name that the editor gives a
// board when none was asked for is never taken for one that such a group held.
void note_if_there(const std::string& path) {
    std::error_code error;
    if (!OpenResource(path, map_search_mode()) && !std::filesystem::exists(path, error) &&
        (path == kNewBoardName || !damaged_group_may_hold(without_leading(path, "/"))))
        return;
    if (!is_unreadable_file(save_path_of(path))) unreadable_files.push_back(place_of(save_path_of(path)));
}

// A map that was read with damage loses it at the first save over its file, as the board is tidied then, or already
// when the 2D mode is left.
struct DamagedFile {
    std::filesystem::path place;
    BoardDamage damage;
};
std::vector<DamagedFile> damaged_files;

void forget_damage_of(const std::filesystem::path& place) {
    std::erase_if(damaged_files, [&](const DamagedFile& file) { return file.place == place; });
}

// Nothing of the file is dropped without the mapper's yes.
bool may_drop_damage_of(const std::string& path, ConfirmSave confirm) {
    const auto file = std::ranges::find(damaged_files, place_of(path), &DamagedFile::place);
    if (file == damaged_files.end()) return true;
    const BoardDamage& damage = file->damage;
    const std::string sprites = damage.sprites == 0 ? "" : " and " + sprites_text(damage.sprites);
    return confirm(format_text("Drop %s%s? (Y/N)", sectors_text(damage).c_str(), sprites.c_str()));
}

bool may_save_to(const std::string& path, ConfirmSave confirm) {
    if (!is_unreadable_file(path)) return may_drop_damage_of(path, confirm);
    return confirm(format_text("Replace unreadable %s? (Y/N)", std::string(file_name_of(path)).c_str()));
}

// What the old map left in the slots that the new one does not use would pass for links to extension records.
void reset_extra_of_free_slots() {
    for (int s = numsectors; s < kMaxSectors; ++s) sector[s].extra = -1;
    for (int w = numwalls; w < kMaxWalls; ++w) wall[w].extra = -1;
    for (spriterec& slot : sprite)
        if (!slot.in_use()) slot.extra = -1;
}

}  // namespace

bool load_board(std::string path) {
    const int32_t old_version = mapversion;
    MapStart start;
    ExtPreLoadMap();
    int result = loadboard(path, map_search_mode(), start);
    if (result == kMapWrongVersion) result = loadoldboard(path, map_search_mode(), start);
    if (result < 0) {
        mapversion = old_version;  // the one thing that the loaders change for a file that they refuse
        note_if_there(path);
        return false;
    }

    std::erase(unreadable_files, place_of(save_path_of(path)));
    forget_damage_of(place_of(save_path_of(path)));
    if (BoardDamage damage = damage_of_board(); !damage.sectors.empty()) {
        report_damage(path, damage);
        damaged_files.push_back({place_of(save_path_of(path)), std::move(damage)});
    }
    boardfilename = path;
    board_stands_in = false;
    reset_extra_of_free_slots();
    updatenumsprites();
    set_camera_place(start);
    set_start_place(start);
    ExtLoadMap(boardfilename);
    return true;
}

bool is_unreadable_file(const std::string& path) {
    return std::ranges::find(unreadable_files, place_of(path)) != unreadable_files.end();
}

std::string board_save_path() {
    return save_path_of(boardfilename);
}

std::optional<std::string> damage_notice() {
    const BoardDamage damage = damage_of_board();
    if (damage.sectors.empty()) return std::nullopt;
    return format_text("Damaged map: %s %s no walls.", sectors_text(damage).c_str(),
                       damage.sectors.size() == 1 ? "has" : "have");
}

bool save_board_to(const std::string& path, ConfirmSave confirm) {
    save_failure.clear();
    if (!may_save_to(path, confirm)) return false;
    fixspritesectors();
    updatesector(startposx, startposy, startsectnum);
    ExtPreSaveMap();

    const auto appendix = [&](size_t map_size) { return ExtSaveMap(path, map_size); };
    const auto write = mapversion < kNewBoardVersion ? saveoldboard : saveboard;
    if (const int result = write(path, start_place(), appendix); result != 0) {
        save_failure = result == kMapFileError ? std::strerror(errno)
                       : mapversion == 5 || mapversion == 6
                           ? format_text("too much for a map of version %d", mapversion)
                           : format_text("a map of version %d cannot be saved", mapversion);
        wrenkprintf("Could not save %s: %s.\n", path.c_str(), save_failure.c_str());
        return false;
    }
    asksave = false;
    std::erase(unreadable_files, place_of(path));
    forget_damage_of(place_of(path));
    return true;
}

bool save_board(ConfirmSave confirm) {
    return save_board_to(board_save_path(), confirm);
}

std::string not_saved_message() {
    return save_failure.empty() ? "Board NOT saved!" : format_text("Board NOT saved! %s.", save_failure.c_str());
}

std::string saved_message(const std::string& path) {
    return board_stands_in && path == board_save_path()
               ? format_text("Board saved as %s.", std::string(file_name_of(path)).c_str())
               : "Board saved.";
}

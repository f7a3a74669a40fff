// The board and its file. Neither a refused load nor a failed save costs any work.
#include "editor/overhead/board_files.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "editor/app/board.h"
#include "editor/app/camera.h"
#include "editor/extensions/hooks.h"
#include "editor/geometry/sector_edits.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/resource/group_file.h"
#include "engine/resource/resource_file.h"
#include "engine/resource/search_path.h"
#include "engine/world/map_file.h"
#include "engine/world/sectors.h"

namespace {

std::vector<std::filesystem::path> unreadable_files;  // where a save would write them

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

bool may_save_to(const std::string& path, ConfirmSave confirm) {
    if (!is_unreadable_file(path)) return true;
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
    boardfilename = path;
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

bool save_board_to(const std::string& path, ConfirmSave confirm) {
    if (!may_save_to(path, confirm)) return false;
    fixspritesectors();
    updatesector(startposx, startposy, startsectnum);
    ExtPreSaveMap();

    const auto appendix = [&](size_t map_size) { return ExtSaveMap(path, map_size); };
    const auto write = mapversion < kNewBoardVersion ? saveoldboard : saveboard;
    if (write(path, start_place(), appendix) != 0) return false;
    asksave = false;
    std::erase(unreadable_files, place_of(path));
    return true;
}

bool save_board(ConfirmSave confirm) {
    return save_board_to(board_save_path(), confirm);
}

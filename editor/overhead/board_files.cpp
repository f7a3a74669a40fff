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
std::string name_of_stand_in;                         // the name that the editor chose for a board, if it did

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

// Nothing of the board is dropped without the mapper's yes, asked about what the board holds now: sprites may have
// been moved out of the sectors that the tidying will delete.
bool may_drop_damage(ConfirmSave confirm) {
    const BoardDamage damage = damage_of_board();
    if (damage.sectors.empty()) return true;
    const std::string sprites = damage.sprites == 0 ? "" : " and " + sprites_text(damage.sprites);
    return confirm(format_text("Drop %s%s? (Y/N)", sectors_text(damage).c_str(), sprites.c_str()));
}

bool may_save_to(const std::string& path, ConfirmSave confirm) {
    if (is_unreadable_file(path) &&
        !confirm(format_text("Replace unreadable %s? (Y/N)", std::string(file_name_of(path)).c_str())))
        return false;
    return may_drop_damage(confirm);
}

std::string joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i)
        text.append(i == 0 ? "" : i + 1 < words.size() ? ", " : " and ").append(words[i]);
    return text;
}

// Why saveoldboard refused the board, as its log line says in figures.
std::string refusal_reason() {
    const MapCounts limits = saved_limits_of_version(mapversion);
    const MapCounts counts{numsectors, numwalls, static_cast<int>(sprites_in_saved_order().size())};
    std::vector<std::string_view> too_many;
    if (counts.sectors > limits.sectors) too_many.emplace_back("sectors");
    if (counts.walls > limits.walls) too_many.emplace_back("walls");
    if (counts.sprites > limits.sprites) too_many.emplace_back("sprites");
    const bool version_is_saved = limits.sectors > 0;  // none for a version that no save writes
    if (!version_is_saved || too_many.empty()) return format_text("A map of version %d cannot be saved", mapversion);
    return format_text("Too many %s for version %d", joined(too_many).c_str(), mapversion);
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
    if (const BoardDamage damage = damage_of_board(); !damage.sectors.empty()) report_damage(path, damage);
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

std::optional<std::string> damage_notice() {
    const BoardDamage damage = damage_of_board();
    if (damage.sectors.empty()) return std::nullopt;
    return format_text("Damaged map: %s %s no walls.", sectors_text(damage).c_str(),
                       damage.sectors.size() == 1 ? "has" : "have");
}

SaveResult save_board_to(const std::string& path, ConfirmSave confirm, const std::function<void()>& tidy) {
    if (!may_save_to(path, confirm)) return {SaveResult::Refused, ""};
    tidy();
    updatesector(startposx, startposy, startsectnum);
    ExtPreSaveMap();

    const auto appendix = [&](size_t map_size) { return ExtSaveMap(path, map_size); };
    const auto write = mapversion < kNewBoardVersion ? saveoldboard : saveboard;
    if (const int result = write(path, start_place(), appendix); result != 0) {
        SaveResult failure{SaveResult::Failed, result == kMapFileError ? std::strerror(errno) : refusal_reason()};
        wrenkprintf("Could not save %s: %s.\n", path.c_str(), failure.reason.c_str());
        return failure;
    }
    asksave = false;
    std::erase(unreadable_files, place_of(path));
    return {};
}

SaveResult save_board(ConfirmSave confirm) {
    return save_board_to(board_save_path(), confirm, fixspritesectors);
}

// Beside the map at `path`, which a new board stands in for.
void name_board_beside(const std::string& path) {
    const std::string folder = path.substr(0, path.size() - file_name_of(path).size());
    std::string name = folder + kNewBoardName;
    for (int number = 2; OpenResource(name, map_search_mode()); ++number)
        name = folder + format_text("newboard%d.map", number);
    boardfilename = name_of_stand_in = name;
}

std::string not_saved_message(const SaveResult& result) {
    return result.reason.empty() ? "Board NOT saved!" : format_text("Board NOT saved! %s.", result.reason.c_str());
}

// Whenever the board bears the name that the editor chose for a stand-in, which the mapper may not know, it is named.
std::string saved_message(const std::string& path) {
    return !name_of_stand_in.empty() && boardfilename == name_of_stand_in && path == board_save_path()
               ? format_text("Board saved as %s.", std::string(file_name_of(path)).c_str())
               : "Board saved.";
}

// The Escape menu's dialogues, all on the message line.
#include "editor/overhead/menu.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "editor/app/board.h"
#include "editor/app/browser.h"
#include "editor/app/controls.h"
#include "editor/app/program.h"
#include "editor/extensions/hooks.h"
#include "editor/geometry/sector_edits.h"
#include "editor/overhead/board_files.h"
#include "editor/overhead/selection.h"
#include "editor/overhead/status_bar.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/platform/desktop.h"
#include "engine/platform/input.h"
#include "engine/platform/video.h"
#include "engine/resource/search_path.h"
#include "engine/world/map_file.h"

namespace {

constexpr std::string_view kMapEnding = ".map";
constexpr const char* kTooLongMessage = "File path is too long.";
constexpr char kEnterCharacter = '\r';
constexpr int kGameFileSystem = 0;  // values of pathsearchmode
constexpr int kLocalFileSystem = 1;

// ---- Questions

enum class OnWindowClose { KeepWaiting, Cancel };

// The next typed character; none on Escape.
std::optional<char> wait_for_character(OnWindowClose on_close = OnWindowClose::KeepWaiting) {
    while (!take_key(kKeyEscape)) {
        showframe();
        if (pump_events() && on_close == OnWindowClose::Cancel) break;
        if (!is_down(kKeyEscape) && bkbhit()) return static_cast<char>(bgetchar());
    }
    return std::nullopt;
}

// One of the characters in `choices`, typed in either case; 0 on Escape.
char ask(std::string_view question, std::string_view choices, OnWindowClose on_close = OnWindowClose::KeepWaiting) {
    printmessage16(question);
    bflushchars();
    while (const std::optional<char> typed = wait_for_character(on_close)) {
        const auto choice = static_cast<char>(std::tolower(static_cast<unsigned char>(*typed)));
        if (choices.find(choice) != std::string_view::npos) return choice;
    }
    return 0;
}

bool confirm(std::string_view question, OnWindowClose on_close = OnWindowClose::KeepWaiting) {
    return ask(question, "yn \r", on_close) == 'y';
}

// ---- File names

std::string folder_prefix(const std::string& path) {
    return path.substr(0, path.size() - file_name_of(path).size());
}

std::string without_map_ending(std::string path) {
    if (ends_with_ignoring_case(path, kMapEnding)) path.resize(path.size() - kMapEnding.size());
    return path;
}

// Runs the system's panel until it gives a path that fits, which goes to `selectedboardfilename`. The result is
// wm_filechooser's.
int run_file_chooser(bool for_opening) {
    std::string folder = pathsearchmode == kGameFileSystem ? "" : folder_prefix(boardfilename);
    if (folder.size() > 1) folder.pop_back();
    for (std::string path;; show_message_now(kTooLongMessage)) {
        const int result = wm_filechooser(folder, std::string(file_name_of(boardfilename)), "map", for_opening, path);
        if (result != kFileChosen) return result;
        if (path.empty()) return kChooserCancelled;
        if (!for_opening) path = without_map_ending(path).append(kMapEnding);
        if (path.size() > kLongestPath) continue;
        selectedboardfilename = path;
        return kFileChosen;
    }
}

// Lets the user edit the name in a path. None when cancelled.
std::optional<std::string> type_file_name(const std::string& proposal) {
    const std::string folder = folder_prefix(proposal);
    std::string name = without_map_ending(proposal.substr(folder.size()));
    bflushchars();
    for (;;) {
        printmessage16(format_text("Save as: %s_", name.c_str()));
        const std::optional<char> typed = wait_for_character();
        if (!typed) return std::nullopt;
        if (*typed == kEnterCharacter) return folder + name.append(kMapEnding);
        if (*typed == '\b' || *typed == kDeleteCharacter) {
            if (!name.empty()) name.pop_back();
        } else if (*typed > ' ' && folder.size() + name.size() + kMapEnding.size() < kLongestPath) {
            name += *typed;
        }
    }
}

// ---- New and Load

// For a world that has been replaced, so that the highlighted sectors are no longer there to be linked.
void start_afresh(OverheadMode& mode) {
    set_highlighted_sectors({});
    release_indexes(mode);
    mode.curvepoints = kInitialCurvePoints;
}

void new_board(OverheadMode& mode) {
    if (confirm("Are you sure you want to start a new board? (Y/N)")) {
        empty_the_board();
        reset_extra_fields();
        ExtNewMap();
        updatenumsprites();
        boardfilename = kNewBoardName;
        wm_setwindowtitle(kNewBoardTitle);
        start_afresh(mode);
        mode.visit.start_position_set = false;
    }
    printmessage16("");
}

// What a load takes along. Extension records belong to the old map, so every `extra` is dropped.
SectorGroup pack_highlighted_sectors() {
    SectorGroup luggage = copy_sector_group(highlightsector);
    for (sectorrec& record : luggage.sectors) record.extra = -1;
    for (wallrec& record : luggage.walls) record.extra = -1;
    for (spriterec& record : luggage.sprites) record.extra = -1;
    return luggage;
}

bool load_selected_board(OverheadMode& mode) {
    const SectorGroup luggage = pack_highlighted_sectors();
    if (!load_board(selectedboardfilename)) {
        show_message_now("Invalid map format.");
        return false;
    }
    start_afresh(mode);
    mode.visit.start_position_set = true;

    set_highlighted_sectors(append_sector_group(luggage));
    relink_sectors(highlightsector);
    if (!highlightsector.empty()) asksave = true;
    show_message_now(damage_notice().value_or(mapversion < kNewBoardVersion
                                                  ? format_text("Old map (v%d) loaded successfully.", mapversion)
                                                  : "Map loaded successfully."));
    return true;
}

bool choose_in_game_files() {
    return menuselect(kGameFileSystem) == 0;
}

bool choose_in_any_folder() {
    const int result = run_file_chooser(true);
    if (result == kNoChooser) return menuselect(pathsearchmode) == 0;
    if (result == kFileChosen) pathsearchmode = kLocalFileSystem;
    return result == kFileChosen;
}

// Choosing also switches the file system, which must stay the board's own unless another board is loaded. G in the
// browser is the mapper's own choice of what to list, and stays.
void load(OverheadMode& mode, bool (*choose)()) {
    const int32_t old_search_mode = pathsearchmode;
    show_message_now("Load board...");
    selectedboardfilename = boardfilename;
    if (choose() && load_selected_board(mode)) return;
    pathsearchmode = old_search_mode;
}

// ---- Save and Quit

// The file must have the highlighted sectors' portals, which are open only for that moment.
bool save_linked(OverheadMode& mode, const std::string& path) {
    const auto ask_mapper = [](std::string_view question) { return confirm(question); };
    const SaveResult result = save_board_to(path, ask_mapper, [&] { tidy_map(mode); });
    cut_loose(highlightsector);
    show_message_now(result.saved() ? saved_message(path) : not_saved_message(result));
    return result.saved();
}

void save(OverheadMode& mode) {
    show_message_now("Saving board...");
    save_linked(mode, board_save_path());
}

// None, with the reason shown, when there is to be no save.
std::optional<std::string> choose_save_path() {
    const int result = run_file_chooser(false);
    std::optional<std::string> path;
    if (result == kFileChosen) path = selectedboardfilename;
    bool too_long = false;
    if (result == kNoChooser) {
        std::string proposal = board_save_path();
        too_long = pathsearchmode == kGameFileSystem && Bcanonicalisefilename(proposal, false) < 0;
        if (!too_long) path = type_file_name(proposal);
    }
    too_long = too_long || (path && path->size() > kLongestPath);
    if (path && !too_long) return path;
    show_message_now(too_long ? kTooLongMessage : "Operation cancelled");
    return std::nullopt;
}

void save_as(OverheadMode& mode) {
    show_message_now("Save board as...");
    const std::optional<std::string> path = choose_save_path();
    if (!path) return;
    show_message_now(format_text("Saving to %s...", std::string(file_name_of(*path)).c_str()));
    if (!save_linked(mode, *path)) return;
    boardfilename = *path;
    wm_setwindowtitle(path->c_str());
    pathsearchmode = kLocalFileSystem;
}

void quit(OverheadMode& mode) {
    if (!confirm("Are you sure you want to quit?")) return printmessage16("");
    if (asksave && confirm("Save changes?", OnWindowClose::Cancel) && !save_linked(mode, board_save_path())) return;
    shut_down_editor();
    std::exit(EXIT_SUCCESS);
}

}  // namespace

void run_board_menu(OverheadMode& mode) {
    switch (ask("(N)ew, (L)oad/from (G)RP, (S)ave, save (A)s, (Q)uit", "nlgsaq")) {
        case 'n': return new_board(mode);
        case 'l': return load(mode, choose_in_any_folder);
        case 'g': return load(mode, choose_in_game_files);
        case 's': return save(mode);
        case 'a': return save_as(mode);
        case 'q': return quit(mode);
        default: return printmessage16("");
    }
}

// Loading and saving the board. Prompts and messages are the caller's: a save asks through the function it is given.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Replaces the world and its extension records, makes the path `boardfilename` and puts the camera at the map's start.
// False, with nothing changed, when neither loader takes the file. A map with sectors that a save would drop is taken,
// and the log says what is wrong with it.
bool load_board(std::string path);

// For the screen after a load: what is wrong with the board that a save would drop. None for a whole board.
std::optional<std::string> damage_notice();

// True for a path at which a load found a map, loose or packed, that neither loader took, or missed one in a group
// file that was refused as damaged. The path is where a save of that map would go. What it holds may yet be recovered,
// so the mapper is asked before a save goes there; after one save, or a load that takes it, it holds the mapper's own
// board.
bool is_unreadable_file(const std::string& path);

// The mode's own way of asking the mapper a yes-or-no question; true for yes.
using ConfirmSave = bool (*)(std::string_view question);

// How a save ended. `reason` says why a file was not written; it is empty when the mapper said no.
struct SaveResult {
    enum Outcome { Saved, Refused, Failed } outcome = Saved;
    std::string reason;

    bool saved() const { return outcome == Saved; }
};

// Asks, tidies the map with `tidy` and writes it with its appendix, in the format that `mapversion` names, and clears
// `asksave`. Over a file that could not be read it first asks `confirm` "Replace unreadable NAME? (Y/N)"; when the
// board holds sectors that have no walls, which the tidying deletes with their sprites, "Drop sector N and M sprites?
// (Y/N)". Nothing is tidied unless the answer is yes, and any old file stays whole unless the save works; the log says
// why one failed.
SaveResult save_board_to(const std::string& path, ConfirmSave confirm, const std::function<void()>& tidy);

// The board's own name; in the game's file system, without its folders.
std::string board_save_path();

// Saves under that name, tidied with fixspritesectors.
SaveResult save_board(ConfirmSave confirm);

// Gives the board a name beside the map at `path`, which it stands in for, and that no map has yet.
void name_board_beside(const std::string& path);

// What a mode shows after a save: "Board saved.", naming the file when the editor chose its name; "Board NOT saved!",
// followed by the reason when the file could not be written.
std::string saved_message(const std::string& path);
std::string not_saved_message(const SaveResult& result);

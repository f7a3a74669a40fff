/*
 * Lets the user walk through folders and pick a map, in the local file system or the game's. While
 * browsing, `selectedboardfilename` is the folder on show; taking a file appends its name, which
 * makes it the result. Going to a folder fills both lists anew and picks the current one.
 * `menuselect` draws, waits for a key and either finishes or has the key table act on these shared
 * variables.
 */
#include "editor/app/browser.h"

#include <algorithm>

#include "editor/app/board.h"
#include "editor/app/controls.h"
#include "editor/overhead/screen.h"
#include "editor/overhead/status_bar.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/platform/video.h"
#include "engine/resource/listing.h"
#include "engine/resource/search_path.h"

std::string selectedboardfilename;

namespace {

constexpr int kRowHeight = 8;
constexpr int kListTop = 16;
constexpr int kArrowIndent = 24;  // from a list's arrow to its names
constexpr int kFolderListLeft = 8, kFileListLeft = 240;
constexpr size_t kFolderColumns = 25, kFooterColumns = 89;

// A list with its highlight. `highlighted` is a valid index only while there are entries, so
// `count` must be checked before `chosen` is called.
struct NameList {
    PathList entries;
    int highlighted = 0;

    int count() const { return static_cast<int>(entries.size()); }
    const pathlistentry& chosen() const { return entries[highlighted]; }
};

NameList finddirs, findfiles;       // the folders and the maps in the browser's folder
NameList* currentlist = &finddirs;  // the one that the keys act on

bool in_local_file_system() {
    return pathsearchmode != 0;
}

// ---- Drawing

std::string header_text() {
    if (in_local_file_system()) return "Local filesystem mode. Press F for game filesystem.";
    return format_text("Game filesystem%s mode. Press F for local filesystem, G for %s", grponlymode ? " GRP-only" : "",
                       grponlymode ? "all files." : "GRP files only.");
}

std::string shortened_folder_name(const std::string& name) {
    const std::string ellipsis = "...";
    // A name of 24 characters stays whole. One of 25 or more is cut to 22 and the three dots, 25
    // in all.
    return name.size() < kFolderColumns ? name : name.substr(0, kFolderColumns - ellipsis.size()) + ellipsis;
}

// The highlighted entry is kept near the middle.
void draw_list(const NameList& list, int left) {
    const int rows = (ydim16 - 2 * kListTop) / kRowHeight;
    // With 50 rows and entry 60 highlighted, the first one shown is 35, which puts the highlight
    // on row 25. Near the top the `max` holds the list at entry 0; near the end the lower rows
    // stay empty.
    const int first = std::max(list.highlighted - rows / 2, 0);
    for (int index = first; index < std::min(first + rows, list.count()); ++index) {
        const pathlistentry& entry = list.entries[index];
        // The list is recognised by its address, so it has to be passed by reference: a copy of
        // `findfiles` would be drawn as folders.
        const bool is_file = &list == &findfiles;
        const bool highlighted = index == list.highlighted;
        const int colour = (is_file ? kGrey : entry.kind == kListFolders ? kRed : kCyan) + (highlighted ? kBright : 0);
        const int y = kListTop + (index - first) * kRowHeight;

        // Both lists show their highlight in a bright colour; the arrow tells which of them the
        // keys move.
        if (highlighted && &list == currentlist) printext16(left, y, colour, kBlack, "->", kFontNormal);
        printext16(left + kArrowIndent, y, colour, kBlack, is_file ? entry.name : shortened_folder_name(entry.name),
                   kFontNormal);
    }
}

void draw_browser() {
    clear2dscreen();
    const std::string header = header_text();
    const int header_width = text_font(kFontNormal).cell_width * static_cast<int>(header.size());
    printext16(halfxdim16 - header_width / 2, 4, kYellow, kBlack, header, kFontNormal);

    const std::string footer =
        format_text("(%d dirs, %d files) %s", finddirs.count(), findfiles.count(), selectedboardfilename.c_str());
    printext16(1, ydim16 - kRowHeight - 1, kDarkGrey, kBlack, footer.substr(0, kFooterColumns), kFontNormal);

    draw_list(finddirs, kFolderListLeft);
    draw_list(findfiles, kFileListLeft);
    showframe();
}

// ---- Moving about

void list_maps() {
    getfilenames(selectedboardfilename, "*.map");
}

void refuse_long_path() {
    printmessage16("File path is too long.");
}

// Goes to the folder of a path. False, staying where it is, when that would be too long.
bool open_folder_of(std::string path) {
    // `path` is a copy because it is rewritten in place. Its length is checked only afterwards,
    // since the rewriting can change it, and `selectedboardfilename` is not touched until the path
    // has passed.
    bool fits = true;
    if (in_local_file_system()) {
        fits = Bcanonicalisefilename(path, true) == 0;
    } else {
        Bcorrectfilename(path, true);
    }
    if (!fits || path.size() > kLongestPath) {
        refuse_long_path();
        return false;
    }
    selectedboardfilename = path;
    list_maps();
    return true;
}

void switch_list() {
    NameList& other = currentlist == &finddirs ? findfiles : finddirs;
    // An empty list is never switched to, so Tab does nothing when the other side has no entries.
    if (other.count() > 0) currentlist = &other;
}

void switch_file_system() {
    // The mode is flipped first because `open_folder_of` reads it to decide how to treat the path.
    // If the folder is refused, the flip is undone, so that mode and lists still belong together.
    pathsearchmode = !pathsearchmode;
    if (!open_folder_of("")) pathsearchmode = !pathsearchmode;
}

void toggle_group_files_only() {
    if (in_local_file_system()) return;
    grponlymode = !grponlymode;
    list_maps();
}

void highlight_previous() {
    if (currentlist->highlighted > 0) --currentlist->highlighted;
}

void highlight_next() {
    if (currentlist->highlighted + 1 < currentlist->count()) ++currentlist->highlighted;
}

// Enters the highlighted folder, or takes the highlighted file. True for a file.
bool open_highlighted() {
    if (currentlist == &finddirs && finddirs.count() > 0) {
        const pathlistentry& folder = finddirs.chosen();
        // A drive's name starts a new path, while a folder's is added to the present one: "maps"
        // in "/games/" gives "/games/maps/". The call replaces the list that `folder` refers to,
        // so `folder` must not be used after it.
        open_folder_of((folder.kind == kListDrives ? "" : selectedboardfilename) + folder.name + "/");
        return false;
    }
    if (findfiles.count() == 0) return false;

    // The joined path is tested before it is stored. If it is too long, `selectedboardfilename` is
    // still the folder and browsing can go on.
    const std::string path = selectedboardfilename + findfiles.chosen().name;
    if (path.size() > kLongestPath) {
        refuse_long_path();
        return false;
    }
    selectedboardfilename = path;
    return true;
}

// The keys that act on the lists and leave the browser open. Enter and Escape are missing because
// they can end it, which `menuselect` sees to.
constexpr struct {
    Scancode key;
    void (*act)();
} kBrowserKeys[] = {
    {kKeyTab, switch_list},         {kKeyF, switch_file_system},    {kKeyG, toggle_group_files_only},
    {kKeyUp, highlight_previous},   {kKeyLeft, highlight_previous}, {kKeyPad8, highlight_previous},
    {kKeyPad4, highlight_previous}, {kKeyDown, highlight_next},     {kKeyRight, highlight_next},
    {kKeyPad6, highlight_next},     {kKeyPad2, highlight_next},
};

// Closing the window counts as Escape.
int wait_for_key_press() {
    // Drops keys pressed before the picture was drawn, so that they do not act on a list the user
    // has not yet seen.
    bflushkeys();
    for (;;) {
        if (wait_for_events()) return kKeyEscape;
        if (const int key = bgetkey(); key > 0) return key;
    }
}

}  // namespace

void clearfilenames() {
    finddirs = findfiles = {};
}

std::string_view findfilename(std::string_view path) {
    return file_name_of(path);
}

void getfilenames(const std::string& path, const std::string& pattern) {
    // The limit to group files has a meaning only in the game's file system; in the local one the
    // setting is kept but ignored.
    const int32_t where = grponlymode && !in_local_file_system() ? kListPackedOnly : 0;
    // Building the lists anew also puts both highlights back to the first entry.
    finddirs = {klistpath(path, "*", kListFolders | kListDrives | where)};
    findfiles = {klistpath(path, pattern, kListFiles | where)};
    // Chosen again each time, because the list that was current may now be empty. Maps come first,
    // so Enter can take one straight away.
    currentlist = findfiles.count() > 0 ? &findfiles : &finddirs;
}

int menuselect(int mode) {
    const int32_t mode_at_entry = pathsearchmode;
    // A folder of one file system means nothing in the other. The comparison has to come before
    // the mode is overwritten.
    if (mode != pathsearchmode) selectedboardfilename.clear();
    pathsearchmode = mode;

    printmessage16("Select .MAP file with arrows&enter.");
    if (!open_folder_of(selectedboardfilename)) open_folder_of("/");
    for (;;) {
        draw_browser();
        const int key = wait_for_key_press();
        // Enter on a folder opens it and answers false, so the loop goes on with the new lists.
        if (key == kKeyEnter && open_highlighted()) return 0;
        if (key == kKeyEscape) break;
        for (const auto& entry : kBrowserKeys)
            if (entry.key == key) entry.act();
    }
    // Cancelling restores the file system but not `selectedboardfilename`, which stays at the
    // folder last shown.
    pathsearchmode = mode_at_entry;
    return -1;
}

/*
 * Shows the desktop's native file and folder choosers through GTK and turns the answer into a
 * path. Both entry points start the toolkit first, then build a Panel, set it up through its
 * chooser and block in its run(). A file to be saved may take several panels in turn, until the
 * path ends in the exact extension or the user cancels.
 */
#include "common/start_window/panels.h"

#include <filesystem>

#include "common/start_window/toolkit.h"
#include "engine/base/text.h"
#include "engine/platform/desktop.h"

namespace {

// The window that a panel belongs to, if it is one of the toolkit's.
GtkWindow* active_window() {
    GList* windows = gtk_window_list_toplevels();
    GtkWindow* active = nullptr;
    for (GList* entry = windows; entry; entry = entry->next) {
        if (gtk_window_is_active(GTK_WINDOW(entry->data))) active = GTK_WINDOW(entry->data);
    }
    // The list is the caller's to free, but the windows in it still belong to the toolkit.
    g_list_free(windows);
    return active;
}

class Panel {
public:
    Panel(const char* title, GtkFileChooserAction action, const char* button)
        : dialog_(gtk_file_chooser_native_new(title, active_window(), action, button, nullptr)) {}

    // Destroying the dialog hides it but leaves our reference, which the reset then drops. The
    // flush must come last, so that it carries out the hiding.
    ~Panel() {
        gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog_.get()));
        dialog_.reset();
        flush_toolkit();  // or the panel stays on the screen: the programs do not run the toolkit's loop
    }

    GtkFileChooser* chooser() const { return GTK_FILE_CHOOSER(dialog_.get()); }

    std::optional<std::filesystem::path> run() const {
        if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog_.get())) != GTK_RESPONSE_ACCEPT) return std::nullopt;
        const OwnedText path(gtk_file_chooser_get_filename(chooser()));
        // A choice without a local file name yields null and counts as a cancel.
        if (!path) return std::nullopt;
        return path.get();
    }

private:
    Owned<GtkFileChooserNative> dialog_;
};

// Patterns heed case, so "*.map" and "*.MAP" are both added, but a file named "a.Map" is not
// listed. The caller's chooser takes over the new filter's floating reference.
GtkFileFilter* filter_for(const std::string& extension) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, ("*" + extension).c_str());
    gtk_file_filter_add_pattern(filter, ("*" + lower_case(extension)).c_str());
    gtk_file_filter_add_pattern(filter, ("*" + upper_case(extension)).c_str());
    return filter;
}

std::optional<std::filesystem::path> ask_for_file(const std::string& folder, const std::string& name,
                                                  const std::string& extension, bool for_opening) {
    const Panel panel(for_opening ? "Open" : "Save",
                      for_opening ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE, nullptr);
    std::error_code error;
    // The chooser needs an absolute path; an empty folder stands for the current directory.
    gtk_file_chooser_set_current_folder(panel.chooser(),
                                        std::filesystem::absolute(folder.empty() ? "." : folder, error).c_str());
    gtk_file_chooser_add_filter(panel.chooser(), filter_for(extension));
    if (!for_opening) {
        gtk_file_chooser_set_do_overwrite_confirmation(panel.chooser(), TRUE);
        gtk_file_chooser_set_current_name(panel.chooser(), name.c_str());
    }
    return panel.run();
}

}  // namespace

int run_file_panel(const std::string& folder, const std::string& name, const std::string& type, bool for_opening,
                   std::string& choice) {
    if (!start_toolkit()) return kNoChooser;

    const std::string extension = "." + type;
    std::optional<std::filesystem::path> path = ask_for_file(folder, name, extension, for_opening);
    // With type "map", "a" becomes "a.map" and "A.MAP" becomes "A.map". If that file exists, a new
    // panel offers the name; accepting it unchanged passes the panel's own overwrite question and
    // ends the loop.
    while (path && !for_opening && !path->native().ends_with(extension)) {
        // The panel asked about the name as typed, "a" or "A.MAP". If the name to be written is taken, it asks again.
        if (ends_with_ignoring_case(path->native(), extension)) path->replace_extension();
        *path += extension;
        if (std::error_code error; std::filesystem::exists(*path, error)) {
            path = ask_for_file(path->parent_path(), path->filename(), extension, false);
        }
    }
    if (!path) return kChooserCancelled;
    // Reached only with a path, so `choice` keeps its old value on the other two results.
    choice = *path;
    return kFileChosen;
}

// None also when the toolkit cannot start, which the caller cannot tell from a cancel.
std::optional<std::string> run_folder_panel(const char* title, const char* button, const char* message) {
    if (!start_toolkit()) return std::nullopt;
    const Panel panel(title, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, button);
    gtk_file_chooser_set_current_folder(panel.chooser(), g_get_home_dir());  // among "Recent" no path can be typed
    gtk_file_chooser_set_show_hidden(panel.chooser(), TRUE);
    gtk_file_chooser_set_extra_widget(panel.chooser(), gtk_label_new(message));
    return panel.run();
}

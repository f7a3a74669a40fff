/*
 * Runs the one start window, built with GTK from the shared frame and a program's own interface
 * text. User actions arrive through `run_action`, which drops them while the code itself is
 * changing a control. `modalRun` waits in `run_until` until an action has stored a result. Other
 * threads hand over work with `post`, and it is carried out between turns of that same loop.
 */
#include "common/start_window/window.h"

#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "common/start_window/toolkit.h"
#include "engine/platform/input.h"
#include "engine/platform/program.h"

using namespace start_window;

namespace {

constexpr const char* kFrameInterface =
#include "common/start_window/window.ui.inc"
    ;

constexpr Control mainWindow{"window"}, cancelButton{"cancelButton"}, startButton{"startButton"};
constexpr int kConfigurationPage = 0, kMessagesPage = 1;

// The state of an open window; it lives from `open_start_window` to `closeQuietly`. Apart from
// `posted`, which `posted_lock` guards, its changing fields belong to the main thread.
struct Window {
    Owned<GtkBuilder> builder{gtk_builder_new()};
    // The thread that opens the window counts as the main one; `startwin_puts` compares against
    // it.
    std::thread::id main_thread = std::this_thread::get_id();
    std::list<std::function<void()>> actions;  // a list, because the toolkit holds their addresses

    bool inmodal = false;
    // Empty while a modal run is waiting for its answer; gaining a value is what ends the run.
    std::optional<int> modal_result;
    bool changing_controls = false;

    std::mutex posted_lock;
    std::vector<std::function<void()>> posted;
};

// Not a static owner: a program may log while the process's statics are being destroyed.
Window* startwin = nullptr;

GtkWidget* widget(const char* id) {
    return GTK_WIDGET(gtk_builder_get_object(startwin->builder.get(), id));
}

// The toolkit takes nothing else, and file names may be any bytes.
OwnedText as_utf8(const char* text) {
    return OwnedText(g_utf8_make_valid(text, -1));
}

// Changes a control without setting off its action.
void quietly(auto change) {
    // The old value is put back, not `false`, so that a quiet change inside another one does not
    // let actions through too early.
    const bool was_changing = std::exchange(startwin->changing_controls, true);
    change();
    startwin->changing_controls = was_changing;
}

void run_action(GtkWidget*, std::function<void()>* action) {
    if (!startwin->changing_controls) (*action)();
}

// The close button never closes a window by itself.
gboolean windowShouldClose(GtkWidget* window, GdkEvent*, std::function<void()>* action) {
    // The action decides what closing means. Without the stop, GTK's default handling would
    // destroy the window while `startwin` still refers to it.
    run_action(window, action);
    return GDK_EVENT_STOP;
}

gboolean close_on_escape(GtkWidget* window, GdkEventKey* key) {
    if (key->keyval != GDK_KEY_Escape) return GDK_EVENT_PROPAGATE;
    // Goes through "delete-event", so Escape has the same effect as the close button and needs no
    // action of its own.
    gtk_window_close(GTK_WINDOW(window));
    return GDK_EVENT_STOP;
}

void end_modal_run(int result) {
    // Outside a modal run there is nobody to take the result, so Start does nothing then, and
    // Cancel merely sets `quitevent`.
    if (startwin->inmodal) startwin->modal_result = result;
}

void cancel() {
    end_modal_run(kStartCancelled);
    quitevent = true;
}

void set_mode(bool configuring, bool may_cancel) {
    gtk_notebook_set_current_page(GTK_NOTEBOOK(widget("tabView")), configuring ? kConfigurationPage : kMessagesPage);
    Control("tabConfig").set_enabled(configuring);
    alwaysShowButton.set_enabled(configuring);
    startButton.set_enabled(configuring);
    cancelButton.set_enabled(may_cancel);
}

void setupConfigMode() {
    set_mode(true, true);
    gtk_widget_grab_focus(widget("startButton"));
}

void setupMessagesMode(bool may_cancel) {
    set_mode(false, may_cancel);
    // Brings the messages page onto the screen now, since the program may go on to work for a
    // while without serving the window.
    flush_toolkit();
}

// The view follows the text only while it is scrolled to the end.
void putsMessage(const char* text) {
    GtkTextView* view = GTK_TEXT_VIEW(widget("messagesView"));
    GtkAdjustment* scroll = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view));
    // This has to be measured before the text goes in, because the insertion can raise the upper
    // limit. With a page of 200 and an upper limit of 500, a position of 300 counts as the end
    // (500 >= 499), but 298 does not (498).
    const bool at_end =
        gtk_adjustment_get_value(scroll) + gtk_adjustment_get_page_size(scroll) >= gtk_adjustment_get_upper(scroll) - 1;

    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
    GtkTextIter end;
    gtk_text_buffer_get_end_iter(buffer, &end);
    gtk_text_buffer_insert(buffer, &end, as_utf8(text).get(), -1);
    if (!at_end) return;
    // The insertion has moved `end` behind the new text, so the cursor lands at the new end.
    gtk_text_buffer_place_cursor(buffer, &end);
    gtk_text_view_scroll_mark_onscreen(view, gtk_text_buffer_get_insert(buffer));
}

// Destroys the windows by hand, since GTK keeps its own reference to a top-level window and
// releasing the builder would not close it. They must go before `startwin` is deleted: `quietly`
// still writes to it, and the signal handlers hold addresses in its `actions`.
void closeQuietly() {
    GSList* objects = gtk_builder_get_objects(startwin->builder.get());
    std::vector<GtkWidget*> windows;
    for (GSList* entry = objects; entry; entry = entry->next) {
        if (GTK_IS_WINDOW(entry->data)) windows.push_back(GTK_WIDGET(entry->data));
    }
    g_slist_free(objects);
    quietly([&] {
        for (GtkWidget* window : windows) gtk_widget_destroy(window);
    });
    delete std::exchange(startwin, nullptr);
    flush_toolkit();
}

void run_posted_tasks() {
    std::unique_lock lock(startwin->posted_lock);
    // The tasks are taken out under the lock but run without it, so a task may call `post` itself.
    // What it posts waits for the next call.
    const auto tasks = std::exchange(startwin->posted, {});
    lock.unlock();
    for (const auto& task : tasks) task();
}

}  // namespace

int open_start_window(const char* title, const char* interface_text) {
    if (startwin) return 1;
    if (!start_toolkit()) return -1;

    startwin = new Window;
    // Both texts go into one builder, so that ids from either can be looked up in the same way. If
    // one fails to load, closing again leaves `startwin` null, and a later call can start afresh.
    for (const char* text : {kFrameInterface, interface_text}) {
        if (!gtk_builder_add_from_string(startwin->builder.get(), text, -1, nullptr)) {
            closeQuietly();
            return -1;
        }
    }
    // The program's tab is built on its own and gets its place in the frame here, which is why
    // both texts must be loaded first.
    gtk_container_add(GTK_CONTAINER(widget("configurationPage")), widget("tabConfig"));
    startwin_settitle(title);
    mainWindow.on_action(cancel);
    cancelButton.on_action(cancel);
    startButton.on_action([] { end_modal_run(kStartChosen); });
    mainWindow.set_visible(true);
    setupMessagesMode(true);
    return 0;
}

int startwin_close() {
    if (!startwin) return 1;
    closeQuietly();
    return 0;
}

int startwin_puts(const char* text) {
    if (!text) return -1;
    if (!startwin) return 1;

    if (std::this_thread::get_id() == startwin->main_thread) {
        putsMessage(text);
        flush_toolkit();
    } else {
        // Shared, because `std::function` needs a callable that can be copied and a promise cannot
        // be. The task's copy also keeps the promise alive until `set_value` is through, even if
        // the waiting thread has already moved on.
        const auto shown = std::make_shared<std::promise<void>>();
        const std::future<void> done = shown->get_future();
        // `text` is captured as a bare pointer. It stays valid because the caller does not return
        // before the message has been shown.
        post([text, shown] {
            putsMessage(text);
            shown->set_value();
        });
        // Blocks until the main thread gets to its posted tasks, which happens in `run_until`. The
        // main thread must therefore not itself be waiting for this one outside that loop.
        done.wait();
    }
    return 0;
}

int startwin_settitle(const char* title) {
    if (!title) return -1;
    if (!startwin) return 1;
    gtk_window_set_title(GTK_WINDOW(widget("window")), title);
    return 0;
}

void startwin_idle(void*) {}

namespace start_window {

bool is_open() {
    return startwin != nullptr;
}

int modalRun() {
    setupConfigMode();
    startwin->inmodal = true;
    // Clears the answer of an earlier run, which would otherwise end this one at once.
    startwin->modal_result.reset();
    run_until([] { return startwin->modal_result.has_value(); });
    // Must come before the messages are shown again: that step handles pending events, and a late
    // click could still replace the result returned below.
    startwin->inmodal = false;
    setupMessagesMode(false);
    return *startwin->modal_result;
}

void run_until(const std::function<bool()>& condition) {
    // Tasks run before each test of the condition, so it sees their effects. The iteration sleeps
    // until something happens; a condition must therefore be changed by an event or a posted task,
    // not just by time passing.
    for (run_posted_tasks(); !condition(); run_posted_tasks()) g_main_context_iteration(nullptr, TRUE);
}

void post(std::function<void()> task) {
    const std::lock_guard lock(startwin->posted_lock);
    startwin->posted.push_back(std::move(task));
    // Wakes a main thread asleep in `run_until`; otherwise the task would wait there for the next
    // window event.
    g_main_context_wakeup(nullptr);
}

void show_information(const char* message, const char* text) {
    // The texts are passed as arguments to "%s", so a percent sign in them is shown as it is.
    // `gtk_dialog_run` then turns a loop of its own until the alert is answered, and that loop
    // does not run posted tasks.
    GtkWidget* alert = gtk_message_dialog_new(GTK_WINDOW(widget("window")), GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                                              GTK_BUTTONS_OK, "%s", message);
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(alert), "%s", text);
    gtk_dialog_run(GTK_DIALOG(alert));
    gtk_widget_destroy(alert);
}

void Control::on_action(std::function<void()> action) const {
    GtkWidget* control = widget(id_);
    // The signal gets the address of the stored action, which has to stay put while later actions
    // are added.
    void* stored = &startwin->actions.emplace_back(std::move(action));
    if (GTK_IS_WINDOW(control)) {
        g_signal_connect(control, "delete-event", G_CALLBACK(windowShouldClose), stored);
        g_signal_connect(control, "key-press-event", G_CALLBACK(close_on_escape), nullptr);
    } else {
        g_signal_connect(control, GTK_IS_COMBO_BOX(control) ? "changed" : "clicked", G_CALLBACK(run_action), stored);
    }
}

void Control::set_enabled(bool enabled) const {
    gtk_widget_set_sensitive(widget(id_), enabled);
}

void Control::set_visible(bool visible) const {
    gtk_widget_set_visible(widget(id_), visible);
}

void Control::set_text(const std::string& text) const {
    gtk_label_set_text(GTK_LABEL(widget(id_)), as_utf8(text.c_str()).get());
}

bool Control::checked() const {
    return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget(id_)));
}

void Control::set_checked(bool checked) const {
    // Setting the box can emit the same signal as a click, hence the quiet change.
    quietly([&] { gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget(id_)), checked); });
}

void Control::clear_items() const {
    quietly([&] { gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(widget(id_))); });
}

void Control::add_item(const std::string& text, int tag) const {
    // GTK identifies items by text, so tag 12 is kept as the id "12", which `selected_tag` turns
    // back into a number.
    gtk_combo_box_text_append(GTK_COMBO_BOX_TEXT(widget(id_)), std::to_string(tag).c_str(), text.c_str());
}

void Control::select(int tag) const {
    GtkComboBox* list = GTK_COMBO_BOX(widget(id_));
    quietly([&] {
        // On an empty list the fallback finds no first row either, and `selected_tag` goes on
        // answering -1.
        if (!gtk_combo_box_set_active_id(list, std::to_string(tag).c_str())) gtk_combo_box_set_active(list, 0);
    });
}

int Control::selected_tag() const {
    const char* tag = gtk_combo_box_get_active_id(GTK_COMBO_BOX(widget(id_)));
    return tag ? std::stoi(tag) : -1;
}

}  // namespace start_window

#include "common/start_window/toolkit.h"

bool start_toolkit() {
    static const bool started = [] {
        gtk_disable_setlocale();  // settings files write numbers with a point in every language
        gdk_set_allowed_backends("wayland,x11");
        return gtk_init_check(nullptr, nullptr);
    }();
    return started;
}

void flush_toolkit() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    gdk_display_flush(gdk_display_get_default());
}

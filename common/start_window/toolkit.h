// GTK, for the files of this folder. Nothing outside it knows which toolkit draws the windows.
#pragma once

#include <gtk/gtk.h>

#include <memory>

// Starts GTK on the first call. False when there is no display.
bool start_toolkit();

// Handles what has happened so far, and sends what has been drawn.
void flush_toolkit();

struct ToolkitReleaser {
    void operator()(void* object) const { g_object_unref(object); }
    void operator()(char* text) const { g_free(text); }
};

template <class T>
using Owned = std::unique_ptr<T, ToolkitReleaser>;
using OwnedText = Owned<char>;

// The editor as a program: its name, and the ways in which it ends.
#pragma once

inline constexpr const char* yomsig = "WRENK by team Korvax";  // the banner; the status bar fits 23 characters
inline constexpr const char* wrenk_version = "1.2";

// Writes the settings, stops the engine and logs the closing lines. The caller then ends the process with status 0.
void shut_down_editor();

// Logs that the video mode was refused.
void report_refused_video_mode();

// Writes the settings, stops the engine, reports the refused mode and ends the process with status 1.
[[noreturn]] void exit_for_refused_video_mode();

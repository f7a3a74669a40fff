// Screenshots: the frame as a numbered TGA, PCX or PNG file in the current folder.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t kCaptureTga = 0;
inline constexpr int32_t kCapturePcx = 1;
inline constexpr int32_t kCapturePng = 2;  // as is every other value

inline constexpr int kCaptureInverted = 1;  // opposite colours; only the editor's 2D mode heeds it
inline constexpr int kCaptureDeferred = 2;  // wait for the next nextpage; only while a 3D mode is set

extern int32_t captureformat;      // the file format, one of the three above
extern uint8_t captureatnextpage;  // flags of the capture that waits for nextpage; 0 when none does

// Saves the frame under the first free name made from `pattern`: the four characters before its last '.' become a
// number and the three after it the format's extension. A pattern has at most 19 characters; null keeps the last one.
// With OpenGL, a capture between nextpage and the next view saves the frame that is on the screen.
// Returns 0 when the file is saved or the capture deferred, and -1, leaving no file, when it fails. A failure other
// than that of a pattern that breaks the rule above is logged with the name tried and the reason.
// The count only grows while the engine runs, so each capture searches on from the last number used.
int screencapture(const char* pattern, int flags);

// Why the last capture that was logged as failed did so, in a few words ("Permission denied"), for the screen.
const std::string& screenshot_failure();

// Forgets the pattern, the count and a deferred capture: a new start of the engine counts from 0000 again.
void restart_screenshots();

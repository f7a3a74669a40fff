// Takes the picture from the 8-bit frame or from OpenGL, and finds it a free file name.
#include "engine/frame/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/frame/image_writers.h"
#include "engine/platform/opengl.h"
#include "engine/scene/camera.h"
#include "engine/scene/view.h"

int32_t captureformat = kCapturePng;
uint8_t captureatnextpage;

namespace {

constexpr size_t kLongestPattern = 19;
constexpr size_t kNumberDigits = 4;
constexpr size_t kExtensionLength = 3;
constexpr int kLastNumber = 9999;
constexpr uint8_t kOppositeColour = 15;  // XOR turns each of the 2D mode's 16 colours into its opposite

std::string capturename = "capt0000.xxx";
int capturecount;  // the next number to try
std::string failure;

// A capture that the user asked for and did not get is said, with its reason, or the key would seem to do nothing.
int refuse_capture(const std::string& why) {
    failure = why;
    wrenkprintf("Screenshot not saved as %s: %s.\n", capturename.c_str(), why.c_str());
    return -1;
}

struct Format {
    const char* extension;
    Bytes (*encode)(const CapturedFrame&);
};

Format chosen_format() {
    switch (captureformat) {
        case kCaptureTga: return {"tga", tga_file};
        case kCapturePcx: return {"pcx", pcx_file};
        default: return {"png", png_file};
    }
}

bool is_valid_pattern(std::string_view pattern) {
    const size_t dot = pattern.rfind('.');
    return pattern.size() <= kLongestPattern && dot != std::string_view::npos && dot >= kNumberDigits &&
           pattern.size() - dot > kExtensionLength;
}

// Creates the next numbered file that does not exist yet, and leaves its name in `capturename`.
Descriptor screencapture_openfile(const char* extension) {
    const size_t dot = capturename.rfind('.');
    capturename.replace(dot + 1, kExtensionLength, extension);
    while (capturecount <= kLastNumber) {
        const std::string digits = std::to_string(kLastNumber + 1 + capturecount).substr(1);
        capturename.replace(dot - kNumberDigits, kNumberDigits, digits);
        Descriptor file(open(capturename.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kAsUmaskAllows));
        if (!file && errno != EEXIST) break;
        ++capturecount;
        if (file) return file;
    }
    return Descriptor();
}

CapturedFrame copy_frame(bool inverted) {
    CapturedFrame frame{xdim, ydim, &curpalettefaded};
    for (int y = 0; y < ydim; ++y)
        frame.pixels.insert(frame.pixels.end(), frameplace + ylookup[y], frameplace + ylookup[y] + xdim);
    if (inverted) {
        for (uint8_t& pixel : frame.pixels) pixel ^= kOppositeColour;
    }
    return frame;
}

// The back buffer holds a picture from the start of a view until nextpage, which takes the deferred capture just in
// time. Otherwise the picture meant is the one on the screen.
CapturedFrame read_back_frame(int flags) {
    CapturedFrame frame{xdim, ydim, nullptr};
    Bytes bottom_up(frame.row_size() * ydim);
    const bool in_back_buffer = !beforedrawrooms || (flags & kCaptureDeferred);
    if (in_back_buffer || !read_shown_frame(bottom_up)) {
        glfunc.glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glfunc.glReadPixels(0, 0, xdim, ydim, GL_RGB, GL_UNSIGNED_BYTE, bottom_up.data());
    }

    for (const uint8_t* end = bottom_up.data() + bottom_up.size(); end != bottom_up.data(); end -= frame.row_size())
        frame.pixels.insert(frame.pixels.end(), end - frame.row_size(), end);
    return frame;
}

// The whole file's contents; empty when there is no picture or no memory for it.
Bytes screencapture_writeframe(const Format& format, int flags) {
    const bool in_3d = qsetmode == kVideoState3d;
    try {
        if (in_3d && rendmode == kRenderOpenGl) return format.encode(read_back_frame(flags));
        if (frameplace) return format.encode(copy_frame(!in_3d && (flags & kCaptureInverted)));
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace

const std::string& screenshot_failure() {
    return failure;
}

void restart_screenshots() {
    capturename = "capt0000.xxx";
    capturecount = 0;
    captureatnextpage = 0;
}

int screencapture(const char* pattern, int flags) {
    if (pattern) {
        if (!is_valid_pattern(pattern)) return -1;
        capturename = pattern;
    }
    if (qsetmode == kVideoState3d && captureatnextpage == 0 && (flags & kCaptureDeferred)) {
        captureatnextpage = static_cast<uint8_t>(flags);
        return 0;
    }

    const Format format = chosen_format();
    const Bytes contents = screencapture_writeframe(format, flags);
    if (contents.empty()) return refuse_capture("there is no picture, or no memory for it");
    Descriptor file = screencapture_openfile(format.extension);
    if (!file)
        return refuse_capture(capturecount > kLastNumber ? "every number up to 9999 is taken" : std::strerror(errno));
    if (!write_all(file.get(), contents) || !file.close()) {
        const int reason = errno;
        unlink(capturename.c_str());
        return refuse_capture(std::strerror(reason));
    }
    wrenkprintf("Saved screenshot to %s\n", capturename.c_str());
    return 0;
}

// A copy of the frame on the screen, for the modes that OpenGL draws. Private to this folder.
//
// After a swap the back buffer holds anything at all, and many drivers cannot read the front one. So each frame is
// copied into a texture just before it is shown. The copy stays on the graphics card, and nothing waits for it.
#pragma once

#include <cstdint>
#include <span>

#include "engine/platform/opengl.h"
#include "engine/platform/window.h"

namespace platform {

// Belongs to one context, and leaves its texture binding as it was.
class GlShownFrame {
public:
    // Copies the back buffer. The size stays the same until `release`.
    void keep(Size size);

    // Fetches the copy as `read_shown_frame` describes; false when there is none.
    bool read(std::span<uint8_t> rgb) const;

    // Call while the context still exists.
    void release();

private:
    GLuint texture_ = 0;  // 0 until a frame has been kept
    size_t rgb_bytes_ = 0;
};

}  // namespace platform

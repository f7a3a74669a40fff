// The 2D mode's drawing, before there is a frame to draw into.
#include <gtest/gtest.h>

#include "editor/overhead/screen.h"
#include "editor/overhead/status_bar.h"
#include "engine/platform/video.h"

namespace {

TEST(OverheadPicture, NothingIsDrawnWithoutAFrame) {
    ydim16 = xres = yres = 480;
    ASSERT_EQ(frameplace, nullptr);
    draw_status_bar();
    clearmidstatbar16();
    clear2dscreen();
    drawcircle16(50, 50, 10, kWhite);
}

}  // namespace

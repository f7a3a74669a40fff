// The console as it comes out on the frame.
#include <SDL.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/art/palette.h"
#include "engine/console/console.h"
#include "engine/frame/engine.h"
#include "engine/frame/video.h"
#include "engine/platform/program.h"
#include "engine/platform/video.h"
#include "tests/support/scripted/scripted_program.h"
#include "tools/sampledata/kit/palette.h"

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// A scripted user runs an engine that draws the console over a plain backdrop in an endless loop,
// and the test reads the colours of single character cells straight from frameplace. The loop has
// no normal end, so an exit status would mean that the video setup failed.
constexpr int kBackdrop = 100;
constexpr int kEditRow = 15;  // at 320x240

// The colours other than the backdrop's in one character cell.
std::set<int> ink_in(int column, int row) {
    std::set<int> colours;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x) colours.insert(frameplace[ylookup[4 + row * 14 + y] + 4 + column * 8 + x]);
    colours.erase(kBackdrop);
    return colours;
}

TEST(ConsoleDrawers, DrawShadowedTextAndABlinkingCursor) {
    ScriptedProgram user;
    put_file("palette.dat", sampledata::palette_file());
    user.start_function([]() -> int {
        SDL_Init(SDL_INIT_VIDEO);
        baselayer_init();
        if (initengine() != 0 || setgamemode(0, 320, 240, 8) != 0) return 1;
        for (;;) {
            handleevents();
            // Without a fresh backdrop the hidden cursor would leave its old pixels behind.
            clearallviews(kBackdrop);
            OSD_Draw();
        }
    });
    ASSERT_EQ(user.exit_status(), std::nullopt);
    OSD_Puts("H");
    user.press(kKeyNumLock);
    user.type("E ");

    const int black = getclosestcol(0, 0, 0), grey = getclosestcol(42, 42, 42);
    EXPECT_THAT(ink_in(0, kEditRow - 1), UnorderedElementsAre(black, grey));
    // The prompt's ink is in column 2, so E lands in column 3, the space in 4 and the cursor in 5.
    EXPECT_THAT(ink_in(2, kEditRow), UnorderedElementsAre(black, getclosestcol(21, 21, 63)));
    EXPECT_THAT(ink_in(3, kEditRow), UnorderedElementsAre(black, getclosestcol(63, 63, 63)));
    EXPECT_THAT(ink_in(5, kEditRow), UnorderedElementsAre(grey));
    user.run_ticks(60);
    EXPECT_THAT(ink_in(5, kEditRow), IsEmpty());

    // The editor's 2D mode has a palette of its own.
    qsetmode = 0;
    user.run_ticks(60);
    EXPECT_THAT(ink_in(3, kEditRow), UnorderedElementsAre(0, 15));
    EXPECT_THAT(ink_in(5, kEditRow), UnorderedElementsAre(7));
}

}  // namespace

// A program's life on the platform: arguments, exit status, the timer and message boxes.
#include "engine/platform/system.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/console/commands.h"
#include "engine/platform/desktop.h"
#include "engine/platform/program.h"
#include "engine/platform/timer.h"
#include "tests/support/scripted/scripted_program.h"

using testing::ElementsAre;

namespace {
// What app_main runs. A test sets it before it starts the program, because app_main is a plain
// function and can capture nothing.
std::function<int()> program_body;
}

int app_main(int, const char* const*) {
    return program_body();
}

namespace {

TEST(Program, GetsItsArgumentsAndGivesItsStatus) {
    std::vector<std::string> seen;
    program_body = [&] {
        // Relies on the null pointer that ends the argument list.
        for (const char* const* argument = _wrenkargv; *argument; ++argument) seen.emplace_back(*argument);
        return _wrenkargc + 40;
    };
    ScriptedProgram program;
    // The flag is dropped together with its value, and at the end of the line, where no value
    // follows, by itself. Two arguments are left, so the status is 2 + 40 = 42.
    program.start({"-NSDocumentRevisionsDebugMode", "YES", "e1.map", "-NSDocumentRevisionsDebugMode"});
    EXPECT_THAT(seen, ElementsAre("program", "e1.map"));
    EXPECT_EQ(program.exit_status(), 42);
}

TEST(Program, DoesNotRunWithoutSdl) {
    ScriptedProgram program;
    setenv("SDL_VIDEODRIVER", "none", 1);
    program.start();
    EXPECT_EQ(program.exit_status(), 1);
    EXPECT_THAT(program.output(), testing::StartsWith("Early initialisation of SDL failed! ("));
}

TEST(Program, GoesOnWithoutItsOpenGlLibraryOrAMessageBox) {
    program_body = []() -> int {
        initsystem();
        OSD_Dispatch("glswapinterval 9");
        // Both boxes must give 0 for the status to be 3, so a wrong answer from either shows in
        // it. The null title must be accepted, and "%%" must come out as one percent sign.
        std::exit(wm_msgbox(nullptr, "%d%%", 50) + wm_ynbox("Title", "Sure?") + 3);
    };
    ScriptedProgram program;
    // With this variable set OpenGL would be switched off, and the library named below would not
    // be tried.
    unsetenv("WRENK_NOGL");
    setenv("WRENK_GLDRV", "/nowhere/gl.so", 1);
    program.start();
    EXPECT_EQ(program.exit_status(), 3);
    EXPECT_THAT(program.output(), testing::EndsWith("Loading /nowhere/gl.so\n"
                                                    "Failed loading OpenGL driver. GL modes will be unavailable.\n"
                                                    "glswapinterval is not adjustable\n"
                                                    "50%\nSure?\n   (assuming 'No')\n"));
}

TEST(Timer, LosesNoFractionOfATickHoweverItIsSampled) {
    static int callbacks = 0;
    ScriptedProgram program;
    program.start_function([] {
        inittimer(120, [] { ++callbacks; });
        inittimer(1000);  // ignored while it runs
        // Each step size covers 500 ms, by 125, 500 and 2 samples, which makes 1500 ms or 180
        // ticks at 120 a second. A step of 1 ms is only 0.12 of a tick, and one of 250 ms is 30
        // ticks, each of which still gets its callback.
        for (const int step : {4, 1, 250}) {
            for (int waited = 0; waited < 500; waited += step) {
                sleep_milliseconds(step);
                sampletimer();
            }
        }
        uninittimer();
        // These 100 ms would add 12 ticks if the timer still ran.
        sleep_milliseconds(100);
        sampletimer();
        return 0;
    });
    EXPECT_EQ(totalclock, 180);
    EXPECT_EQ(callbacks, 180);
}

TEST(Timer, CountsOnWhenTheTickNumberWraps) {
    constexpr int kRate = 1'000'000;  // wraps every 72 minutes
    ScriptedProgram program;
    program.start_function([] {
        // A 32-bit tick number wraps at 4,294,967,296. After 4,290 seconds it stands at
        // 4,290,000,000, about 5 seconds short of that, so the 10 seconds that follow cross the
        // wrap.
        sleep_milliseconds(4'290'000);
        inittimer(kRate);
        sleep_milliseconds(10'000);
        sampletimer();
        return 0;
    });
    EXPECT_EQ(totalclock, 10 * kRate);
}

}  // namespace

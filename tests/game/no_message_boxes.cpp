// Keeps the game's tests from showing real message boxes.
//
// What stops the game is shown in a box too, and a test that reaches such a stop in its own process (a death test of
// crashgame, say) would show that box on whatever display the tests were started from, where nobody closes it, and
// hang. So the tests run with no display named, and GTK's box is sent to X, which then has none; the platform then
// prints the text, as it does wherever no display is named. A test that wants a display makes one of its own
// (VirtualDisplay), and the names are put back when the tests end.
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/environment.h"

namespace {

class WithoutDisplay : public testing::Environment {
public:
    void SetUp() override {
        names_.emplace();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) names_->unset(name);
        names_->set("GDK_BACKEND", "x11");  // or a box drawn by GTK would look for a Wayland display by its usual name
    }
    void TearDown() override { names_.reset(); }

private:
    std::optional<::Environment> names_;
};

[[maybe_unused]] testing::Environment* const kWithoutDisplay = testing::AddGlobalTestEnvironment(new WithoutDisplay);

}  // namespace

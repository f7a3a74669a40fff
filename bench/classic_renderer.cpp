// The classic renderer's frames, against a bare loop that writes as many textured pixels.
#include "bench/support/ratio.h"
#include "bench/support/scenes.h"

namespace {

void time_scene(benchmark::State& state, Scene scene, int width, int height) {
    Stage stage(width, height);
    time_full_turn(state, install_scene(stage, scene));
}

void classic_plain(benchmark::State& state) {
    time_scene(state, Scene::Plain, 1920, 1080);
}
BENCHMARK(classic_plain);

void classic_mixed(benchmark::State& state) {
    time_scene(state, Scene::Mixed, 1920, 1080);
}
BENCHMARK(classic_mixed);

void classic_4k(benchmark::State& state) {
    time_scene(state, Scene::Plain, 3840, 2160);
}
BENCHMARK(classic_4k);

// An iteration of classic_plain draws kFramesPerTurn frames while one of the yardstick writes a
// single frame, so the reciprocal brings the figure down to one frame.
const Ratio kPlain{"classic_plain", "classic_plain", kFillYardstick, 1.3, 1.0 / kFramesPerTurn};
const Ratio kMixed{"classic_mixed", "classic_mixed", kFillYardstick, 2.5, 1.0 / kFramesPerTurn};
// 3840 x 2160 is four times 1920 x 1080, so the quarter compares cost per pixel. Both benchmarks
// draw a full turn, which cancels out.
const Ratio kPerPixelAt4k{"classic_4k", "classic_4k", "classic_plain", 1.5, 1.0 / 4};

}  // namespace

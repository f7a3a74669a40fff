// The polygon renderer's frames, against the same bare loop as the classic renderer's.
#include "bench/support/ratio.h"
#include "bench/support/scenes.h"
#include "engine/frame/video.h"
#include "engine/platform/opengl.h"

namespace {

template <class Result, class... Arguments>
void silence(Result (*&entry)(Arguments...)) {
    entry = [](Arguments...) { return Result(); };
}

void polygon_software(benchmark::State& state) {
    Stage stage(1920, 1080);
    setrendermode(kRenderSoftwarePolygons);
    time_full_turn(state, install_scene(stage, Scene::Plain));
    // The mode outlives the stage, and the classic renderer's benchmarks run in the same process.
    setrendermode(kRenderClassic);
}
BENCHMARK(polygon_software);

// Our own share of an OpenGL frame: every call into the driver returns at once.
void polygon_submit(benchmark::State& state) {
    Stage stage(1920, 1080, 32);
    const auto scene = install_scene(stage, Scene::Mixed);

    const glfunctable driver = glfunc;
#define SILENCE(name) silence(glfunc.name);
    WRENK_GL_ENTRY_POINTS(SILENCE, SILENCE)
#undef SILENCE
    glfunc.glGenTextures = driver.glGenTextures;  // a texture without a name would be loaded again for every polygon
    time_full_turn(state, scene);
    glfunc = driver;
}
BENCHMARK(polygon_submit);

const Ratio kSoftware{"polygon_software", "polygon_software", kFillYardstick, 4, 1.0 / kFramesPerTurn};
const Ratio kSubmit{"polygon_submit", "polygon_submit", kFillYardstick, 0.5, 1.0 / kFramesPerTurn};

}  // namespace

// Start-up and shutdown, and the wiring between the layers that cannot see one another.
#include "engine/frame/engine.h"

#include <cstdlib>

#include "engine/art/art_hooks.h"
#include "engine/art/brightness.h"
#include "engine/art/tiles.h"
#include "engine/art/voxels.h"
#include "engine/base/crc32.h"
#include "engine/base/log.h"
#include "engine/base/maths.h"
#include "engine/frame/screenshot.h"
#include "engine/platform/system.h"
#include "engine/platform/timer.h"
#include "engine/platform/video.h"
#include "engine/polygon/polyrend.h"
#include "engine/scene/camera.h"
#include "engine/scene/pick.h"
#include "engine/scene/sky.h"
#include "engine/scene/view.h"
#include "engine/world/automap.h"

namespace {

constexpr int32_t kNormalVisibility = 512;

// Set once preinitengine has finished and cleared by uninitengine, so initengine knows whether the
// platform still has to be started.
bool preinitialised = false;

// The lower layers call upwards through these hooks, so they have to be filled before anything
// that may use them. That is why preinitengine does this before it starts the platform.
void connect_layers() {
    art_hooks = {
        .draws_with_opengl = [] { return rendmode == kRenderOpenGl; },
        .tile_changed = [](int tile, int palnum,
                           bool clamped) { polyrend_texinvalidate(tile, palnum, clamped ? kInvalidateClamped : 0); },
        .palette_changed = polyrend_texinvalidateall,
        .voxel_loaded = replace_voxel_model,
    };
    video_hooks.release_gl_objects = polyrend_glreset;
    // Feeds the current fade back through setpalettefade with every component divided by 4, so a
    // stored 252 goes in as 63.
    video_hooks.reapply_palette = [] {
        setpalettefade(palfadergb.r / 4, palfadergb.g / 4, palfadergb.b / 4, palfadedelta / 4);
    };
}

// Runs on every initengine, so a restart begins from the same state whatever the last session left
// in these globals.
void set_defaults() {
    xyaspect = -1;
    pskyoff[0] = 0;
    pskybits = 0;
    parallaxtype = kSkyCurved;
    parallaxyoffs = 0;
    parallaxyscale = 65536;
    showinvisibility = 0;
    visibility = parallaxvisibility = kNormalVisibility;

    init_voxels();
    waloff.fill(nullptr);

    searchit = kSearchOff;
    searchstat = kPickNothing;
    clear_automap();
    automapping = 0;
    pointhighlight = linehighlight = -1;
    highlightcnt = 0;

    totalclock = 0;
    captureformat = kCapturePng;
    restart_screenshots();
}

// A maths library that rounds differently would change how every level plays.
bool check_tables() {
    // Only the first table that fails is reported, since engineerrstr holds a single message.
    if (!sintable_is_exact()) {
        engineerrstr = "Calculation of sintable yielded unexpected results.";
        return false;
    }
    if (!radarang_is_exact()) {
        engineerrstr = "Calculation of radarang yielded unexpected results.";
        return false;
    }
    return true;
}

// The two guards keep hicinit and mdinit from running again over state that has already been set
// up.
void start_polygon_renderer() {
    polyrend_initosdfuncs();
    if (!hicfirstinit) hicinit();
    if (!mdinited) mdinit();
    PTCacheLoadIndex();
}

// Has to run while the platform is still up, because polyrend_glreset releases OpenGL objects.
// uninitengine therefore calls it before uninitsystem.
void stop_polygon_renderer() {
    polyrend_glreset();
    PTClear();
    PTCacheUnloadIndex();
    hicinit();
    freeallmodels();
}

}  // namespace

// A platform that fails to start ends the whole process here, so the caller never sees an error
// code.
int preinitengine() {
    wrenkputs("Wrenk engine: sectors, portals and sprites, by the Korvax team.\n");
    connect_layers();
    if (initsystem() != 0) std::exit(EXIT_FAILURE);
    forget_valid_modes();
    getvalidmodes();
    initcrc32table();
    preinitialised = true;
    return 0;
}

// The palette is loaded only if the tables pass. After a return of 1 the platform is still running
// and preinitialised stays true: another initengine skips the platform start, and uninitengine is
// what stops it.
int initengine() {
    if (!preinitialised) preinitengine();
    set_defaults();
    if (!check_tables() || !loadpalette()) return 1;
    start_polygon_renderer();
    return 0;
}

void uninitengine() {
    stop_polygon_renderer();
    uninitsystem();
    preinitialised = false;  // the platform is stopped, so the next initengine starts it again
    wrenksetlogfile(nullptr);
    unloadpics();
    unloadpalette();
}

// Null when memory runs out, as with malloc. Release the block with kfree.
void* kmalloc(size_t size) {
    return std::malloc(size);
}

void kfree(void* block) {
    std::free(block);
}

void loadvoxel(int /*slot*/) {}

/*
 * Builds the start window, fills its controls from the settings and reads them back once the
 * player has chosen. startwin_open connects the import buttons, and startwin_run then stays in a
 * modal loop until the window gives a result. An import runs beside that loop on a single worker
 * thread, whose progress and end reach the main thread as posted calls. The last of these,
 * doneImport, joins the worker, so posted calls must keep being handled for an import to finish.
 */
#include "game/app/korstartwin.h"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "common/start_window/panels.h"
#include "common/start_window/video_controls.h"
#include "engine/base/text.h"
#include "engine/platform/program.h"
#include "game/app/korimport.h"

using namespace start_window;

namespace {

constexpr const char* kInterface =
#include "game/app/startwin.game.ui.inc"
    ;

constexpr Control soundQualityPUButton{"soundQualityPUButton"};
constexpr Control useMouseButton{"useMouseButton"}, useJoystickButton{"useJoystickButton"};
constexpr Control chooseImportButton{"chooseImportButton"}, importInfoButton{"importInfoButton"};
constexpr Control importStatusWindow{"importStatusWindow"}, importStatusText{"importStatusText"};
constexpr Control importStatusCancel{"importStatusCancel"};

struct SoundQuality {
    int32_t rate, bits, channels;
    bool operator==(const SoundQuality&) const = default;
};

// Joinable from the start of an import until the main thread has heard of its end.
std::jthread importthread;

// Returns what the list's tags index. A stored quality that is not a usual one is offered last.
std::vector<SoundQuality> populateSoundQuality(SoundQuality stored) {
    std::vector<SoundQuality> soundQualities = {{44100, 16, 2}, {22050, 16, 2}, {11025, 16, 2}};
    // A match gives its place in the list, so 22050 Hz, 16-bit, 2 channels gives 1; no match gives
    // 3, the list's size.
    int selected = static_cast<int>(std::ranges::find(soundQualities, stored) - soundQualities.begin());
    if (selected == std::ssize(soundQualities)) {
        if (stored.rate != 0) soundQualities.push_back(stored);
        selected = -1;
    }

    soundQualityPUButton.clear_items();
    for (int tag = 0; const SoundQuality& quality : soundQualities) {
        const char* channels = quality.channels == 1 ? "Mono" : "Stereo";
        // Whole-number division drops the fraction, so 22050 Hz reads as 22 kHz. The tag is the
        // quality's index in the returned vector, which leads a selection back to the exact rate.
        soundQualityPUButton.add_item(format_text("%d kHz, %d-bit, %s", quality.rate / 1000, quality.bits, channels),
                                      tag++);
    }
    soundQualityPUButton.select(selected);
    return soundQualities;
}

// Posted as the worker's last act, so the join has next to nothing left to wait for. Joining also
// makes importthread unjoinable, the sign that doImport and stop_import go by.
void doneImport() {
    importthread.join();
    importStatusWindow.set_visible(false);
}

void doImport(const std::string& path) {
    // Assigning over a joinable jthread would stop and join the old worker here, on the very
    // thread that worker may be waiting for.
    if (importthread.joinable()) {
        std::fputs("import thread is already executing\n", stderr);
        return;
    }
    importStatusWindow.set_visible(true);
    importthread = std::jthread([path](const std::stop_token& stop) {
        // The posted call keeps its own copy of the folder, as it runs later, when the worker's
        // string may be gone.
        const auto progress = [](const std::string& folder) { post([folder] { importStatusText.set_text(folder); }); };
        ImportDataFromPath(path, {progress, [&] { return stop.stop_requested(); }});
        post(doneImport);
    });
}

void importStatusCancelClicked() {
    // Only asks: the status window stays up until the worker has noticed the request and
    // doneImport runs.
    importthread.request_stop();
}

// The worker waits for the main thread to show each of its log lines, so a plain join could wait for ever.
void stop_import() {
    importthread.request_stop();
    run_until([] { return !importthread.joinable(); });
}

void chooseImportClicked() {
    if (const auto folder = run_folder_panel("Import game data", "Import", "Select a folder to search."))
        doImport(*folder);
}

void importInfoClicked() {
    show_information("QVKorvax can scan locations of your choosing for Korvax game data",
                     "Click the 'Choose a location...' button, then locate a folder to scan.\n\n"
                     "Common locations to check include:\n"
                     " • CD/DVD drives\n"
                     " • Unzipped data from copies of the full game");
}

}  // namespace

int startwin_open() {
    const int result = open_start_window("QVKorvax", kInterface);
    if (result != 0) return result;
    follow_screen_changes();
    chooseImportButton.on_action(chooseImportClicked);
    importInfoButton.on_action(importInfoClicked);
    importStatusCancel.on_action(importStatusCancelClicked);
    importStatusWindow.on_action(importStatusCancelClicked);
    return 0;
}

int startwin_run(startwin_settings& settings) {
    if (!is_open()) return kStartChosen;

    const VideoChoice stored{settings.xdim, settings.ydim, settings.bpp, settings.fullscreen};
    show_video_choice(stored);
    const auto qualities = populateSoundQuality({settings.samplerate, settings.bitspersample, settings.channels});
    useMouseButton.set_checked(settings.usemouse);
    useJoystickButton.set_checked(settings.usejoy);
    alwaysShowButton.set_checked(settings.forcesetup);

    const int result = modalRun();
    // Comes before the result is looked at, so neither way out leaves a worker running: a
    // cancelled start goes on to exit the process, a chosen one to open the game data.
    stop_import();
    if (result != kStartChosen) return result;

    const VideoChoice video = chosen_video(stored);
    const SoundQuality sound = qualities[soundQualityPUButton.selected_tag()];
    settings = {.fullscreen = video.fullscreen,
                .xdim = video.width,
                .ydim = video.height,
                .bpp = video.depth,
                .forcesetup = alwaysShowButton.checked(),
                .usemouse = useMouseButton.checked(),
                .usejoy = useJoystickButton.checked(),
                .samplerate = sound.rate,
                .bitspersample = sound.bits,
                .channels = sound.channels};
    return result;
}

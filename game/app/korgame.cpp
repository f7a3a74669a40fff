// The game from its entry to its exit: intro, missions, the main loop, and shutting down.
#include "game/app/korgame.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/console/commands.h"
#include "engine/frame/engine.h"
#include "engine/platform/desktop.h"
#include "engine/platform/input.h"
#include "engine/platform/program.h"
#include "engine/platform/timer.h"
#include "engine/resource/resource_file.h"
#include "game/app/korclock.h"
#include "game/app/korinput.h"
#include "game/app/koroptions.h"
#include "game/app/korstartup.h"
#include "game/app/kortic.h"
#include "game/app/kortrace.h"
#include "game/media/korfilm.h"
#include "game/media/korsong.h"
#include "game/media/korsound.h"
#include "game/net/kornet.h"
#include "game/net/korreplay.h"
#include "game/ui/korchoose.h"
#include "game/ui/kormenu.h"
#include "game/ui/korscreen.h"

bool gameover = false;
bool debrief = false;
int16_t screenpeek = 0;

namespace {

constexpr const char* kFatalErrorTitle = "QVKorvax Error";

// Skipping one of the opening films skips the rest of them, but never the story's introduction.
void play_intro() {
    for (const char* film : {"tvopen", "korndie", "korintro"})
        if (smkplayseq(film) == kFilmSkipped) break;
    smkplayseq("intro");
}

void begin_mission() {
    clear_tic_state();
    resettiming();
    ready2send = true;
    if (is_network_game()) announce_player_name();
    screenpeek = static_cast<int16_t>(myconnectindex);
}

// Drawing samples the input and queues the tic that the next pass runs.
void run_one_pass() {
    handleevents();
    OSD_DispatchQueued();
    while (movefifoplc != movefifoend) domovethings();
    if (activemenu != kMenuNone) domenuinput();
    drawscreen(screenpeek, fraction_of_tic(totalclock - gotlastpacketclock));
    if (replay_requested) playback();
}

void play_mission() {
    begin_mission();
    while (!gameover) run_one_pass();
    ready2send = false;
}

}  // namespace

int app_main(int argc, const char* const* argv) {
    start_services(std::span(argv, argc).subspan(1));
    if (is_network_game()) start_network_game();
    for (int player : connected_players()) initplayersprite(player);
    play_intro();
    while (choosemission()) {
        play_mission();
        if (is_network_game()) break;
        debrief = true;
    }
    quit_game();
}

void stop_services() {
    sendlogoff();
    uninitmultiplayers();
    uninitsb();  // before the engine frees the cache from which samples are playing
    cduninit();
    uninittimer();
    uninitinput();
    uninitengine();
    uninitgroupfile();
}

// The settings are written while the log is still open, so that a failure to write them is in it.
void quit_game() {
    copyrightscreen();
    korsavesetup();
    stop_services();
    close_trace();
    std::exit(EXIT_SUCCESS);
}

void show_fatal_message(const char* title, const std::string& message, const std::string& said) {
    // Where no box could be shown the platform has printed the text already.
    if (wm_msgbox_after(title, said, message) == kBoxNotShown)
        write_to_log_file((message + '\n').c_str());
    else
        wrenkprintf("%s\n", message.c_str());
}

void crashgame(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string message = vformat_text(format, arguments);
    va_end(arguments);

    musicoff();
    korsavesetup();
    stop_with_fatal_message(kFatalErrorTitle, message);
}

// The services close the log, so the message goes into it first. The box comes after them, so that nothing plays or
// ticks while it waits.
void stop_with_fatal_message(const char* title, const std::string& message) {
    write_to_log_file((message + '\n').c_str());
    stop_services();
    show_fatal_message(title, message);  // only on standard output and in the box now
    std::exit(EXIT_FAILURE);
}

// A whole network game between two processes.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/platform/timer.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/koroptions.h"
#include "game/app/kortic.h"
#include "game/level/tiles.h"
#include "game/net/kornet.h"
#include "game/ui/korchat.h"
#include "game/ui/korscreen.h"
#include "tests/game/small_game.h"
#include "tests/support/forked_child.h"

namespace {

int free_port() {
    const Descriptor probe(socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in address{.sin_family = AF_INET};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(probe.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(probe.get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

void join(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    if (!initmultiplayersparms(static_cast<int>(argv.size()), argv.data())) std::exit(EXIT_FAILURE);
    while (initmultiplayerscycle()) handleevents();

    option[kOptionNetwork] = 1;
    switchlevelsflag = true;
    start_network_game();
    for (int player : connected_players()) initplayersprite(player);
    waitforeverybody();
    clear_tic_state();
    resettiming();
    ready2send = true;
    announce_player_name();
}

// A line for every tic. The game is counted from the tic in which the slave's input first arrives; half way through it
// the level changes.
std::string play_and_log() {
    constexpr int kTics = 60;
    std::string log;
    for (int tics = 0; tics < kTics; drawscreen(myconnectindex, 0)) {
        handleevents();
        while (movefifoplc != movefifoend && tics < kTics) {
            domovethings();
            if (syncs[1].angvel != 0 && ++tics == kTics / 2) nextnetlevel();
            log += format_text("%d %s %d", lockclock, boardfilename.c_str(), randomseed);
            for (int player : connected_players())
                log += format_text(" | %d %d %d %x", posx[player], posy[player], ang[player], syncs[player].bits);
            log += '\n';
        }
    }
    return log + netnames[0] + " " + netnames[1];
}

// The transport goes by the real clock. The limit is half a minute of it.
bool run_in_real_time(SmallGame& game, const std::function<bool()>& done) {
    const auto pause_and_test = [&done] {
        usleep(10'000);
        return done();
    };
    return game.run_until(pause_and_test, 3000 * kTicksPerTic);
}

// One machine. It leaves its log in a file of its name, and goes on answering until both logs are there. It gives up
// waiting when the other side has ended.
bool play_side(SmallGame& game, const std::string& name, const std::vector<std::string>& arguments,
               const std::function<bool()>& other_side_ended) {
    game.start_services_and([&] {
        localname = name;
        join(arguments);
        const bool written = replace_file(name, bytes_of(play_and_log()));
        while (written) {
            flushpackets();
            handleevents();
        }
        return EXIT_FAILURE;
    });
    if (!run_in_real_time(game, [&] { return ready2send || other_side_ended(); }) || !ready2send) return false;
    game.hold(kKeyUp);
    game.hold(name == "MASTER" ? kKeyLeftControl : kKeyRight);
    const auto both_logs = [] { return std::filesystem::exists("MASTER") && std::filesystem::exists("SLAVE"); };
    return run_in_real_time(game, [&] { return both_logs() || other_side_ended(); }) && both_logs();
}

TEST(NetworkGame, MasterAndSlaveRunTheSameTics) {
    SmallGame game;
    sampledata::MapBuilder map = hall();
    map.add_sprite({1000, 1000}, Tile::StartSpot);
    for (const char* name : {"net1.map", "net2.map"}) put_file(name, map.file(6));
    const std::string master_port = std::to_string(free_port());
    std::string slave_port = master_port;
    for (int tries = 0; tries < 10 && slave_port == master_port; ++tries) slave_port = std::to_string(free_port());

    ForkedChild slave([&] {
        // The master stops this side, so it needs to watch for nothing.
        return play_side(game, "SLAVE", {"-p" + slave_port, "-n0", "127.0.0.1:" + master_port}, [] { return false; })
                   ? 0
                   : 1;
    });
    const bool master_played =
        play_side(game, "MASTER", {"-p" + master_port, "-n0:2"}, [&] { return slave.has_ended(); });
    const ChildEnd slave_end = slave.stop();
    ASSERT_TRUE(slave_end == ChildEnd::stopped() || slave_end == ChildEnd::exited(0)) << "the slave " << slave_end;
    EXPECT_TRUE(master_played);

    EXPECT_EQ(file_text("MASTER"), file_text("SLAVE"));
    EXPECT_TRUE(file_text("MASTER").ends_with("MASTER SLAVE"));
    EXPECT_EQ(boardfilename, "NET2.MAP");
    EXPECT_NE(ang[0], ang[1]);
}

}  // namespace

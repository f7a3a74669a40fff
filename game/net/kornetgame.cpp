// The course of a network game: gathering the players, changing the level, and the scores.
#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "engine/base/text.h"
#include "engine/frame/video.h"
#include "engine/platform/input.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/koroptions.h"
#include "game/app/kortrace.h"
#include "game/level/korboard.h"
#include "game/level/korspots.h"
#include "game/level/tiles.h"
#include "game/net/kornet.h"
#include "game/ui/kordraw.h"
#include "game/ui/korflash.h"
#include "game/ui/kormenudraw.h"

namespace {

constexpr std::array<std::string_view, 7> kLevelRotation = {"NET1.MAP", "NET2.MAP", "NET3.MAP", "NET4.MAP",
                                                            "NET6.MAP", "NET7.MAP", "NET5.MAP"};

constexpr Point2 kScoresFromWindowTop = {12, 32};

// The network option names a kind of link up to 4; from 5 on it counts players, from 2.
int players_expected() {
    return std::max(option[kOptionNetwork] - 3, 2);
}

void show_waiting_screen(std::initializer_list<std::string_view> lines) {
    clearallviews(0);
    draw_full_screen_picture(Tile::Title);
    int32_t y = ydim / 2 - kGlyphSize;
    for (const std::string_view line : lines) {
        printext(xdim / 2 - static_cast<int32_t>(line.size()) * kGlyphSize / 2, y, line, Tile::MessageFont);
        y += 2 * kGlyphSize;
    }
    nextpage();
}

// Any other message is dropped: there is no game yet for it to act on.
bool has_someone_left() {
    std::array<uint8_t, kMaxMessageLength> message;
    int sender = 0;
    return getpacket(sender, message) > 0 && MessageType{message[0]} == MessageType::Quit;
}

// A map from outside the rotation is followed by the first.
std::string_view next_level() {
    const auto present = std::ranges::find_if(
        kLevelRotation, [](std::string_view map) { return equals_ignoring_case(map, boardfilename); });
    return kLevelRotation.end() - present > 1 ? present[1] : kLevelRotation.front();
}

// A slave sends a sample with every frame, so its next message shows that it is running.
void wait_for_slaves() {
    std::bitset<kMaxPlayers> ready;
    ready[myconnectindex] = true;
    while (static_cast<int>(ready.count()) < numplayers) {
        show_waiting_screen({format_text("%d OF %d PLAYERS READY..", static_cast<int>(ready.count()), numplayers)});
        handleevents();
        if (keystatus[kKeyEscape]) crashgame("Multiplayer game aborted!");
        while (const std::optional<int> sender = receive_message()) ready[*sender] = true;
    }
}

}  // namespace

void start_network_game() {
    std::puts("multiplayer init");
    kornetpickmap();
    sendlogon();
    while (numplayers < players_expected()) {
        show_waiting_screen(
            {"  MULTIPLAYER MODE  ", format_text("%2d OF %2d PLAYERS IN", numplayers, players_expected())});
        handleevents();
        if (keystatus[kKeyEscape] || has_someone_left()) quit_game();
    }
    screenpeek = static_cast<int16_t>(myconnectindex);
}

void nextnetlevel() {
    const bool was_sending = std::exchange(ready2send, false);  // drawing must make no tics meanwhile
    boardfilename = next_level();
    finishpaletteshifts();
    initpaletteshifts();
    prepareboard(boardfilename);
    for (int player : connected_players()) initplayersprite(player);
    randomseed = kLevelRandomSeed;

    if (myconnectindex == connecthead) {
        wait_for_slaves();
    } else {
        show_waiting_screen({"ONE MOMENT..."});
    }
    write_trace("\nNEW LEVEL\n\n");
    ready2send = was_sending;
}

void netstats() {
    if (!toggles[kToggleScore] || screensize < kFullWidthScreenSize) return;
    for (int player : connected_players()) {
        printext(kScoresFromWindowTop.x, windowy1 + kScoresFromWindowTop.y + player * kGlyphSize,
                 format_text("%2d %10s %6d", player, netnames[player].c_str(), score[player]), Tile::PanelFont);
    }
}

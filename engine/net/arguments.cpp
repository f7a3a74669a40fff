// Setting a network game up from command-line arguments: the options first, then the hosts in player order.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/net/peers.h"
#include "engine/net/transport.h"

using namespace net;

namespace {

constexpr int kDefaultPort = 23513;
constexpr int kLowestRemotePort = 1025;
constexpr int kHighestPort = 65534;

// The mode and the player counts stay here until settle_players() turns them into the globals.
// requested_players comes from the options; named_players counts the hosts, this machine included
// when it is listed.
struct Setup {
    int port = kDefaultPort;
    int32_t mode = kNoNetworkMode;
    int requested_players = 0;
    int named_players = 0;
};

// The number that the text is, when it is nothing else and lies in the range.
std::optional<int> number_within(std::string_view text, int lowest, int highest) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit, so `ptr` must have reached the
    // end: "12a" is refused, as are empty text and a number too big for an int.
    if (parsed.ec != std::errc() || parsed.ptr != end || number < lowest || number > highest) return std::nullopt;
    return number;
}

bool starts_with_one_of(std::string_view text, std::string_view characters) {
    return !text.empty() && characters.find(text.front()) != std::string_view::npos;
}

bool is_option(std::string_view argument) {
    return starts_with_one_of(argument, "-/");
}

void read_port_option(Setup& setup, std::string_view digits) {
    if (digits.empty()) return;
    // A number that is malformed or out of range leaves the port as it was: -p0 keeps 23513 unless
    // an earlier option changed it.
    setup.port = number_within(digits, 1, kHighestPort).value_or(setup.port);
    wrenkprintf("mmulti: Using port %d\n", setup.port);
}

bool read_player_count(Setup& setup, std::string_view digits) {
    const std::optional<int> count = number_within(digits, 1, kMaxPlayers);
    if (!count) {
        wrenkprintf("mmulti error: Invalid number of players\n");
        return false;
    }
    setup.requested_players = *count;
    wrenkprintf("mmulti: %d-player game\n", *count);
    return true;
}

bool read_mode_option(Setup& setup, std::string_view text) {
    setup.requested_players = 2;
    if (starts_with_one_of(text, "1pP")) {
        setup.mode = kPeerToPeer;
        wrenkprintf("mmulti: Peer-to-peer mode\n");
    } else if (starts_with_one_of(text, "0mM")) {
        setup.mode = kMasterSlave;
        wrenkprintf("mmulti: Master-slave mode\n");
        // For -n0:4 the text is "0:4", so the count starts at its third character; without the
        // ":4" the 2 set above stands. A colon with nothing after it gives an empty count, which
        // fails the set-up.
        if (text.substr(1).starts_with(':')) return read_player_count(setup, text.substr(2));
    }
    return true;
}

// `option` is without its "-" or "/". Those that are not the transport's are passed over.
bool read_option(Setup& setup, std::string_view option) {
    if (starts_with_one_of(option, "nNiI")) return read_mode_option(setup, option.substr(1));
    if (starts_with_one_of(option, "pP")) read_port_option(setup, option.substr(1));
    return true;
}

bool add_remote_player(Setup& setup, const std::string& argument) {
    // Only the last colon splits off a port. alpha:24000 uses 24000, while alpha, alpha:80 and
    // alpha:x all get kDefaultPort, even when -p chose another port for this machine.
    const size_t colon = argument.rfind(':');
    const std::string host = argument.substr(0, colon);
    const std::string digits = colon == std::string::npos ? "" : argument.substr(colon + 1);
    const int port = number_within(digits, kLowestRemotePort, kHighestPort).value_or(kDefaultPort);

    const std::vector<Address> addresses = resolve_host(host, static_cast<uint16_t>(port));
    if (addresses.empty()) {
        wrenkprintf("mmulti error: Could not resolve %s\n", argument.c_str());
        return false;
    }
    if (setup.mode == kPeerToPeer)
        for (const Address& other : std::span(addresses).subspan(1))
            wrenkprintf("mmulti warning: host name %s has another address: %s\n", host.c_str(),
                        presentaddress(other).c_str());

    // read_host() has checked the bound on this index before the call. A host that does not
    // resolve uses up no number.
    const int player = setup.named_players++;
    peers[player].route.remote = addresses.front();
    wrenkprintf("mmulti: Player %d at %s (%s)\n", player, presentaddress(addresses.front()).c_str(), argument.c_str());
    return true;
}

// Hosts are numbered as they come, and outside master-slave mode the place of "." or "*" gives
// this machine its number: with `alpha .`, alpha is player 0 and this machine player 1. In
// master-slave mode the first host is the master and later ones are passed over with a warning.
bool read_host(Setup& setup, const std::string& argument) {
    const bool is_this_machine = argument == "." || argument == "*";
    if (setup.mode == kMasterSlave && is_this_machine) {
        wrenkprintf("mmulti: %c is not valid in master-slave mode\n", argument.front());
        return false;
    }
    if (setup.mode == kMasterSlave && setup.named_players > 0) {
        wrenkprintf("mmulti warning: Too many host names given for master-slave mode\n");
        return true;
    }
    if (setup.named_players == kMaxPlayers) {
        wrenkprintf("mmulti error: More than %d players provided\n", kMaxPlayers);
        return false;
    }
    if (!is_this_machine) return add_remote_player(setup, argument);
    myconnectindex = setup.named_players++;
    wrenkprintf("mmulti: This machine is player %d\n", myconnectindex);
    return true;
}

// Whether the arguments amount to a game. Peer-to-peer is only ever accepted for two.
bool settle_players(Setup setup) {
    // Hosts given without a mode option are taken as a master-slave game for at least two.
    if (setup.mode == kNoNetworkMode && setup.named_players > 0) {
        setup.mode = kMasterSlave;
        setup.requested_players = 2;
    }
    networkmode = setup.mode;
    netready = false;
    list_players(std::max({1, setup.requested_players, setup.named_players}));
    if (networkmode != kMasterSlave) return numplayers == 2;

    // Having named a host is what makes this machine a slave: -n0 alpha joins alpha, while -n0:4
    // alone makes it the master of a game for four.
    if (numplayers >= 2 && setup.named_players > 0)
        myconnectindex = 1;  // until the master's reply says otherwise
    else
        wrenkprintf("mmulti: This machine is master\n");
    return numplayers >= 2;
}

// Options are read in a pass of their own, so they count wherever they stand: netinit() needs the
// port, and read_host() needs the mode. The first argument that fails ends the set-up, and what
// earlier hosts wrote to the globals stays there.
bool set_up(std::span<const char* const> arguments) {
    Setup setup;
    for (const std::string_view argument : arguments)
        if (is_option(argument) && !read_option(setup, argument.substr(1))) return false;
    if (!netinit(static_cast<uint16_t>(setup.port))) {
        wrenkprintf("mmulti error: Could not initialise networking\n");
        return false;
    }
    for (const char* argument : arguments)
        if (!is_option(argument) && !read_host(setup, argument)) return false;
    return settle_players(setup);
}

}  // namespace

// Every entry of argv is read as an option or a host, so the program's own name must not be among
// them. On failure netuninit() runs even when netinit() was not reached, as after a bad player
// count.
bool initmultiplayersparms(int argc, const char* const* argv) {
    initmultiplayers_reset();
    if (set_up({argv, static_cast<size_t>(argc)})) return true;
    netuninit();
    return false;
}

// The transport on real loopback sockets, under a clock that the tests move by hand.
#include "engine/net/transport.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/time.h>
#include <unistd.h>

#include <random>

#include "engine/base/files.h"
#include "engine/net/datagram.h"
#include "tests/support/captured_log.h"
#include "tests/support/forked_child.h"
#include "tests/support/sample_bytes.h"

namespace {
// Stands still unless a test moves it, so timeouts are hit to the millisecond however slow the
// machine is.
int64_t clock_ms = 1'000'000;
}

// Takes the place of the system's, for this executable.
extern "C" int gettimeofday(timeval* now, void* /*zone*/) noexcept {
    *now = {clock_ms / 1000, clock_ms % 1000 * 1000};
    return 0;
}

namespace {

using namespace net;
using testing::HasSubstr;

// Real time, spent in poll, and unaffected by the clock above.
constexpr int kPatienceMs = 2000;

// Another machine, played by the test.
class Remote {
public:
    // Binding to port 0 lets the system choose a free port, and getsockname then tells which. Each
    // Remote thus has an address of its own, by which the transport tells players apart.
    Remote() : socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address = loopback(0);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_.get(), reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    std::string name() const { return "127.0.0.1:" + std::to_string(port); }

    // Goes out through the bound socket, so the receiver sees this Remote's port as the source and
    // can answer to it.
    void send(int to_port, const Bytes& datagram) const {
        const sockaddr_in address = loopback(to_port);
        sendto(socket_.get(), datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address),
               sizeof address);
    }

    // Empty when nothing comes in time.
    Bytes receive(int wait_ms = kPatienceMs) const {
        pollfd waiting{socket_.get(), POLLIN};
        if (poll(&waiting, 1, wait_ms) != 1) return {};
        Bytes datagram(1000);
        datagram.resize(recv(socket_.get(), datagram.data(), datagram.size(), 0));
        return datagram;
    }

    int port;

private:
    static sockaddr_in loopback(int port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

    Descriptor socket_;
};

// There is no program name in front: the port option is the first element, and arguments are read
// from there on. The strings must outlive argv, which only points into them.
bool start(int port, const std::vector<std::string>& arguments) {
    const std::string port_option = "-p" + std::to_string(port);
    std::vector<const char*> argv = {port_option.c_str()};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    return initmultiplayersparms(static_cast<int>(argv.size()), argv.data());
}

class Transport : public testing::Test {
protected:
    // Runs after a failed assertion too, so the next test does not inherit a running game.
    ~Transport() override { uninitmultiplayers(); }

    // Lets a datagram arrive and runs one connection step; returns whether it still waits.
    bool step_after(const Remote& sender, const netpacket& packet) const {
        sender.send(port, encode_datagram(packet));
        // Real time for the loopback to deliver; the moved clock does not notice it.
        usleep(5000);
        return initmultiplayerscycle();
    }

    Remote first, second, third;
    // The temporary Remote closes its socket at once, which frees the port for the transport. The
    // three Remotes above must be declared first: they hold their ports, so this one cannot be
    // theirs.
    const int port = Remote().port;  // one that is free
    CapturedLog log;
};

TEST_F(Transport, ArgumentsDecideTheGameOrAreRefused) {
    // A slave is player 1 until its master says otherwise. Among peers the place of "*" or "." in
    // the list is this machine's own number, so "*" after one address makes it player 1.
    const struct {
        std::vector<std::string> arguments;
        int players, me;  // 0 players: refused
        const char* logged;
    } cases[] = {
        {{"/Im:16"}, 16, 0, "mmulti: 16-player game\nmmulti: This machine is master\n"},
        {{"127.0.0.1"}, 2, 1, ":23513 (127.0.0.1)\n"},
        {{"-n0", "127.0.0.1:1024", "ignored"}, 2, 1, ":23513 (127.0.0.1:1024)\nmmulti warning: Too many host names"},
        {{"127.0.0.1:2000", "*", "-n1"}, 2, 1, ":2000 (127.0.0.1:2000)\nmmulti: This machine is player 1\n"},
        {{"-n1", ".", "127.0.0.1", "127.0.0.2"}, 0, 0, "Player 2 at"},
        {{"-n0:17"}, 0, 0, "mmulti error: Invalid number of players\n"},
        {{"-n0", "."}, 0, 0, "mmulti: . is not valid in master-slave mode\n"},
        {std::vector<std::string>(17, "127.0.0.1"), 0, 0, "mmulti error: More than 16 players provided\n"},
        {{}, 0, 0, "mmulti: Using port"},
    };
    // Nothing is shut down between the cases, so each start has to replace what the previous one
    // left.
    for (const auto& [arguments, players, me, logged] : cases) {
        EXPECT_EQ(start(port, arguments), players > 0) << logged;
        EXPECT_THAT(log.take(), HasSubstr(logged));
        if (players == 0) continue;
        EXPECT_EQ(std::pair(numplayers, myconnectindex), std::pair(players, me)) << logged;
    }
}

TEST_F(Transport, TheMasterAnswersAHelloOnTheWire) {
    ASSERT_TRUE(start(port, {"-n0:2"}));
    // Bytes written out by hand, because a mistake shared by the encoder and the decoder would
    // cancel out elsewhere. The length 7 covers four bytes of 0xff, the kind 0xaa and two of CRC.
    first.send(port, {0x07, 0x00, 0xff, 0xff, 0xff, 0xff, 0xaa, 0x76, 0xcc});
    usleep(5000);
    // With two players the single hello completes the game, and the waiting ends.
    EXPECT_FALSE(initmultiplayerscycle());
    EXPECT_EQ(first.receive(), (Bytes{0x0a, 0x00, 0xff, 0xff, 0xff, 0xff, 0xab, 0x01, 0x02, 0x00, 0x0e, 0x24}));
    EXPECT_THAT(log.take(), HasSubstr("mmulti: Player 1 is here\n"));
}

TEST_F(Transport, TheMasterSeatsStrangersInTurnAndMissesTheSilent) {
    ASSERT_TRUE(start(port, {"-n0:3"}));
    // A reply sent to a master is not a greeting and earns no seat.
    EXPECT_TRUE(step_after(third, Reply{1, 2, 1}));
    EXPECT_EQ(numplayers, 3);
    EXPECT_TRUE(step_after(first, Hello{}));
    log.take();
    // Exactly 2000 ms of silence are tolerated, and one more is too many.
    clock_ms += 2000;
    initmultiplayerscycle();
    EXPECT_EQ(log.take(), "");
    clock_ms += 1;
    EXPECT_TRUE(step_after(second, Hello{}));
    // The arrival is logged before the departure, so datagrams are read before the silent are
    // looked for.
    EXPECT_EQ(log.take(), "mmulti: Player 2 is here\nmmulti: Player 1 has gone\n");
    EXPECT_EQ(second.receive(), encode_datagram(Reply{2, 3, 0}));

    // Coming back fills the last free seat, so the game is complete and the next stranger gets no
    // answer.
    EXPECT_FALSE(step_after(first, Hello{}));
    step_after(third, Hello{});
    EXPECT_TRUE(third.receive(0).empty());
}

TEST_F(Transport, ASlaveTakesItsNumberFromTheMasterAlone) {
    ASSERT_TRUE(start(port, {"-n0", first.name()}));
    // A well-formed reply from the wrong address changes nothing.
    EXPECT_TRUE(step_after(second, Reply{2, 3, 1}));
    // In turn: the master's own number, a number not below the player count, and more than 16
    // players.
    for (const Reply bad : {Reply{0, 3, 1}, Reply{3, 3, 1}, Reply{2, 17, 1}}) EXPECT_TRUE(step_after(first, bad));
    EXPECT_EQ(numplayers, 2);

    // The largest valid values. The last field is 0, so the number is taken but the waiting goes
    // on; with 1 it ends.
    EXPECT_TRUE(step_after(first, Reply{15, 16, 0}));
    EXPECT_EQ(myconnectindex, 15);
    EXPECT_FALSE(step_after(first, Reply{2, 3, 1}));
    std::vector<int> players;
    for (const int player : connected_players()) players.push_back(player);
    EXPECT_EQ(players, (std::vector{0, 1, 2}));
}

TEST_F(Transport, APeerGreetsOnTimeAndComplainsOnceOfDisagreement) {
    ASSERT_TRUE(start(port, {"-n1", ".", first.name()}));
    const struct {
        int elapsed;
        bool greets;
    } steps[] = {{249, false}, {1, true}, {-5000, false}, {249, false}, {1, true}};
    for (const auto [elapsed, greets] : steps) {
        clock_ms += elapsed;
        initmultiplayerscycle();
        EXPECT_EQ(first.receive(greets ? kPatienceMs : 0), greets ? encode_datagram(Hello{}) : Bytes()) << elapsed;
    }
    log.take();
    // This machine is player 0, as the "." stands first. The other peer's differing view is
    // reported once and keeps the game waiting until it sends one that agrees.
    EXPECT_TRUE(step_after(first, Reply{1, 2, 0}));
    EXPECT_THAT(log.take(), HasSubstr("(peer 1) believes this machine is player 1 in a 2-player game!"));
    EXPECT_TRUE(step_after(first, Reply{1, 2, 0}));
    EXPECT_EQ(log.take(), "");
    EXPECT_FALSE(step_after(first, Reply{0, 2, 0}));
}

// More than the 512 messages a channel holds at a time, so that its slots are used again.
constexpr int kMessages = 700;
constexpr int kMostRounds = 100'000;

Bytes message_from(int player, int number) {
    // Sender and receiver both compute this, so nothing has to be passed between the processes.
    // The length is never 0, which getpacket uses for "nothing there", and 2 * number + player
    // gives every message of either side its own seed.
    return random_bytes(1 + number % kMaxMessageLength, 2 * number + player);
}

// A child process: plays one side of a game for two, and goes on answering until it is killed. Once it has had every
// message, in order, it reports to the parent's port. Returns only when it could not start or ran out of rounds.
int play(int port, const std::vector<std::string>& arguments, int report_port) {
    if (!start(port, arguments)) return 1;
    int sent = 0, received = 0;
    // Each process has its own copy of the clock and moves it 25 ms for some 0.2 ms of sleep, so
    // repeats fall due quickly.
    for (int round = 0; round < kMostRounds; ++round, clock_ms += 25, usleep(200)) {
        if (!netready && initmultiplayerscycle()) continue;
        // Sending stops 200 messages ahead of what has been received. The other side does the
        // same, so at most 400 can be outstanding, which stays within the channel's 512.
        const int other = 1 - myconnectindex;
        while (sent < std::min(received + 200, kMessages)) sendpacket(other, message_from(myconnectindex, sent++));

        Bytes buffer(kMaxMessageLength);
        int sender = -1;
        buffer.resize(getpacket(sender, buffer));
        if (buffer.empty()) continue;
        const bool right = sender == other && buffer == message_from(other, received++);
        // Sends 1 for the last message if all were right, and 0 for a wrong one or for any beyond
        // the last. The loop goes on afterwards, since the other side may still need
        // acknowledgements or repeats.
        if (!right || received >= kMessages) Remote().send(report_port, {right && received == kMessages});
    }
    return 1;
}

// One direction of a bad line: loses a quarter of the datagrams, and lets the rest overtake each other.
struct BadLine {
    void carry(const Remote& in, const Remote& out, int to_port) {
        for (int burst = 0; burst < 100; ++burst) {
            Bytes datagram = in.receive(0);
            if (datagram.empty()) return;
            if (random() % 4 == 0) continue;
            // The new datagram is put into one of three slots, and whatever was waiting there goes
            // out instead. The slots start empty, so the first ones in send nothing.
            datagram.swap(delayed[random() % delayed.size()]);
            if (!datagram.empty()) out.send(to_port, datagram);
        }
    }

    // Seeded by default, so the sequence of draws is the same in every run.
    std::mt19937 random;
    std::array<Bytes, 3> delayed;
};

TEST_F(Transport, EveryMessageArrivesOnceAndInOrderOverABadLine) {
    int slave_port = Remote().port;
    // Nothing holds the port of the fixture, so the system may give out the same one again.
    if (slave_port == port) slave_port = Remote().port;
    ForkedChild master([&] { return play(port, {"-n0:2"}, third.port); });
    // The slave knows only the first Remote as its master, and the master sees the second as its
    // slave. Everything between them therefore passes through this process, which can lose and
    // reorder it.
    ForkedChild slave([&] { return play(slave_port, {"-n0", first.name()}, third.port); });

    BadLine to_master, to_slave;
    Bytes reports;
    const auto both_run = [&] { return !master.has_ended() && !slave.has_ended(); };
    for (int round = 0; round < kMostRounds && reports.size() < 2 && both_run(); ++round, usleep(200)) {
        to_master.carry(first, second, port);
        to_slave.carry(second, first, slave_port);
        for (const uint8_t report : third.receive(0)) reports.push_back(report);
    }
    // A side that ended by itself is the fault; what it failed to report follows from that.
    const ChildEnd master_end = master.stop(), slave_end = slave.stop();
    EXPECT_EQ(master_end, ChildEnd::stopped()) << "the master";
    EXPECT_EQ(slave_end, ChildEnd::stopped()) << "the slave";
    if (master_end == ChildEnd::stopped() && slave_end == ChildEnd::stopped()) {
        // One report from each side, and no more.
        EXPECT_EQ(reports, (Bytes{true, true}));
    }
}

}  // namespace

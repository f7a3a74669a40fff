// The one UDP socket: IPv6 that also takes IPv4 where the system allows it, else IPv4. Nothing here waits.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

namespace net {

// A host and a port, as the system's calls take them.
union Address {
    sockaddr_in6 v6{};
    sockaddr_in v4;
    sockaddr any;

    bool known() const { return any.sa_family != AF_UNSPEC; }
    bool operator==(const Address& other) const;
};

// The way to another machine.
struct Route {
    Address remote;
    // The IPv6 address at which its datagrams arrive; all zero until one has. Answers must leave from there, or a
    // machine with several addresses would not be recognised.
    in6_addr local{};
};

struct Arrival {
    Route route;
    ByteSpan datagram;
};

// "[IPv6]:port" or "IPv4:port"; empty for any other family.
std::string presentaddress(const Address& address);

// Opens the socket on a port of every local address; logs what goes wrong.
bool netinit(uint16_t port);
void netuninit();

// False without a socket, for an address that is unknown or of another family, or when sending fails.
bool netsend(const Route& route, ByteSpan datagram);

// Receives the next waiting datagram into the buffer, cut to fit.
std::optional<Arrival> netread(std::span<uint8_t> buffer);

// The addresses of a host that the open socket can reach; logs the resolver's complaint when there are none.
std::vector<Address> resolve_host(const std::string& host, uint16_t port);

}  // namespace net

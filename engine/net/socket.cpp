// The system's side of the transport: opening the socket, moving datagrams and resolving names.
#include "engine/net/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>

#include <algorithm>
#include <cstring>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace net {
namespace {

// Keeps one non-blocking UDP socket together with its address family, which decides what can be
// sent, received and resolved. Opening tries IPv6 first and turns to plain IPv4 when that attempt
// ends in TryIpv4. On an IPv6 socket the local address of an arriving datagram comes in a control
// message, is kept in the Route, and goes back out as the source when something is sent along that
// Route. Host names must be looked up after the socket is open, because the lookup asks for the
// socket's family.
Descriptor mysock;       // the one socket
int domain = AF_UNSPEC;  // the socket's address family

// TryIpv4 means that an IPv4 socket may still work; Failed ends the whole attempt.
enum class Opening { Done, TryIpv4, Failed };

// Room for the control message that names a datagram's local address.
struct alignas(cmsghdr) ControlBuffer {
    // CMSG_SPACE counts the header and the padding along with the payload, and the alignment
    // allows a cmsghdr to be read in place.
    char bytes[CMSG_SPACE(sizeof(in6_pktinfo))]{};
};

socklen_t size_of(const Address& address) {
    return address.any.sa_family == AF_INET6 ? sizeof address.v6 : sizeof address.v4;
}

// Takes the port in host byte order. The family must be set beforehand, as it selects the union
// member that is written.
void set_port(Address& address, uint16_t port) {
    (address.any.sa_family == AF_INET6 ? address.v6.sin6_port : address.v4.sin_port) = htons(port);
}

Opening report(Opening outcome, const char* problem) {
    wrenkprintf("mmulti %s: %s\n", outcome == Opening::Failed ? "error" : "warning", problem);
    return outcome;
}

bool set_option(int level, int name, int value) {
    return setsockopt(mysock.get(), level, name, &value, sizeof value) == 0;
}

bool bind_to_port(uint16_t port) {
    // The address starts as all zeros, which means every local address in both families, so only
    // family and port are filled in.
    Address everywhere;
    everywhere.any.sa_family = domain;
    set_port(everywhere, port);
    return bind(mysock.get(), &everywhere.any, size_of(everywhere)) == 0;
}

Opening create_socket(int family) {
    // Must come before domain is set, since it puts that back to AF_UNSPEC. It also drops the
    // socket of a failed IPv6 attempt.
    netuninit();
    domain = family;
    mysock = Descriptor(socket(family, SOCK_DGRAM, 0));
    if (!mysock && family == AF_INET6)
        return report(Opening::TryIpv4, "could not create IPV6 socket, trying for IPV4.");
    if (!mysock) return report(Opening::Failed, "could not create IPV4 socket, no multiplayer possible.");
    // Readers call netread until it returns nothing; on a blocking socket the last of those calls
    // would hang.
    if (fcntl(mysock.get(), F_SETFL, O_NONBLOCK) != 0)
        return report(Opening::Failed, "could not enable non-blocking IO on socket.");
    if (!set_option(SOL_SOCKET, SO_REUSEADDR, 1))
        return report(Opening::Failed, "could not enable local address reuse on socket.");
    return Opening::Done;
}

Opening open_ipv6(uint16_t port) {
    if (const Opening created = create_socket(AF_INET6); created != Opening::Done) return created;
    // With this option off, the socket carries IPv4 traffic as well, with addresses in the mapped
    // form ::ffff:a.b.c.d.
    if (!set_option(IPPROTO_IPV6, IPV6_V6ONLY, 0))
        return report(Opening::TryIpv4, "could not enable dual-stack socket, retrying for IPV4.");
    // Without this, recvmsg delivers no IPV6_PKTINFO message and destination_of finds only zeros.
    if (!set_option(IPPROTO_IPV6, IPV6_RECVPKTINFO, 1))
        return report(Opening::Failed, "could not enable IPV6 packet info on socket.");
    // A port that cannot be bound is not final here, unlike in open_ipv4, which has no other
    // family left to try.
    return bind_to_port(port) ? Opening::Done : Opening::TryIpv4;
}

Opening open_ipv4(uint16_t port) {
    if (const Opening created = create_socket(AF_INET); created != Opening::Done) return created;
    if (!set_option(IPPROTO_IP, IP_PKTINFO, 1))
        return report(Opening::Failed, "could not enable IPV4 packet info on socket.");
    return bind_to_port(port) ? Opening::Done : Opening::Failed;
}

// The message only points into the control buffer, so the caller must keep that buffer alive until
// sendmsg returns.
void name_source(msghdr& message, ControlBuffer& control, const in6_addr& source) {
    message.msg_control = control.bytes;
    // Has to be set before CMSG_FIRSTHDR, which returns null when the length has no room for a
    // header.
    message.msg_controllen = sizeof control.bytes;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = IPPROTO_IPV6;
    header->cmsg_type = IPV6_PKTINFO;
    header->cmsg_len = CMSG_LEN(sizeof(in6_pktinfo));
    // The interface index stays 0, which leaves the choice of interface to the system.
    store_unaligned(CMSG_DATA(header), in6_pktinfo{.ipi6_addr = source});
}

// An IPv4 socket gets no IPv6 control message, so the result is all zeros, and netsend then names
// no source.
in6_addr destination_of(msghdr& message) {
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header))
        if (header->cmsg_level == IPPROTO_IPV6 && header->cmsg_type == IPV6_PKTINFO)
            return load_unaligned<in6_pktinfo>(CMSG_DATA(header)).ipi6_addr;
    return {};
}

int look_up(const std::string& host, addrinfo*& results) {
    // AI_V4MAPPED lets an IPv6 lookup return a host that has only IPv4 addresses, in mapped form.
    addrinfo hints{.ai_flags = AI_ADDRCONFIG | (domain == AF_INET6 ? AI_V4MAPPED : 0),
                   .ai_family = domain,
                   .ai_socktype = SOCK_DGRAM,
                   .ai_protocol = IPPROTO_UDP};
    if (getaddrinfo(host.c_str(), nullptr, &hints, &results) == 0) return 0;
    // On a machine without an IPv6 address that flag refuses even the IPv4 hosts which an IPv6 socket can reach.
    hints.ai_flags &= ~AI_ADDRCONFIG;
    return getaddrinfo(host.c_str(), nullptr, &hints, &results);
}

}  // namespace

bool Address::operator==(const Address& other) const {
    if (any.sa_family != other.any.sa_family) return false;
    // Ports are compared in network order on both sides. The flow label and scope of an IPv6
    // address do not count.
    if (any.sa_family == AF_INET6)
        return v6.sin6_port == other.v6.sin6_port && IN6_ARE_ADDR_EQUAL(&v6.sin6_addr, &other.v6.sin6_addr);
    return v4.sin_port == other.v4.sin_port && v4.sin_addr.s_addr == other.v4.sin_addr.s_addr;
}

std::string presentaddress(const Address& address) {
    char host[INET6_ADDRSTRLEN];
    switch (address.any.sa_family) {
        case AF_INET6:
            inet_ntop(AF_INET6, &address.v6.sin6_addr, host, sizeof host);
            return format_text("[%s]:%d", host, ntohs(address.v6.sin6_port));
        case AF_INET:
            inet_ntop(AF_INET, &address.v4.sin_addr, host, sizeof host);
            return format_text("%s:%d", host, ntohs(address.v4.sin_port));
        default: return {};
    }
}

bool netinit(uint16_t port) {
    Opening outcome = open_ipv6(port);
    if (outcome == Opening::TryIpv4) outcome = open_ipv4(port);
    // Discards a socket that was created but not fully set up, so that netsend and netread refuse
    // to use it.
    if (outcome != Opening::Done) netuninit();
    return outcome == Opening::Done;
}

void netuninit() {
    mysock = Descriptor();
    domain = AF_UNSPEC;
}

bool netsend(const Route& route, ByteSpan datagram) {
    if (!mysock || route.remote.any.sa_family != domain) return false;
    Address remote = route.remote;
    // The iovec wants a mutable pointer, but sendmsg only reads through it.
    iovec payload{const_cast<uint8_t*>(datagram.data()), datagram.size()};
    msghdr message{.msg_name = &remote, .msg_namelen = size_of(remote), .msg_iov = &payload, .msg_iovlen = 1};
    ControlBuffer control;
    if (!IN6_IS_ADDR_UNSPECIFIED(&route.local)) name_source(message, control, route.local);
    return sendmsg(mysock.get(), &message, 0) >= 0;
}

std::optional<Arrival> netread(std::span<uint8_t> buffer) {
    if (!mysock) return std::nullopt;
    Address remote;
    iovec payload{buffer.data(), buffer.size()};
    ControlBuffer control;
    msghdr message{.msg_name = &remote,
                   .msg_namelen = sizeof remote,
                   .msg_iov = &payload,
                   .msg_iovlen = 1,
                   .msg_control = control.bytes,
                   .msg_controllen = sizeof control.bytes};
    // A longer datagram is truncated, so the size stays within the buffer and first(size) is in
    // range.
    const ssize_t size = recvmsg(mysock.get(), &message, 0);
    // An empty queue is reported as -1 just like a real error, so either ends a caller's loop. A
    // datagram of 0 bytes is still an arrival.
    if (size < 0 || remote.any.sa_family != domain) return std::nullopt;
    return Arrival{{remote, destination_of(message)}, buffer.first(size)};
}

std::vector<Address> resolve_host(const std::string& host, uint16_t port) {
    addrinfo* results = nullptr;
    if (const int error = look_up(host, results)) {
        wrenkprintf("mmulti error: problem resolving %s (%s)\n", host.c_str(), gai_strerror(error));
        return {};
    }
    std::vector<Address> addresses;
    for (const addrinfo* result = results; result; result = result->ai_next) {
        if (result->ai_family != AF_INET && result->ai_family != AF_INET6) continue;
        Address& address = addresses.emplace_back();
        // v6 is the largest member of the union, so either family fits and the limit keeps the
        // copy inside it.
        std::memcpy(&address.v6, result->ai_addr, std::min<size_t>(result->ai_addrlen, sizeof address.v6));
        // The lookup was given no service name, so the port has to be filled in here.
        set_port(address, port);
    }
    freeaddrinfo(results);
    return addresses;
}

}  // namespace net

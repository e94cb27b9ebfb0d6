/*
 * Finds out, within a time limit, whether a D-Bus server behind an address lets this user in.
 * BusAddress picks an address from its sources. CheckBus and SessionBusAccessibilityAddress both
 * go through Connect, which parses the address, opens a non-blocking Unix socket and runs the
 * authentication; the second then sends its method calls over the same connection. One absolute
 * deadline is handed down to every wait, so several slow steps together cannot add up to more than
 * the limit.
 */
#include "fltk/accessibility/bus_check.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

#include "fltk/accessibility/dbus_message.h"

namespace fltk_backend {

namespace {

using Clock = std::chrono::steady_clock;

// Owns one descriptor, with -1 for none. A move empties its source, so a Connection can be
// returned by value and the descriptor is still closed once.
struct Socket {
    int fd = -1;
    Socket() = default;
    Socket(Socket&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket() {
        if (fd >= 0) close(fd);
    }
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A key's value of one address ("path" in unix:path=/run/bus,guid=...), its %xx escapes
// undone; none when the key is missing or an escape is broken.
std::optional<std::string> Value(std::string_view address, std::string_view key) {
    // `at` stands on the separator before the next pair: first the colon, then each comma. In
    // unix:path=/a,guid=1 it is 4, then 12.
    std::size_t at = address.find(':');
    while (at != std::string_view::npos) {
        const auto start = at + 1;
        const auto end = std::min(address.find(',', start), address.size());
        const auto pair = address.substr(start, end - start);
        // The '=' must follow the key directly, or "path" would also match a longer key that
        // begins with it. The size test comes first so that this character exists.
        if (pair.size() > key.size() && pair.starts_with(key) && pair[key.size()] == '=') {
            std::string value;
            for (std::size_t i = key.size() + 1; i < pair.size(); ++i) {
                if (pair[i] != '%') {
                    value += pair[i];
                    continue;
                }
                // For %2f, high is 2 and low is 15, giving 2 * 16 + 15 = 47, a slash. An escape
                // cut off by the end of the pair leaves both at -1.
                const int high = i + 2 < pair.size() ? HexDigit(pair[i + 1]) : -1;
                const int low = high >= 0 ? HexDigit(pair[i + 2]) : -1;
                if (low < 0) return std::nullopt;
                value += static_cast<char>(high * 16 + low);
                i += 2;
            }
            return value;
        }
        at = end < address.size() ? end : std::string_view::npos;
    }
    return std::nullopt;
}

// The socket address of the first unix: entry of a D-Bus address list.
std::optional<sockaddr_un> UnixSocket(std::string_view addresses, socklen_t& length) {
    while (!addresses.empty()) {
        const auto end = std::min(addresses.find(';'), addresses.size());
        const auto address = addresses.substr(0, end);
        // The last entry has no semicolon, so end + 1 would lie past the end; the minimum leaves
        // an empty list and ends the loop.
        addresses.remove_prefix(std::min(end + 1, addresses.size()));
        if (!address.starts_with("unix:")) continue;
        sockaddr_un socket{};
        socket.sun_family = AF_UNIX;
        const auto path = Value(address, "path");
        const auto abstract = path ? std::nullopt : Value(address, "abstract");
        const std::string& name = path ? *path : abstract ? *abstract : std::string();
        // The strict bound leaves one byte over, for the zero that ends a path or the one that
        // starts an abstract name. An entry that does not fit is passed over for the next.
        if (name.empty() || name.size() >= sizeof socket.sun_path) continue;
        // An abstract name starts with a zero byte and is counted, not terminated.
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(socket.sun_path + offset, name.data(), name.size());
        // With sun_path at offset 2, as on Linux, the path /run/bus gives 2 + 0 + 8 + 1 = 11 and
        // the abstract name bus gives 2 + 1 + 3 + 0 = 6.
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() +
                                        (abstract ? 0 : 1));
        return socket;
    }
    return std::nullopt;
}

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Never negative, because poll would take that as a wait without end. At zero poll still looks
    // once, so data already there is not missed.
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the socket to be ready for `events` until the deadline.
bool Ready(int fd, short events, Clock::time_point deadline) {
    pollfd entry{fd, events, 0};
    for (;;) {
        const int result = poll(&entry, 1, MillisecondsLeft(deadline));
        if (result > 0) return true;
        // A signal only interrupts the wait; the next round computes the remaining time afresh, so
        // signals do not extend the deadline.
        if (result == 0 || errno != EINTR) return false;
    }
}

bool SendAll(int fd, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        if (!Ready(fd, POLLOUT, deadline)) return false;
        // MSG_NOSIGNAL turns a peer that has hung up into an error return; without it SIGPIPE
        // could end the program. A partial write just shortens what is left.
        const auto written = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR && errno != EAGAIN) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Closed also covers read errors, and Late any wait that ended without the socket being ready.
enum class Arrival { Data, Closed, Late };

// Appends what arrives before the deadline.
Arrival Receive(int fd, std::string& into, Clock::time_point deadline) {
    for (;;) {
        if (!Ready(fd, POLLIN, deadline)) return Arrival::Late;
        char buffer[512];
        const auto got = recv(fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            into.append(buffer, static_cast<std::size_t>(got));
            return Arrival::Data;
        }
        if (got == 0 || (errno != EINTR && errno != EAGAIN)) return Arrival::Closed;
    }
}

struct Connection {
    TBusAnswer answer;
    Socket socket;
    std::string rest;  // what came after the greeting's answer
};

// Connects to the first Unix address of the list and authenticates as D-Bus asks (a zero
// byte, then EXTERNAL by our user id, in hex digits of its decimal form); a bus that lets
// us in says OK and its id.
Connection Connect(std::string_view address, Clock::time_point deadline) {
    Connection bus{TBusAnswer::Unreachable, {}, {}};
    socklen_t length = 0;
    const auto target = UnixSocket(address, length);
    if (!target) return bus;
    bus.socket.fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (bus.socket.fd < 0) return bus;
    if (connect(bus.socket.fd, reinterpret_cast<const sockaddr*>(&*target), length) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN) return bus;
        // The answer is set ahead of each step that can fail, so that every early return already
        // carries the right one.
        bus.answer = TBusAnswer::Silent;
        if (!Ready(bus.socket.fd, POLLOUT, deadline)) return bus;
        // Becoming writable only means that the connection attempt is over; SO_ERROR tells whether
        // it succeeded.
        int error = 0;
        socklen_t size = sizeof error;
        bus.answer = TBusAnswer::Unreachable;
        if (getsockopt(bus.socket.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return bus;
    }
    std::string greeting(1, '\0');
    greeting += "AUTH EXTERNAL ";
    // User id 1000 is the text "1000", sent as 31303030.
    for (const char digit : std::to_string(getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(digit));
        greeting += hex;
    }
    greeting += "\r\n";
    bus.answer = TBusAnswer::Silent;
    if (!SendAll(bus.socket.fd, greeting, deadline)) return bus;
    std::string reply;
    std::size_t end;
    while ((end = reply.find("\r\n")) == std::string::npos) {
        // Bounds the memory a peer can make us use by sending on and on without ending its line.
        if (reply.size() > 512) {
            bus.answer = TBusAnswer::Rejected;
            return bus;
        }
        const auto arrival = Receive(bus.socket.fd, reply, deadline);
        if (arrival == Arrival::Data) continue;
        // A bus that hung up on us refused us.
        bus.answer = arrival == Arrival::Closed ? TBusAnswer::Rejected : TBusAnswer::Silent;
        return bus;
    }
    bus.answer = reply.starts_with("OK ") ? TBusAnswer::Answered : TBusAnswer::Rejected;
    bus.rest = reply.substr(end + 2);
    return bus;
}

}  // namespace

std::optional<std::string> BusAddress(const TBusSources& sources) {
    if (sources.noAtBridge) return std::nullopt;
    // An empty variable counts as unset and the search goes on, whereas noAtBridge counts as soon
    // as it is non-null, even when empty.
    if (sources.busAddressVariable && *sources.busAddressVariable)
        return std::string(sources.busAddressVariable);
    for (const auto* source : {&sources.rootWindowProperty, &sources.sessionBusAnswer}) {
        // Off Wayland the search ends here, so the session bus is not asked even when the root
        // window property gave nothing.
        if (source == &sources.sessionBusAnswer && !sources.wayland) break;
        if (!*source) continue;
        if (auto address = (*source)(); address && !address->empty()) return address;
    }
    return std::nullopt;
}

TBusAnswer CheckBus(std::string_view address, std::chrono::milliseconds limit) {
    return Connect(address, Clock::now() + limit).answer;
}

std::optional<std::string> SessionBusAccessibilityAddress(std::string_view sessionBus,
                                                          std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    auto bus = Connect(sessionBus, deadline);
    if (bus.answer != TBusAnswer::Answered) return std::nullopt;
    // Hello first, as the bus asks of every client, then the question, both at once. The
    // launcher is not started for us (NO_AUTO_START): no launcher, no reader.
    const auto request =
        "BEGIN\r\n" +
        MethodCall(1, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                   "Hello", 0) +
        MethodCall(2, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", kNoAutoStart);
    if (!SendAll(bus.socket.fd, request, deadline)) return std::nullopt;
    // Bytes read along with the authentication's last line already belong to the message stream,
    // so parsing has to start with them.
    std::string received = std::move(bus.rest);
    for (;;) {
        // Serial 2 is GetAddress; the reply to Hello bears 1 and is skipped. The buffer is kept
        // whole and searched from its start after each read.
        if (const auto reply = ReplyTo(2, received); reply.complete) return reply.text;
        if (received.size() > kLongestReply) return std::nullopt;
        if (Receive(bus.socket.fd, received, deadline) != Arrival::Data) return std::nullopt;
    }
}

}  // namespace fltk_backend

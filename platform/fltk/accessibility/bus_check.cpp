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

namespace fltk_backend {

namespace {

using Clock = std::chrono::steady_clock;

struct Socket {
    int fd = -1;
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
    std::size_t at = address.find(':');
    while (at != std::string_view::npos) {
        const auto start = at + 1;
        const auto end = std::min(address.find(',', start), address.size());
        const auto pair = address.substr(start, end - start);
        if (pair.size() > key.size() && pair.starts_with(key) && pair[key.size()] == '=') {
            std::string value;
            for (std::size_t i = key.size() + 1; i < pair.size(); ++i) {
                if (pair[i] != '%') {
                    value += pair[i];
                    continue;
                }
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
        addresses.remove_prefix(std::min(end + 1, addresses.size()));
        if (!address.starts_with("unix:")) continue;
        sockaddr_un socket{};
        socket.sun_family = AF_UNIX;
        const auto path = Value(address, "path");
        const auto abstract = path ? std::nullopt : Value(address, "abstract");
        const std::string& name = path ? *path : abstract ? *abstract : std::string();
        if (name.empty() || name.size() >= sizeof socket.sun_path) continue;
        // An abstract name starts with a zero byte and is counted, not terminated.
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(socket.sun_path + offset, name.data(), name.size());
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() +
                                        (abstract ? 0 : 1));
        return socket;
    }
    return std::nullopt;
}

int MillisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the socket to be ready for `events` until the deadline.
bool Ready(int fd, short events, Clock::time_point deadline) {
    pollfd entry{fd, events, 0};
    for (;;) {
        const int result = poll(&entry, 1, MillisecondsLeft(deadline));
        if (result > 0) return true;
        if (result == 0 || errno != EINTR) return false;
    }
}

}  // namespace

std::optional<std::string> BusAddress(const TBusSources& sources) {
    if (sources.noAtBridge) return std::nullopt;
    if (sources.busAddressVariable && *sources.busAddressVariable)
        return std::string(sources.busAddressVariable);
    if (!sources.rootWindowProperty) return std::nullopt;
    auto property = sources.rootWindowProperty();
    if (property && property->empty()) return std::nullopt;
    return property;
}

TBusAnswer CheckBus(std::string_view address, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    socklen_t length = 0;
    const auto target = UnixSocket(address, length);
    if (!target) return TBusAnswer::Unreachable;
    Socket bus{socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    if (bus.fd < 0) return TBusAnswer::Unreachable;
    if (connect(bus.fd, reinterpret_cast<const sockaddr*>(&*target), length) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN) return TBusAnswer::Unreachable;
        if (!Ready(bus.fd, POLLOUT, deadline)) return TBusAnswer::Silent;
        int error = 0;
        socklen_t size = sizeof error;
        if (getsockopt(bus.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return TBusAnswer::Unreachable;
    }
    // D-Bus's greeting: a zero byte, then EXTERNAL authentication by our user id in hex
    // digits of its decimal form. A bus that lets us in says OK and its id.
    char request[64];
    const int size = std::snprintf(request, sizeof request, "%cAUTH EXTERNAL ", '\0');
    std::string greeting(request, static_cast<std::size_t>(size));
    for (const char digit : std::to_string(getuid())) {
        std::snprintf(request, sizeof request, "%02x", static_cast<unsigned char>(digit));
        greeting += request;
    }
    greeting += "\r\n";
    std::size_t sent = 0;
    while (sent < greeting.size()) {
        if (!Ready(bus.fd, POLLOUT, deadline)) return TBusAnswer::Silent;
        const auto written =
            send(bus.fd, greeting.data() + sent, greeting.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR && errno != EAGAIN) return TBusAnswer::Unreachable;
        if (written > 0) sent += static_cast<std::size_t>(written);
    }
    std::string reply;
    while (reply.find("\r\n") == std::string::npos) {
        if (reply.size() > 512) return TBusAnswer::Rejected;
        if (!Ready(bus.fd, POLLIN, deadline)) return TBusAnswer::Silent;
        char buffer[256];
        const auto got = recv(bus.fd, buffer, sizeof buffer, 0);
        if (got == 0) return TBusAnswer::Rejected;  // it hung up on us
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return TBusAnswer::Unreachable;
        }
        reply.append(buffer, static_cast<std::size_t>(got));
    }
    return reply.starts_with("OK ") ? TBusAnswer::Answered : TBusAnswer::Rejected;
}

}  // namespace fltk_backend

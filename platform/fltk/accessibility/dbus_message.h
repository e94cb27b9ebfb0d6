#pragma once
// The two D-Bus messages the bus check needs on the session bus, in D-Bus's wire format
// (little-endian): a method call without arguments, and the reply of one string to it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fltk_backend {

inline constexpr std::uint8_t kNoAutoStart = 0x2;  // the call starts no service to answer it
inline constexpr std::size_t kLongestReply = 64 * 1024;

std::string MethodCall(std::uint32_t serial, std::string_view destination, std::string_view path,
                       std::string_view interface, std::string_view member, std::uint8_t flags);

struct TReply {
    bool complete = false;            // the reply to the call has arrived (or cannot)
    std::optional<std::string> text;  // its string, when it is a return with one
};

// Looks through the messages received so far for the reply to the call of that serial:
// incomplete while it has not come, complete without a text for an error or a message that
// is not D-Bus's.
TReply ReplyTo(std::uint32_t serial, std::string_view received);

}  // namespace fltk_backend

/*
 * Builds a D-Bus method call and picks the reply to it out of a stream of bytes. MethodCall
 * collects the header fields in a scratch buffer and then writes the fixed 16-byte start in front
 * of them. ReplyTo walks the received messages from the front, using Reader on their headers,
 * until one names the awaited serial. It keeps nothing between calls, so its caller passes the
 * whole buffer again once more has come.
 */
#include "fltk/accessibility/dbus_message.h"

namespace fltk_backend {

namespace {

enum : std::uint8_t { kMethodCall = 1, kMethodReturn = 2, kError = 3 };
enum : std::uint8_t { kPath = 1, kInterface = 2, kMember = 3, kReplySerial = 5, kDestination = 6 };

void Align(std::string& out, std::size_t to) {
    while (out.size() % to) out += '\0';
}

void PutUint32(std::string& out, std::uint32_t value) {
    Align(out, 4);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// One header field: its code, a one-letter signature (length, letter, zero), then the text with
// its length before it and a zero after, which the length leaves out. For "Hello" that is 4 + 4 +
// 5 + 1 = 14 bytes, so the next field starts after 2 bytes of padding.
void PutField(std::string& out, std::uint8_t code, char type, std::string_view text) {
    Align(out, 8);
    out += static_cast<char>(code);
    out += '\1';
    out += type;
    out += '\0';
    PutUint32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
    out += '\0';
}

// Reads little-endian values at an offset, aligned as D-Bus aligns them; none past the end.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::size_t at = 0;
    bool Align(std::size_t to) {
        // Rounds up: from 13 to a multiple of 8 is (13 + 7) / 8 * 8 = 16. The result may lie past
        // the end, and callers must stop when this returns false.
        at = (at + to - 1) / to * to;
        return at <= bytes_.size();
    }
    std::optional<std::uint8_t> Byte() {
        if (at >= bytes_.size()) return std::nullopt;
        return static_cast<std::uint8_t>(bytes_[at++]);
    }
    std::optional<std::uint32_t> Uint32() {
        if (!Align(4) || bytes_.size() - at < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value =
                value << 8 | static_cast<std::uint8_t>(bytes_[at + static_cast<std::size_t>(i)]);
        at += 4;
        return value;
    }
    std::optional<std::string> Text(std::size_t size) {
        // The subtraction relies on `at` not being past the end, which holds after a successful
        // Byte or Uint32. The extra one is the terminating zero.
        if (bytes_.size() - at < size + 1) return std::nullopt;
        std::string text(bytes_.substr(at, size));
        at += size + 1;  // and its terminating zero
        return text;
    }
    std::optional<std::string> String() {
        const auto size = Uint32();
        return size ? Text(*size) : std::nullopt;
    }
    std::optional<std::string> Signature() {
        const auto size = Byte();
        return size ? Text(*size) : std::nullopt;
    }

  private:
    std::string_view bytes_;
};

}  // namespace

std::string MethodCall(std::uint32_t serial, std::string_view destination, std::string_view path,
                       std::string_view interface, std::string_view member, std::uint8_t flags) {
    std::string fields;
    fields.reserve(256);
    // The fields' offsets count from the message's start, which is 16 bytes ahead.
    fields.assign(16, '\0');
    PutField(fields, kPath, 'o', path);
    PutField(fields, kInterface, 's', interface);
    PutField(fields, kMember, 's', member);
    PutField(fields, kDestination, 's', destination);
    std::string message{'l', static_cast<char>(kMethodCall), static_cast<char>(flags), '\1'};
    PutUint32(message, 0);  // no body
    PutUint32(message, serial);
    PutUint32(message, static_cast<std::uint32_t>(fields.size() - 16));
    message += fields.substr(16);
    // The padding after the fields is required even without a body and is not counted in their
    // size. Without it, a second call appended to this one would start at the wrong place.
    Align(message, 8);
    return message;
}

TReply ReplyTo(std::uint32_t serial, std::string_view received) {
    while (received.size() >= 16) {
        if (received[0] != 'l' || received[3] != '\1') return {true, std::nullopt};
        Reader header(received);
        header.at = 4;
        const auto bodySize = header.Uint32();
        header.Uint32();  // its own serial
        const auto fieldsSize = header.Uint32();
        // Refused at once, since waiting for a message of such a size would only use up the
        // caller's time and buffer.
        if (!bodySize || !fieldsSize || *bodySize > kLongestReply || *fieldsSize > kLongestReply)
            return {true, std::nullopt};
        // With 61 bytes of fields, (16 + 61 + 7) / 8 * 8 = 80, so the body starts after 3 bytes of
        // padding.
        const std::size_t bodyStart = (16 + *fieldsSize + 7) / 8 * 8;
        if (received.size() < bodyStart + *bodySize) return {};  // more is coming
        const auto type = static_cast<std::uint8_t>(received[1]);
        std::optional<std::uint32_t> replySerial;
        // Cut at the end of the fields, so that a wrong length inside them cannot read on into the
        // body.
        Reader fields(received.substr(0, 16 + *fieldsSize));
        fields.at = 16;
        while (fields.Align(8) && fields.at < 16 + *fieldsSize) {
            const auto code = fields.Byte();
            const auto signature = fields.Signature();
            if (!code || !signature || signature->size() != 1) return {true, std::nullopt};
            const char kind = (*signature)[0];
            std::optional<std::uint32_t> number;
            std::optional<std::string> text;
            if (kind == 'u')
                number = fields.Uint32();
            else if (kind == 's' || kind == 'o')
                text = fields.String();
            else if (kind == 'g')
                text = fields.Signature();
            else
                return {true, std::nullopt};
            if (!number && !text) return {true, std::nullopt};
            if (*code == kReplySerial) replySerial = number;
        }
        // A message without a reply serial, such as a signal, leaves replySerial empty, which
        // equals no number, so it is skipped.
        if (replySerial == serial && (type == kMethodReturn || type == kError)) {
            if (type == kError) return {true, std::nullopt};
            Reader body(received.substr(bodyStart, *bodySize));
            return {true, body.String()};
        }
        received.remove_prefix(bodyStart + *bodySize);
    }
    return {};
}

}  // namespace fltk_backend

#include "codepage.h"

#include "exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

// One conversion descriptor for the length of one call.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw Exception(std::string("Code page conversion from ") + from + " to " + to +
                            " is not available: " + std::strerror(errno));
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; at a sequence iconv refuses, appends `replacement` and skips the
    // number of bytes `skip` gives for the rest of the input.
    template <class Skip>
    std::string Convert(std::string_view in, std::string_view replacement, Skip skip) {
        std::string out;
        out.reserve(in.size());
        // Each iconv call costs far more than the bytes it converts when they are few: a
        // 256-byte buffer made a megabyte nine times slower than this one.
        char buffer[64 * 1024];
        // But a refused sequence costs glibc a second pass over the input the call was
        // given, so after one the calls get a short piece, doubled with each clean call.
        constexpr std::size_t kShortPiece = 64;
        std::size_t piece = sizeof buffer;
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        while (left > 0) {
            std::size_t given = std::min(left, piece);
            const std::size_t before = given;
            char* dst = buffer;
            std::size_t room = sizeof buffer;
            const std::size_t result = iconv(cd_, &src, &given, &dst, &room);
            const int error = errno;
            left -= before - given;
            out.append(buffer, dst);
            if (result != static_cast<std::size_t>(-1)) {
                piece = std::min(piece * 2, sizeof buffer);
                continue;
            }
            if (error == E2BIG) continue;  // buffer full: go round again
            // A character cut by the end of the piece, not of the input: the next piece has it.
            if (error == EINVAL && given < left) continue;
            if (error != EILSEQ && error != EINVAL)
                throw Exception(std::string("Code page conversion failed: ") + std::strerror(error));
            out.append(replacement);
            const std::size_t n = skip(std::string_view(src, left));
            src += n;
            left -= n;
            piece = kShortPiece;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        }
        return out;
    }

private:
    iconv_t cd_;
};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 character (or malformed sequence) at the start of `s`: its lead
// byte and as many of the continuation bytes the lead byte announces as follow it.
std::size_t Utf8SequenceLength(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t expected = lead >= 0xF0 && lead <= 0xF4 ? 4
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                                                        : 1;
    std::size_t n = 1;
    while (n < expected && n < s.size() && IsContinuation(static_cast<unsigned char>(s[n]))) ++n;
    return n;
}

// Both code pages hold ASCII as it is, and most texts are nothing else.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    Converter converter("CP1251", "UTF-8");
    return converter.Convert(utf8, "?", Utf8SequenceLength);
}

std::string AnsiToUtf8(std::string_view ansi) {
    if (IsAscii(ansi)) return std::string(ansi);
    Converter converter("UTF-8", "CP1251");
    return converter.Convert(ansi, "\xEF\xBF\xBD", [](std::string_view) { return std::size_t{1}; });
}

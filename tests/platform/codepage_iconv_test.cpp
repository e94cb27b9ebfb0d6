// The code page table against the C library's (glibc's iconv).

#include <iconv.h>

#include "codepage_reference.h"

namespace {

// One byte through iconv; an empty text where it refuses the byte.
std::string IconvUtf8(unsigned char byte) {
    const iconv_t cd = iconv_open("UTF-8", "CP1251");
    char in[1] = {static_cast<char>(byte)}, out[8];
    char *src = in, *dst = out;
    std::size_t left = 1, room = sizeof out;
    const bool converted = iconv(cd, &src, &left, &dst, &room) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    return converted ? std::string(out, dst) : std::string();
}

TEST(CodePage, TheTableAgreesWithTheCLibraryOnEveryByte) {
    ExpectTableAgreesOnEveryByte(IconvUtf8);
}

}  // namespace

// The code page table against Windows' own code page 1251 (MultiByteToWideChar), run
// under Wine by the Windows build.

#include <windows.h>

#include "codepage_reference.h"

namespace {

// One byte through the system's code page 1251 and back out as UTF-8. Windows gives the
// byte it does not assign (0x98) as the C1 control of the same number, so that a text
// survives a round trip; that counts as unassigned here.
std::string SystemUtf8(unsigned char byte) {
    const char in = static_cast<char>(byte);
    wchar_t wide = 0;
    if (MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, &wide, 1) != 1) return {};
    if (wide >= 0x80 && wide <= 0x9F) return {};
    char out[8];
    const int length = WideCharToMultiByte(CP_UTF8, 0, &wide, 1, out, sizeof out, nullptr, nullptr);
    return std::string(out, length);
}

TEST(CodePage, TheTableAgreesWithTheSystemsCodePageOnEveryByte) {
    ExpectTableAgreesOnEveryByte(SystemUtf8);
}

}  // namespace

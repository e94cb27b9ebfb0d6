// Prints where the system's own frame puts the client area of a window with a caption and
// a fixed frame, as the main window has, from its outer corner: "LEFT TOP" in pixels. Wine
// draws no such frame but keeps the client area there, and its metrics change between
// versions, themes and DPIs; its manifest makes it aware of the desktop's scale as the
// program is, so they are those of the program's DPI.

#include <windows.h>

#include <cstdio>

int main() {
    std::printf("%d %d\n", GetSystemMetrics(SM_CXFIXEDFRAME),
                GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION));
    return 0;
}

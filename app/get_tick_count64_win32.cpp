// GetTickCount64 for the static winpthread, whose timeouts call it, on Windows XP, whose
// KERNEL32 lacks it. winpthread reaches it through its import pointer; defined here, that
// pointer is ours, and the executable imports no GetTickCount64 that would stop it from
// loading there. Where the system has one (Vista and later), that one answers.

#include <windows.h>

namespace {

// Milliseconds since an arbitrary start, without the 49.7-day wrap of GetTickCount: the
// performance counter, which every Windows since 2000 has.
ULONGLONG WINAPI CounterMilliseconds() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    const ULONGLONG ticks = static_cast<ULONGLONG>(now.QuadPart);
    const ULONGLONG perSecond = static_cast<ULONGLONG>(frequency.QuadPart);
    return ticks / perSecond * 1000 + ticks % perSecond * 1000 / perSecond;
}

using TickCount64 = ULONGLONG(WINAPI*)();

ULONGLONG WINAPI SystemOrCounterTickCount64() {
    static const TickCount64 system = reinterpret_cast<TickCount64>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTickCount64")));
    return system ? system() : CounterMilliseconds();
}

}  // namespace

// The name the import library gives the pointer to KERNEL32's GetTickCount64 (i386, stdcall).
extern "C" TickCount64 const kImportedTickCount64 asm("__imp__GetTickCount64@0") =
    SystemOrCounterTickCount64;

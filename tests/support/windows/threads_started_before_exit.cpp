// A test program of the Windows build ends only once each of its threads has started.
// Wine 8 crashes a process that ends while one of its threads is still starting: the
// thread dies by SIGSEGV in its signal handler, and the process with it, after the tests
// have passed. GoogleTest starts such a thread on Windows: the first SCOPED_TRACE or
// failure on a thread starts one that watches it, maybe just before the program ends.
// The loader tells this file of each thread as it starts (a TLS callback, before the
// thread's own code runs), and the exit waits until every thread the system lists for
// the process has been told of.

#include <windows.h>
// needs windows.h first
#include <tlhelp32.h>

#include <algorithm>
#include <vector>

namespace {

CRITICAL_SECTION lock;
std::vector<DWORD>* started;  // the ids of the threads that have started, under `lock`
HANDLE threadStarted;         // set as each thread starts

void NTAPI OnThreadEvent(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        InitializeCriticalSection(&lock);
        started = new std::vector<DWORD>;  // kept to the end: threads start during exit
        threadStarted = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    } else if (reason == DLL_THREAD_ATTACH) {
        EnterCriticalSection(&lock);
        started->push_back(GetCurrentThreadId());
        LeaveCriticalSection(&lock);
        SetEvent(threadStarted);
    }
}

// Between the C runtime's callbacks' start (.CRT$XLA) and end (.CRT$XLZ).
[[gnu::used, gnu::section(".CRT$XLF")]] PIMAGE_TLS_CALLBACK onThreadEvent = OnThreadEvent;

bool EveryThreadStarted() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return true;  // nothing to wait by
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    bool all = true;
    EnterCriticalSection(&lock);
    for (BOOL more = Thread32First(snapshot, &entry); more && all;
         more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId() &&
            entry.th32ThreadID != GetCurrentThreadId())
            all = std::ranges::find(*started, entry.th32ThreadID) != started->end();
    LeaveCriticalSection(&lock);
    CloseHandle(snapshot);
    return all;
}

// Run by exit(), before the C runtime ends the process and its threads with it.
struct WaitAtExit {
    ~WaitAtExit() {
        while (!EveryThreadStarted()) WaitForSingleObject(threadStarted, INFINITE);
    }
} waitAtExit;

}  // namespace

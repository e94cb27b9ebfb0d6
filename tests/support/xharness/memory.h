// A process's memory as the kernel counts it (/proc/PID/status).
#pragma once

#include <sys/types.h>

#include <optional>

namespace xharness {

struct ProcessMemory {
    long rss_kib = 0;       // VmRSS: resident now
    long peak_rss_kib = 0;  // VmHWM: the most it was ever resident
};

// Nothing when the process does not exist.
std::optional<ProcessMemory> process_memory(pid_t pid);

}  // namespace xharness

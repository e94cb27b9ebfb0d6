/*
 * Picks a process's current and peak resident memory out of its /proc status file, scanning it
 * line by line for two labels.
 */
#include "xharness/memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace xharness {

std::optional<ProcessMemory> process_memory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    if (!status) return std::nullopt;
    ProcessMemory memory;
    bool rss = false;
    bool peak = false;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        long kib = 0;
        // "VmRSS:  1234 kB" gives "VmRSS:" and 1234; a line whose second field is no number
        // matches neither label.
        fields >> name >> kib;
        if (name == "VmRSS:")
            memory.rss_kib = kib, rss = true;
        else if (name == "VmHWM:")
            memory.peak_rss_kib = kib, peak = true;
    }
    // A zombie has no memory lines any more.
    if (!rss || !peak) return std::nullopt;
    return memory;
}

}  // namespace xharness

#include "fltk/x11/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace fltk_backend {

namespace {

// Fontconfig's parser takes about 84 KiB of stack for the system's configuration, more
// for each level of a person's nested includes. The stack is the program's own, so that
// the pages it touched are given back at the join, before the first frame's peak, where a
// stack of the thread library's would be kept for another thread; the page below it is a
// guard, which the thread library gives only the stacks it makes.
constexpr std::size_t kStackBytes = 1024 * 1024;

void* Load(void*) {
    FcInit();
    return nullptr;
}

}  // namespace

FontConfigurationLoad::FontConfigurationLoad()
    : guardBytes_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
    // A thread's first allocation would otherwise open a malloc arena of its own, whose
    // partly used pages stay beside the main heap's (70 to 100 KiB more at the peak, for
    // no start-up time the benchmark could tell); the program's threads share the one.
    mallopt(M_ARENA_MAX, 1);
    void* const mapping = mmap(nullptr, guardBytes_ + kStackBytes, PROT_READ | PROT_WRITE,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapping == MAP_FAILED) return;  // then the first use loads it, as it always did
    mapping_ = mapping;
    pthread_attr_t attributes;
    if (mprotect(mapping, guardBytes_, PROT_NONE) == 0 && pthread_attr_init(&attributes) == 0) {
        if (pthread_attr_setstack(&attributes, static_cast<char*>(mapping) + guardBytes_,
                                  kStackBytes) == 0)
            started_ = pthread_create(&thread_, &attributes, Load, nullptr) == 0;
        pthread_attr_destroy(&attributes);
    }
}

FontConfigurationLoad::~FontConfigurationLoad() {
    if (started_) pthread_join(thread_, nullptr);
    if (mapping_) munmap(mapping_, guardBytes_ + kStackBytes);
}

}  // namespace fltk_backend

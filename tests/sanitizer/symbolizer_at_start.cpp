// Linked into the sanitized program only (make test-sanitize). LeakSanitizer's check at exit
// matches each leak against the suppressions by the function names of its stack, from the
// allocation function on down. Its first symbolization reads the debug information of every
// loaded library (the sanitizer runtimes' own, compressed, most of all), and the first in
// each allocation function's unit parses that unit's lines: about 0.25 s of CPU in all,
// which on a loaded machine made the program's end take over a second. Done here, before
// main, the program ends as soon as it does without the leak check's symbolization.

#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

template <class Function>
void Symbolize(Function* function) {
    char name[64];
    __sanitizer_symbolize_pc(reinterpret_cast<void*>(function), "%f", name, sizeof name);
}

// The allocation functions that the libraries' kept memory comes from, at the top of each
// suppressed leak's stack.
struct SymbolizerAtStart {
    SymbolizerAtStart() {
        Symbolize(&malloc);
        Symbolize(&calloc);
        Symbolize(&realloc);
        Symbolize(&strdup);
        Symbolize(static_cast<void* (*)(std::size_t)>(&::operator new));
    }
} symbolizerAtStart;

}  // namespace

#pragma once
// The program whose fields a test drives: kelmarus on X11, or kelmarus.exe under Wine in
// the build of these tests for Wine (wine_fields_tests), so that each rule of the fields
// is checked once against both backends.

#ifdef KELMARUS_WINE_RUN
#include "wine_session.h"

struct FieldProgram {
    XServer server;
    WinePrefix prefix;
    WineProgram w{server, prefix};
};
#else
#include "program_instance.h"

struct FieldProgram {
    XServer server;
    ProgramInstance w{server};
};
#endif

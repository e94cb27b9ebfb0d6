#pragma once
// Model code that a backend runs from a native callback (an input handler, a paint): no
// exception may cross the toolkit's frames, so each is handed to the application object,
// which reports it, and the loop goes on.

#include <exception>
#include <functional>

// Runs the handler; an exception that escapes it is reported at once.
void Guarded(const std::function<void()>& handler);

// Runs the step and gives back the exception that escaped it (null when none), for a
// report once it is safe to open a box: a backend defers it past painting.
std::exception_ptr CatchEscaped(const std::function<void()>& step);

// Reports a caught exception through TApplication::HandleException; nothing without an
// application object.
void ReportEscaped(std::exception_ptr error);

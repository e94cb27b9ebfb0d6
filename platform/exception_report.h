#pragma once
// The text with which the application reports an exception that escaped a handler.

#include <string>
#include <string_view>

// The message, with a full stop appended when its last character sorts after the full
// stop by code, compared as an unsigned byte (so Windows-1251 letters count too). A
// message ending in a full stop, a bracket, '!' or a space stays as it is; an empty one
// stays empty. Windows-1251 in and out.
std::string ExceptionReportText(std::string_view message);

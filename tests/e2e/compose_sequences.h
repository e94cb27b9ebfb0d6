#pragma once
// Dead keys and Compose sequences of X's input method, as both programs' tests type them
// into the focused field.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "program_instance.h"

// The person's UTF-8 locale and its Compose table, with no input method server.
inline LaunchOptions& InComposeLocale(LaunchOptions& options) {
    return options.with_env("LANG=C.UTF-8")
        .without_env("LC_ALL")
        .without_env("LC_CTYPE")
        .without_env("XMODIFIERS");
}

// Types a dead key and two Compose sequences; the characters the field then holds, or
// nothing when a key could not be typed.
inline std::optional<std::string> TypeComposeSequences(Display* display) {
    // Each sequence gives a character of Windows-1251, so the field keeps it as it is.
    const struct {
        std::vector<const char*> keys;
        const char* gives;
    } sequences[] = {
        {{"dead_diaeresis", "Cyrillic_ie"}, "ё"},
        {{"Multi_key", "minus", "minus", "period"}, "–"},
        {{"Multi_key", "less", "less"}, "«"},
    };
    std::string typed;
    for (const auto& sequence : sequences) {
        for (const char* name : sequence.keys)
            if (!key(display, name)) {
                ADD_FAILURE() << "key " << name << " could not be typed";
                return std::nullopt;
            }
        typed += sequence.gives;
    }
    return typed;
}

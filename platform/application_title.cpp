/*
 * Derives the title from the path in two steps: cut out the bare file name, then lower its case
 * character by character.
 */
#include "application_title.h"

#include "utf8_character.h"

namespace {

std::string_view FileNameStem(std::string_view path) {
    const auto separator = path.find_last_of("/\\");
    if (separator != std::string_view::npos) path.remove_prefix(separator + 1);
    // Searched after the folders are gone, so their full stops don't count; without one the whole
    // name stays.
    return path.substr(0, path.find('.'));
}

}  // namespace

std::string TitleFromExePath(std::string_view pathUtf8) {
    std::string_view rest = FileNameStem(pathUtf8);
    std::string title;
    title.reserve(rest.size());
    bool first = true;
    while (!rest.empty()) {
        const std::size_t length = Utf8CharacterLength(rest);
        // An invalid byte has length 0 and is taken singly, so the loop still advances.
        const std::string_view character = rest.substr(0, length ? length : 1);
        if (first || !length)
            title += character;
        else
            title += Utf8LowerCase(character);
        rest.remove_prefix(character.size());
        first = false;
    }
    return title;
}

# embed_resources(TARGET name FILES file...)
# Builds a static library `name` that holds the bytes of each file, found at run time
# with FindResource("file name"). The files are turned into C++ sources at build time,
# so nothing is read from disk when the program runs.
function(embed_resources)
    cmake_parse_arguments(ARG "" "TARGET" "FILES" ${ARGN})
    set(sources "")
    set(entries "")
    foreach(file IN LISTS ARG_FILES)
        get_filename_component(path "${file}" ABSOLUTE)
        get_filename_component(name "${file}" NAME)
        string(MAKE_C_IDENTIFIER "${name}" id)
        set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded_${id}.cpp")
        add_custom_command(
            OUTPUT "${out}"
            COMMAND ${CMAKE_COMMAND} -DINPUT=${path} -DOUTPUT=${out} -DID=${id}
                    -P "${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake"
            DEPENDS "${path}" "${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake"
            COMMENT "Embedding ${name}")
        list(APPEND sources "${out}")
        string(APPEND entries "extern const std::span<const unsigned char> embedded_${id};\n")
        string(APPEND table "        {\"${name}\", embedded_${id}},\n")
    endforeach()
    set(index "${CMAKE_CURRENT_BINARY_DIR}/embedded_index.cpp")
    file(CONFIGURE OUTPUT "${index}" CONTENT [[
#include "embedded_resources.h"

#include <utility>

@entries@
std::span<const unsigned char> FindResource(std::string_view name) {
    static const std::pair<std::string_view, std::span<const unsigned char>> table[] = {
@table@    };
    for (const auto& [key, bytes] : table)
        if (key == name) return bytes;
    return {};
}
]] @ONLY)
    add_library(${ARG_TARGET} STATIC ${sources} "${index}")
    target_include_directories(${ARG_TARGET} PUBLIC "${CMAKE_SOURCE_DIR}/cmake/include")
endfunction()

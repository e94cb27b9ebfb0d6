# libjpeg for the Windows build: Debian's own libjpeg-turbo source package, the version of
# the libjpeg62-turbo the Linux build links, cross-built once into this build folder as a
# static library with its SIMD code (nasm). Later configurations find it there.
#
# The source is fetched with apt-get, but through a private sources list holding one
# deb-src line and private list and cache folders under the build folder: an update with
# the machine's own folders would replace its binary package lists with the source list.

set(KELMARUS_DEBIAN_MIRROR "http://deb.debian.org/debian" CACHE STRING
    "Debian archive the Windows build fetches libjpeg-turbo's source package from")
set(KELMARUS_DEBIAN_SUITE "bookworm" CACHE STRING "Debian suite of that source package")

function(kelmarus_libjpeg_turbo_version out)
    # The machine's own architecture: with wine32 an i386 libjpeg62-turbo is there as well.
    execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND dpkg-query -W [=[-f=${source:Version}]=] libjpeg62-turbo:${arch}
        OUTPUT_VARIABLE version RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR version STREQUAL "")
        message(FATAL_ERROR "libjpeg62-turbo is not installed; run tools/install-deps.sh")
    endif()
    set(${out} "${version}" PARENT_SCOPE)
endfunction()

# Runs apt-get with this build's own apt folders.
function(kelmarus_private_apt_get apt_dir)
    execute_process(
        COMMAND apt-get -q
                -o Dir::Etc::SourceList=${apt_dir}/sources.list
                -o Dir::Etc::SourceParts=${apt_dir}/sources.list.d
                -o Dir::State::Lists=${apt_dir}/lists
                -o Dir::Cache=${apt_dir}/cache
                -o APT::Sandbox::User=root
                ${ARGN}
        WORKING_DIRECTORY ${apt_dir}/..
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(kelmarus_fetch_libjpeg_turbo_source version work_dir)
    set(apt_dir "${work_dir}/apt")
    file(MAKE_DIRECTORY "${apt_dir}/sources.list.d" "${apt_dir}/lists/partial"
         "${apt_dir}/cache/archives/partial")
    file(WRITE "${apt_dir}/sources.list"
         "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
         "${KELMARUS_DEBIAN_MIRROR} ${KELMARUS_DEBIAN_SUITE} main\n")
    kelmarus_private_apt_get("${apt_dir}" update)
    kelmarus_private_apt_get("${apt_dir}" source "libjpeg-turbo=${version}")
endfunction()

# Sets libjpeg_turbo_PREFIX in the caller to the folder the static library is installed in.
function(kelmarus_libjpeg_turbo)
    kelmarus_libjpeg_turbo_version(version)
    string(REGEX REPLACE "^[0-9]+:" "" plain_version "${version}")
    string(REGEX REPLACE "-[^-]*$" "" upstream_version "${plain_version}")
    set(work_dir "${CMAKE_BINARY_DIR}/third_party/libjpeg-turbo-${plain_version}")
    set(prefix "${work_dir}/install")
    set(libjpeg_turbo_PREFIX "${prefix}" PARENT_SCOPE)
    if(EXISTS "${prefix}/lib/libjpeg.a")
        return()
    endif()

    message(STATUS "Fetching and cross-building libjpeg-turbo ${version} (once per build folder)")
    set(source_dir "${work_dir}/libjpeg-turbo-${upstream_version}")
    if(NOT EXISTS "${source_dir}/CMakeLists.txt")
        kelmarus_fetch_libjpeg_turbo_source("${version}" "${work_dir}")
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${source_dir} -B ${work_dir}/build
                -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
                -DCMAKE_BUILD_TYPE=Release
                -DCMAKE_INSTALL_PREFIX=${prefix}
                -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
                -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${work_dir}/build -j 6 --target install
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

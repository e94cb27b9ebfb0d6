# libjpeg for the Windows build: Debian's own libjpeg-turbo source package, cross-built once
# into this build folder as a static library with its SIMD code (nasm). Later
# configurations find it there.
#
# The source comes from the Debian archive that the machine's apt configuration uses
# (tools/debian-mirror.sh): the version of the libjpeg62-turbo the Linux build links, from
# the machine's own release, and when that cannot be had (a mirror may serve a release's
# tarballs but not its .dsc), the source of the current or the previous stable release.
# It is fetched with apt-get, but through a private sources list holding one deb-src line
# and private list and cache folders under the build folder: an update with the machine's
# own folders would replace its binary package lists with the source list.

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

# Runs apt-get or apt-cache (`tool`) with the private apt folders of `fetch_dir`, in that
# folder; sets `failed` to its exit code and `output` to what it printed.
function(kelmarus_private_apt fetch_dir tool failed output)
    set(apt_dir "${fetch_dir}/apt")
    execute_process(
        COMMAND ${tool} -q
                -o Dir::Etc::SourceList=${apt_dir}/sources.list
                -o Dir::Etc::SourceParts=${apt_dir}/sources.list.d
                -o Dir::State::Lists=${apt_dir}/lists
                -o Dir::Cache=${apt_dir}/cache
                -o APT::Sandbox::User=root
                ${ARGN}
        WORKING_DIRECTORY ${fetch_dir}
        RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE text)
    set(${failed} "${code}" PARENT_SCOPE)
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

# Prints why Debian `suite` gave no source, `why` and apt's errors in `output`, and adds
# that to the variable named `report_var`.
function(kelmarus_libjpeg_turbo_not_from report_var suite why output)
    string(REGEX MATCHALL "(^|\n)E: [^\n]*" errors "${output}")
    list(TRANSFORM errors STRIP)
    list(JOIN errors "; " errors)
    message(STATUS "libjpeg-turbo: not from Debian ${suite}: ${why} ${errors}")
    set(${report_var} "${${report_var}}\n  ${suite}: ${why} ${errors}" PARENT_SCOPE)
endfunction()

# Fetches a libjpeg-turbo source package and unpacks it into `source_dir`: from the first
# of the machine's own release, the stable and the oldstable release that serves one, the
# installed version where that release has it and the release's own otherwise.
function(kelmarus_fetch_libjpeg_turbo_source work_dir source_dir)
    kelmarus_libjpeg_turbo_version(installed)
    execute_process(COMMAND sh ${PROJECT_SOURCE_DIR}/tools/debian-mirror.sh
                    OUTPUT_VARIABLE mirror OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_VARIABLE why RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "No Debian archive to fetch libjpeg-turbo's source from: ${why}")
    endif()
    set(release "")
    if(EXISTS /etc/os-release)
        file(STRINGS /etc/os-release release REGEX "^VERSION_CODENAME=")
        string(REGEX REPLACE "^VERSION_CODENAME=\"?([^\"]*)\"?$" "\\1" release "${release}")
    endif()

    set(fetch_dir "${work_dir}/fetch")
    set(codenames "")
    set(report "")
    foreach(suite ${release} stable oldstable)
        file(REMOVE_RECURSE "${fetch_dir}")
        file(MAKE_DIRECTORY "${fetch_dir}/apt/sources.list.d" "${fetch_dir}/apt/lists/partial"
             "${fetch_dir}/apt/cache/archives/partial")
        file(WRITE "${fetch_dir}/apt/sources.list"
             "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
             "${mirror} ${suite} main\n")
        kelmarus_private_apt("${fetch_dir}" apt-get failed output update)
        if(failed)
            kelmarus_libjpeg_turbo_not_from(report ${suite} "no source list." "${output}")
            continue()
        endif()
        # stable and oldstable are releases by another name, which may have been tried.
        kelmarus_private_apt("${fetch_dir}" apt-get failed codename indextargets
                             --format [=[$(CODENAME)]=])
        string(STRIP "${codename}" codename)
        if(codename STREQUAL "")
            set(codename "${suite}")
        endif()
        if(codename IN_LIST codenames)
            continue()
        endif()
        list(APPEND codenames "${codename}")
        kelmarus_private_apt("${fetch_dir}" apt-cache failed output showsrc --only-source
                             libjpeg-turbo)
        string(REGEX MATCHALL "(^|\n)Version: [^\n]+" versions "${output}")
        list(TRANSFORM versions REPLACE "^\n?Version: " "")
        if(NOT versions)
            kelmarus_libjpeg_turbo_not_from(report ${codename} "no libjpeg-turbo." "${output}")
            continue()
        endif()
        list(GET versions 0 version)
        if(installed IN_LIST versions)
            set(version "${installed}")
        endif()
        kelmarus_private_apt("${fetch_dir}" apt-get failed output source --download-only
                             "libjpeg-turbo=${version}")
        if(failed)
            kelmarus_libjpeg_turbo_not_from(report ${codename} "${version} could not be fetched:"
                                           "${output}")
            continue()
        endif()
        string(REGEX REPLACE "^[0-9]+:" "" plain_version "${version}")
        file(REMOVE_RECURSE "${source_dir}")
        execute_process(
            COMMAND dpkg-source -x "${fetch_dir}/libjpeg-turbo_${plain_version}.dsc" "${source_dir}"
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
        message(STATUS "libjpeg-turbo ${version}: the source package of Debian ${codename} "
                       "(${suite}) from ${mirror}; the Linux build's libjpeg62-turbo is ${installed}")
        return()
    endforeach()
    message(FATAL_ERROR "No libjpeg-turbo source package could be fetched from ${mirror}:${report}")
endfunction()

# Sets libjpeg_turbo_PREFIX in the caller to the folder the static library is installed in,
# and libjpeg_turbo_SOURCE to the source it was built from (its licence texts go in the zip).
function(kelmarus_libjpeg_turbo)
    set(work_dir "${CMAKE_BINARY_DIR}/third_party/libjpeg-turbo")
    set(prefix "${work_dir}/install")
    set(source_dir "${work_dir}/source")
    set(libjpeg_turbo_PREFIX "${prefix}" PARENT_SCOPE)
    set(libjpeg_turbo_SOURCE "${source_dir}" PARENT_SCOPE)
    if(EXISTS "${prefix}/lib/libjpeg.a")
        return()
    endif()

    message(STATUS "Fetching and cross-building libjpeg-turbo (once per build folder)")
    if(NOT EXISTS "${source_dir}/CMakeLists.txt")
        kelmarus_fetch_libjpeg_turbo_source("${work_dir}" "${source_dir}")
    endif()
    # The toolchain file by its full path, found where CMake looks for it (the build folder,
    # then the source folder): only a first configuration stores it so, and one given again
    # as a relative path would be looked for in the nested build's own folders.
    set(toolchain "${CMAKE_BINARY_DIR}/${CMAKE_TOOLCHAIN_FILE}")
    if(NOT EXISTS "${toolchain}")
        cmake_path(ABSOLUTE_PATH CMAKE_TOOLCHAIN_FILE BASE_DIRECTORY "${CMAKE_SOURCE_DIR}"
                   OUTPUT_VARIABLE toolchain)
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${source_dir} -B ${work_dir}/build
                -DCMAKE_TOOLCHAIN_FILE=${toolchain}
                -DCMAKE_BUILD_TYPE=Release
                -DCMAKE_INSTALL_PREFIX=${prefix}
                -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
                -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON -DREQUIRE_SIMD=ON
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${work_dir}/build -j 6 --target install
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

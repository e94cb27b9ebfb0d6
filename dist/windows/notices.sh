#!/bin/sh
# notices.sh LICENSE JPEG_SOURCE MINGW_COPYRIGHT STAGE
# Writes STAGE/LICENSE.txt, the program's own licence, and STAGE/THIRD-PARTY.txt, the
# notices that the licences of what is linked into kelmarus.exe ask to go with it, both
# with Windows line ends. The texts are the libraries' own: libjpeg-turbo's LICENSE.md and
# README.ijg (which its terms ask to include) from the source the build compiled
# (JPEG_SOURCE), mingw-w64's (winpthread and the C runtime's
# start-up, getopt and printf code) from Debian's copyright file of the package it came in.
set -eu
license=$1 jpeg=$2 mingw=$3 stage=$4
crlf() { sed 's/\r*$/\r/'; }

crlf <"$license" >"$stage/LICENSE.txt"

jpeg_version=$(dpkg-parsechangelog -l "$jpeg/debian/changelog" -S Version)
mingw_version=$(dpkg-query -W -f='${Version}' mingw-w64-i686-dev)
gcc_version=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-i686-posix-runtime)
rule() { printf '\n%s\n%s\n\n' "$1" "$(echo "$1" | sed 's/./=/g')"; }
{
    cat <<TEXT
Software of others in kelmarus.exe

kelmarus.exe is a single file: the libraries below are linked into it. Their licences
ask that their notices go with the program; here they are, as the libraries give them.

- libjpeg-turbo $jpeg_version (Debian's source package), which reads the window's
  picture: the IJG License, the Modified (3-clause) BSD License and the zlib License.
  This software is based in part on the work of the Independent JPEG Group.
- mingw-w64 $mingw_version (Debian's mingw-w64-i686-dev): winpthread, the threads the C++
  runtime is built on, and parts of the C runtime (start-up code, getopt, the number
  formatting of printf). Their terms as Debian's copyright file of the package lists them.
- libgcc and libstdc++ of GCC (Debian's gcc-mingw-w64-i686-posix-runtime
  $gcc_version): the GPL version 3 with the GCC Runtime Library Exception,
  which lets a program compiled with GCC go under terms of its maker's choice
  and asks no notice.
TEXT
    rule "libjpeg-turbo: LICENSE.md"
    cat "$jpeg/LICENSE.md"
    rule "libjpeg-turbo: README.ijg"
    cat "$jpeg/README.ijg"
    rule "mingw-w64: from Debian's copyright file of mingw-w64-i686-dev"
    # The paragraphs of the parts linked in, and the licence texts they name.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /^Files: (\*|mingw-w64-crt\/gdtoa\/\*|mingw-w64-crt\/misc\/getopt\.c|mingw-w64-libraries\/winpthreads\/\*|mingw-w64-libraries\/winpthreads\/include\/pthread\.h)\n/ { print }
         /^License: (expat|BSD-2-clause-NetBSD|ISC)\n/ { print }' "$mingw"
} | crlf >"$stage/THIRD-PARTY.txt"

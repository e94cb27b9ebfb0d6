#!/bin/sh
# The window read and driven by a screen reader's library (screen_reader.py), on its own X
# server, session bus and accessibility bus as a desktop session has them: the bus launcher
# runs and has put its address on the root window (FINDS=root-window), or, as on Wayland,
# where it puts none, tells it on the session bus (FINDS=session-bus). The program is started
# without being told the address. Once it has ended, the socket the bridge made for readers
# is gone.
# usage: dbus-run-session -- screen_reader_test.sh KELMARUS SCRIPT FINDS
set -eu
program=$1 script=$2 finds=$3
tmp=$(mktemp -d)
launcher="" server="" kelmarus=""
cleanup() {
    for pid in $kelmarus $launcher $server; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

exec 3>"$tmp/display"
# -noreset: the launcher's address stays on the root window after it disconnects.
Xvfb -noreset -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
server=$!
exec 3>&-
i=0
until [ -s "$tmp/display" ]; do
    i=$((i + 1)); [ $i -lt 200 ] || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
DISPLAY=:$(cat "$tmp/display")
export DISPLAY

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/launcher.log" 2>&1 &
launcher=$!
i=0
until xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:'; do
    i=$((i + 1)); [ $i -lt 200 ] || { echo "no accessibility bus on the root window" >&2; exit 1; }
    sleep 0.05
done
unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE WAYLAND_DISPLAY
wayland=""
if [ "$finds" = session-bus ]; then
    xprop -root -remove AT_SPI_BUS
    wayland="WAYLAND_DISPLAY=wayland-kelmarus-test"  # a name only: FLTK 1.3 draws on X11
fi

mkdir -m 700 "$tmp/runtime"
env XDG_RUNTIME_DIR="$tmp/runtime" $wayland "$program" >"$tmp/program.log" 2>&1 &
kelmarus=$!
status=0
XDG_RUNTIME_DIR=$tmp/runtime /usr/bin/python3 "$script" || status=1

# Close's action ends the program.
i=0
while kill -0 "$kelmarus" 2>/dev/null; do
    i=$((i + 1)); [ $i -lt 400 ] || { echo "the program did not end after Close" >&2; exit 1; }
    sleep 0.05
done
wait "$kelmarus" || { echo "the program ended with status $?" >&2; status=1; }
kelmarus=""
if [ -s "$tmp/program.log" ]; then
    echo "the program wrote:" >&2; cat "$tmp/program.log" >&2; status=1
fi
left=$(ls "$tmp/runtime")
[ -z "$left" ] || { echo "left behind in XDG_RUNTIME_DIR: $left" >&2; status=1; }
exit $status

#!/bin/sh
# Starts the program installed under ROOT on its own Xvfb with openbox, as the desktop
# entry would, and checks that its window comes up: mapped, titled КЕЛМАРУС, showing its
# pink background picture, and carrying the WM_CLASS that the entry's StartupWMClass names
# (docks group the window with its launcher by it).
# usage: check_window.sh ROOT
set -eu
root=$1
export LC_ALL=C.UTF-8
desktop=$(ls "$root"/usr/share/applications/*.desktop)
program=$root/usr/bin/$(sed -n 's/^Exec=//p' "$desktop")
wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
tmp=$(mktemp -d)
pids=""
cleanup_processes() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    pids=""
}
cleanup() { cleanup_processes; rm -rf "$tmp"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Polls COMMAND for up to ten seconds.
wait_for() { i=0; until "$@"; do i=$((i + 1)); [ $i -lt 100 ] || return 1; sleep 0.1; done; }

rc=$(dirname "$0")/../support/openbox-rc.xml
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
alive() { kill -0 "$1" 2>/dev/null && echo running || echo gone; }
# An X server of its own with openbox on it, in the background (pids); says on standard
# error what did not come up and fails. -noreset keeps the server as it is between the
# short-lived clients below (xprop, xdotool).
start_desktop() {
    : >"$tmp/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" \
        2>"$tmp/xvfb.log" &
    xvfb=$!
    pids="$pids $xvfb"
    if ! wait_for grep -q '^[0-9][0-9]*$' "$tmp/display"; then
        echo "Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=:$(cat "$tmp/display")
    if ! wait_for xprop -root -len 0 WM_NAME >/dev/null 2>&1; then
        echo "Xvfb on $DISPLAY takes no connection (it is $(alive $xvfb)): $(cat "$tmp/xvfb.log")" >&2
        return 1
    fi
    openbox --sm-disable --config-file "$rc" >"$tmp/openbox.log" 2>&1 &
    pids="$pids $!"
    if ! wait_for wm_running; then
        echo "openbox did not start on $DISPLAY: $(cat "$tmp/openbox.log")" >&2
        echo "Xvfb is $(alive $xvfb): $(cat "$tmp/xvfb.log")" >&2
        return 1
    fi
}
# The desktop is the test's scaffolding, not what it checks: one that does not come up is
# reported, taken down and made once more before the test gives up.
if ! start_desktop 2>"$tmp/why"; then
    echo "retrying after: $(cat "$tmp/why")" >&2
    cleanup_processes
    start_desktop 2>"$tmp/why" || fail "$(cat "$tmp/why")"
fi

env -u LD_LIBRARY_PATH "$program" >"$tmp/program.log" 2>&1 &
pids="$pids $!"
# xdotool cannot match Cyrillic names, so compare each visible window's name exactly.
find_window() {
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        if [ "$(xprop -id "$w" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "КЕЛМАРУС"' ]; then
            echo "$w" >"$tmp/window"
            return 0
        fi
    done
    return 1
}
wait_for find_window || fail "no mapped window named КЕЛМАРУС: $(cat "$tmp/program.log")"
window=$(cat "$tmp/window")

xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the window is not viewable"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
[ "$class" = "$wmclass" ] || fail "WM_CLASS class is '$class', StartupWMClass is '$wmclass'"

# The picture is compiled in; an installed program that drew an empty window would have
# looked for it in the build tree. Its mean colour is pink: red well above green.
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "x=" $4 }
    /Absolute upper-left Y/ { print "y=" $4 } / Width:/ { print "w=" $2 } / Height:/ { print "h=" $2 }')"
wait_for sh -c "import -window root -crop ${w}x$h+$x+$y +repage '$tmp/window.png' 2>/dev/null &&
    convert '$tmp/window.png' -scale 1x1! -format '%[fx:int(255*(r-g))]' info: |
    awk '{ exit !(\$1 > 60) }'" ||
    fail "the window shows no pink picture; mean colour $(convert "$tmp/window.png" -scale 1x1! txt:- | tail -n 1)"
echo "window $window: КЕЛМАРУС, WM_CLASS class $class, ${w}x$h at $x,$y"

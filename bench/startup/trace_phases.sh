#!/bin/bash
# Where start-up time goes: runs the program and the floor program a few times each on
# an Xvfb with openbox of its own under `perf record` with user-space probes (uprobes) on
# the steps of start-up, and prints when each step began and how long it took, in ms
# after exec. Needs root (uprobes) and perf (Debian package linux-perf).
# Usage: trace_phases.sh PROGRAM FLOOR [RUNS]
set -euo pipefail
program=$(readlink -f "$1") floor=$(readlink -f "$2") runs=${3:-3}
tracefs=/sys/kernel/tracing
group=kelmarus_phases
work=$(mktemp -d)
lib() { readlink -f "$(ldconfig -p | awk -v n="$1" '$1 == n {print $NF; exit}')"; }
fltk=$(lib libfltk.so.1.3) fontconfig=$(lib libfontconfig.so.1) x11=$(lib libX11.so.6) xft=$(lib libXft.so.2)

# The file offset of a symbol: its address less its segment's address plus the
# segment's offset. nm -D for the shared libraries' exported symbols.
offset() {
    local file=$1 symbol=$2 table=${3:-}
    local address
    address=$(nm $table --defined-only "$file" | awk -v s="$symbol" '$3 == s {print $1; exit}')
    [ -n "$address" ] || { echo "no symbol $symbol in $file" >&2; exit 1; }
    local kind off vaddr paddr size memsize flags
    while read -r kind off vaddr paddr size memsize flags; do
        [ "$kind" = LOAD ] && [[ $flags == *E* ]] || continue
        if ((16#$address >= vaddr && 16#$address < vaddr + size)); then
            printf '0x%x\n' $((16#$address - vaddr + off))
            return
        fi
    done < <(readelf -lW "$file")
    echo "symbol $symbol of $file lies in no executable segment" >&2
    exit 1
}

probes=()
probe() {  # NAME FILE SYMBOL [-D]: a probe on entry and one on return
    local at
    at=$(offset "$2" "$3" "${4:-}")
    echo "p:$group/$1 $2:$at" >>"$tracefs/uprobe_events"
    echo "r:$group/$1_ret $2:$at" >>"$tracefs/uprobe_events"
    probes+=("$1" "$1_ret")
}

cleanup() {
    for p in "${probes[@]}"; do echo "-:$group/$p" >>"$tracefs/uprobe_events" 2>/dev/null || true; done
    [ -n "${openbox:-}" ] && kill "$openbox" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

probe main "$program" main
probe decode "$program" _Z10DecodeJpegSt4spanIKhLm18446744073709551615EEb
probe frame_extents "$program" _Z19RequestFrameExtentsb
probe floor_main "$floor" main
probe floor_decode "$floor" _Z10DecodeJpegSt4spanIKhLm18446744073709551615EEb
probe floor_draw "$floor" _ZN12_GLOBAL__N_113PictureWindow4drawEv
probe fl_open_display "$fltk" _Z15fl_open_displayv -D
probe fl_show "$fltk" _ZN9Fl_Window4showEv -D
probe double_flush "$fltk" _ZN16Fl_Double_Window5flushEv -D
probe XOpenIM "$x11" XOpenIM -D
probe FcInitLoadConfigAndFonts "$fontconfig" FcInitLoadConfigAndFonts -D
probe XftFontOpenPattern "$xft" XftFontOpenPattern -D

display=:$((100 + $$ % 800))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox --sm-disable --config-file "$(dirname "$0")/../../tests/support/openbox-rc.xml" >/dev/null 2>&1 &
openbox=$!
sleep 1

# One line per run: each step's start and duration (ms after exec); a step that ran more
# than once shows its first start and its total time.
report() {
    perf script -i "$1" -F time,event 2>/dev/null | awk -v group="$group" '
        { t = $1 + 0; e = $2; sub(":$", "", e); sub(".*:", "", e) }
        e == "sched_process_exec" { exec = t; next }
        e ~ /_ret$/ { s = substr(e, 1, length(e) - 4); if (s in open) {
                          total[s] += t - open[s]; delete open[s] } next }
        { open[e] = t; if (!(e in first)) { first[e] = t; order[++n] = e } }
        END { for (i = 1; i <= n; ++i) { e = order[i]
                  printf "  %s %.1f+%.1f", e, (first[e] - exec) * 1000, total[e] * 1000 }
              print "" }'
}

for run in $(seq "$runs"); do
    for subject in program floor; do
        args=("$program")
        [ "$subject" = floor ] && args=("$floor" 290 328)
        DISPLAY=$display timeout -s INT 1.5 perf record -q -e "$group:*" -e sched:sched_process_exec \
            -o "$work/$subject.data" -- "${args[@]}" >/dev/null 2>&1 || true
        echo "$subject run $run:$(report "$work/$subject.data")"
    done
done

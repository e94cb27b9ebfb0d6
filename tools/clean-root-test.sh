#!/usr/bin/env bash
# Runs the project's two commands on a clean clone inside a fresh Debian root, as a new
# user's machine or a hosted CI's container has it: only what they install there themselves
# can help them. The bare root (debootstrap minbase plus make) is cached per release as a
# tarball under /var/tmp; each run unpacks a new copy of it and deletes that copy afterwards.
# The root's apt reads the archive that this machine's apt configuration uses
# (tools/debian-mirror.sh), through its proxy if it has one. Needs root rights.
#
# usage: tools/clean-root-test.sh RELEASE STEP...      (or: make test-clean-root)
#   RELEASE   a Debian release by its code name: trixie, bookworm
#   STEP      run: `make run` in the root, until its window is shown on a virtual X server
#             outside it, then the window is closed; any other word: `CI=true make WORD`
#             (test, test-linux). The steps share the root, in the order given.
# Each step prints its time, its CPU time and the packages it installed.
set -euo pipefail

say() { echo "clean-root $release: $*"; }
fail() {
    echo "clean-root ${release:-}: $*" >&2
    exit 1
}
took() { # seconds
    printf '%d min %02d s' $(($1 / 60)) $(($1 % 60))
}

release=${1:-}
[ $# -ge 2 ] || fail "usage: $0 RELEASE STEP... (RELEASE: trixie, bookworm; STEP: run, or a make target)"
shift
[ "$(id -u)" -eq 0 ] || fail "the clean root cannot be made: it needs root rights (sudo make test-clean-root)"
for tool in debootstrap zstd; do
    command -v $tool >/dev/null || fail "the clean root cannot be made: $tool is not installed"
done
[ -f "/usr/share/debootstrap/scripts/$release" ] || fail "debootstrap does not know the release '$release'"
here=$(dirname "$0")
mirror=$("$here/debian-mirror.sh") || fail "the clean root cannot be made: no Debian archive to fetch it from"
security=$("$here/debian-mirror.sh" --security 2>/dev/null || true)
proxy=
eval "$(apt-config shell proxy Acquire::http::Proxy)"

repo=$(git -C "$here/.." rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
cache=${KELMARUS_ROOT_CACHE:-/var/tmp}

# The suites a container of that release has: the release, its updates and, where the
# machine has a security archive, its security updates.
sources="Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
[ -z "$security" ] || sources+="

Types: deb
URIs: $security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"

# The bare root in directory $1. policy-rc.d keeps packages from starting daemons in it,
# as in a container, so nothing outlives the suite there. Its apt sources are written at
# each run, so the cached root serves whatever mirror the machine uses then.
make_root() {
    http_proxy=$proxy debootstrap --variant=minbase --include=make "$release" "$1" "$mirror" ||
        fail "the clean root cannot be made: debootstrap failed (see above)"
    rm -f "$1/etc/apt/sources.list"
    printf '#!/bin/sh\nexit 101\n' >"$1/usr/sbin/policy-rc.d"
    chmod 755 "$1/usr/sbin/policy-rc.d"
    chroot "$1" apt-get clean
    rm -rf "$1"/var/lib/apt/lists/*
}

# The tarball's name carries a hash of the recipe, so a changed recipe makes a new one.
key=$({ declare -f make_root && echo "$release"; } | sha256sum | cut -c1-12)
tarball=$cache/kelmarus-$release-minbase-$key.tar.zst

root=$(mktemp -d "$cache/kelmarus-root.XXXXXX")
root=$(realpath "$root")
chmod 755 "$root" # as a root directory is, so that apt and daemons' users can enter it
mounted=()
xvfb=

kill_inside() { # [name]: the processes whose root is the copy, or only those of that name
    local sig p found
    for sig in TERM KILL; do
        found=
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] || continue
            [ -z "${1:-}" ] || [ "$(cat "$p/comm" 2>/dev/null)" = "$1" ] || continue
            kill -s "$sig" "${p#/proc/}" 2>/dev/null && found=1
        done
        [ -z "$found" ] || sleep 2
    done
}

# On every way out: end what still runs in the root, unmount (lazily when busy), and delete
# the copy, never crossing into a file system that is still mounted there.
cleanup() {
    trap - EXIT INT TERM
    kill_inside
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    local i m
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        m=${mounted[i]}
        umount "$m" 2>/dev/null || umount -l "$m" || echo "clean-root: could not unmount $m" >&2
    done
    if grep -q " $root/" /proc/self/mountinfo; then
        echo "clean-root: $root is left behind: something is still mounted in it" >&2
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

begin=$(date +%s)
if [ -f "$tarball" ]; then
    how="reused from $tarball"
else
    # One run makes it; a concurrent run waits for it. Failures leave no tarball behind.
    (
        flock 9
        [ -f "$tarball" ] && exit 0
        bare=$(mktemp -d "$cache/kelmarus-bare.XXXXXX")
        trap 'rm -rf --one-file-system "$bare" "$tarball.part"' EXIT
        trap 'exit 130' INT
        trap 'exit 143' TERM
        make_root "$bare"
        tar -C "$bare" --numeric-owner --zstd -cf "$tarball.part" .
        mv "$tarball.part" "$tarball"
    ) 9>"$cache/kelmarus-$release-minbase.lock"
    how="made with debootstrap from $mirror and cached as $tarball"
fi
tar -C "$root" --numeric-owner --zstd -xpf "$tarball"
printf '%s\n' "$sources" >"$root/etc/apt/sources.list.d/debian.sources"
[ -z "$proxy" ] || printf 'Acquire::http::Proxy "%s";\n' "$proxy" >"$root/etc/apt/apt.conf.d/01proxy"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet --no-hardlinks "$repo" "$root/src/kelmarus"
git -C "$root/src/kelmarus" checkout --quiet --detach "$commit"
[ -z "$(git -C "$repo" status --porcelain)" ] || say "uncommitted changes in $repo are not tested"
say "root: $how; fresh copy with a clone of $commit in $(took $(($(date +%s) - begin)))"

mount_in() {
    mount "$@" || fail "the clean root cannot be made: ${*: -1} cannot be mounted"
    mounted+=("${*: -1}")
}
mount_in -t proc proc "$root/proc"
mount_in -t sysfs -o ro sysfs "$root/sys"
mount_in --bind /dev "$root/dev"
mount --make-slave "$root/dev"
mount_in --bind /dev/pts "$root/dev/pts"
mount_in -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"

# `make WHAT` in the root's clone, in the background so that a signal to this script is
# handled at once; sets $pid.
make_in_root() { # what [VARIABLE=value...]
    local what=$1
    shift
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        "$@" sh -c "cd /src/kelmarus && exec make $what" </dev/null &
    pid=$!
}

# make run: a virtual X server outside the root, reached from inside through its abstract
# socket; the step ends when the program's window is mapped there, and the window is closed.
# -noreset: the server would otherwise reset each time a look at its windows disconnects,
# refusing the program's connection meanwhile.
run_until_window() {
    command -v Xvfb >/dev/null && command -v xwininfo >/dev/null ||
        fail "the run step needs Xvfb and xwininfo outside the root (xvfb, x11-utils)"
    local fifo display window shown=
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -nolisten tcp -ac -noreset -screen 0 1280x1024x24 3>"$fifo" 2>/dev/null &
    xvfb=$!
    read -r display <"$fifo"
    rm -f "$fifo"
    make_in_root run DISPLAY=":$display"
    local deadline=$(($(date +%s) + 1200))
    while kill -0 "$pid" 2>/dev/null; do
        if [ "$(date +%s)" -gt "$deadline" ]; then
            say "run: no window within 20 minutes"
            break
        fi
        # The program's top-level window by its class, once it is viewable.
        window=$(xwininfo -display ":$display" -root -children 2>/dev/null |
            awk '/\("kelmarus" "Kelmarus"\)/ { print $1; exit }')
        if [ -n "$window" ] && xwininfo -display ":$display" -id "$window" | grep -q 'Map State: IsViewable'; then
            shown=1
            break
        fi
        sleep 0.2
    done
    if [ -n "$shown" ]; then
        say "run: the window is shown"
        kill_inside kelmarus
    else
        kill_inside
    fi
    wait "$pid" || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
    [ -n "$shown" ] || return 1
}

history=$root/var/log/apt/history.log
cpu_seconds() { # user and system time of this script's finished children (cutime, cstime)
    awk -v hz="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); printf "%d", ($14 + $15) / hz }' "/proc/$$/stat"
}
status=0
summary=()
for step in "$@"; do
    before=0
    [ ! -f "$history" ] || before=$(wc -l <"$history")
    start=$(date +%s) cpu=$(cpu_seconds) step_status=0
    if [ "$step" = run ]; then
        say "make run in $root/src/kelmarus"
        run_until_window || step_status=$?
    else
        say "CI=true make $step in $root/src/kelmarus"
        make_in_root "$step" CI=true
        wait "$pid" || step_status=$?
    fi
    end=$(date +%s)
    # apt's own log tells how many packages the step installed and when it was done with them.
    new=$(tail -n +$((before + 1)) "$history" 2>/dev/null || true)
    installed=$(grep '^Install: ' <<<"$new" | grep -o '[^ ,]*:[a-z0-9]* (' | wc -l || true)
    done_at=$(sed -n 's/^End-Date: //p' <<<"$new" | tail -n 1)
    packages="no packages installed"
    if [ -n "$done_at" ]; then
        done_at=$(TZ=UTC date -d "$done_at" +%s)
        packages="$installed packages installed in $(took $((done_at - start))), then $(took $((end - done_at)))"
    fi
    line="$step: $(took $((end - start))) ($packages), $(took $(($(cpu_seconds) - cpu))) of CPU time, exit status $step_status"
    say "$line"
    summary+=("$line")
    if [ "$step_status" -ne 0 ]; then
        status=$step_status
        break
    fi
done
[ ${#summary[@]} -lt 2 ] || for line in "${summary[@]}"; do say "$line"; done
say "all in $(took $(($(date +%s) - begin))), exit status $status"
exit "$status"

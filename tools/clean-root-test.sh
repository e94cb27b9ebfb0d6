#!/usr/bin/env bash
# Runs `CI=true make test` on a clean clone inside a fresh Debian 12 root, as hosted CI runs
# the project in a new container: only what `make test` installs there itself can help it.
# The bare root (debootstrap minbase plus make) is cached as a tarball under /var/tmp; each
# run unpacks a new copy of it and deletes that copy afterwards. Needs root rights.
# Usage: tools/clean-root-test.sh     (or: make test-clean-root)
set -euo pipefail

say() { echo "clean-root: $*"; }
fail() {
    echo "clean-root: $*" >&2
    exit 1
}
took() { # start [end]
    local s=$((${2:-$(date +%s)} - $1))
    printf '%d min %02d s' $((s / 60)) $((s % 60))
}

[ "$(id -u)" -eq 0 ] || fail "the clean root cannot be made: it needs root rights (sudo make test-clean-root)"
command -v debootstrap >/dev/null || fail "the clean root cannot be made: debootstrap is not installed"
command -v zstd >/dev/null || fail "the clean root cannot be made: zstd is not installed"

repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
cache=${KELMARUS_ROOT_CACHE:-/var/tmp}

# The suites a Debian 12 container has: the release, its updates and its security updates.
sources='Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'

# The bare root in directory $1. policy-rc.d keeps packages from starting daemons in it,
# as in a container, so nothing outlives the suite there.
make_root() {
    debootstrap --variant=minbase --include=make bookworm "$1" http://deb.debian.org/debian ||
        fail "the clean root cannot be made: debootstrap failed (see above)"
    rm -f "$1/etc/apt/sources.list"
    printf '%s\n' "$sources" >"$1/etc/apt/sources.list.d/debian.sources"
    printf '#!/bin/sh\nexit 101\n' >"$1/usr/sbin/policy-rc.d"
    chmod 755 "$1/usr/sbin/policy-rc.d"
    chroot "$1" apt-get clean
    rm -rf "$1"/var/lib/apt/lists/*
}

# The tarball's name carries a hash of the recipe, so a changed recipe makes a new one.
key=$({ declare -f make_root && echo "$sources"; } | sha256sum | cut -c1-12)
tarball=$cache/kelmarus-bookworm-minbase-$key.tar.zst

root=$(mktemp -d "$cache/kelmarus-root.XXXXXX")
root=$(realpath "$root")
chmod 755 "$root" # as a root directory is, so that apt and daemons' users can enter it
mounted=()

kill_inside() {
    local sig p found
    for sig in TERM KILL; do
        found=
        for p in /proc/[0-9]*; do
            if [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ]; then
                kill -s "$sig" "${p#/proc/}" 2>/dev/null && found=1
            fi
        done
        [ -z "$found" ] || sleep 2
    done
}

# On every way out: end what still runs in the root, unmount (lazily when busy), and delete
# the copy, never crossing into a file system that is still mounted there.
cleanup() {
    trap - EXIT INT TERM
    kill_inside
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
start=$begin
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
    ) 9>"$cache/kelmarus-bookworm-minbase.lock"
    how="made with debootstrap and cached as $tarball"
fi
tar -C "$root" --numeric-owner --zstd -xpf "$tarball"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet --no-hardlinks "$repo" "$root/src/kelmarus"
git -C "$root/src/kelmarus" checkout --quiet --detach "$commit"
[ -z "$(git -C "$repo" status --porcelain)" ] || say "uncommitted changes in $repo are not tested"
say "root: $how; fresh copy with a clone of $commit in $(took "$start")"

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

history=$root/var/log/apt/history.log
before=0
[ ! -f "$history" ] || before=$(wc -l <"$history")
say "running CI=true make test in $root/src/kelmarus"
start=$(date +%s)
# In the background, so that a signal to this script is handled at once.
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    CI=true sh -c 'cd /src/kelmarus && exec make test' </dev/null &
status=0
wait $! || status=$?

# make test installs the packages first; apt's own log tells when it was done with them.
new=$(tail -n +$((before + 1)) "$history" 2>/dev/null || true)
done_at=$(sed -n 's/^End-Date: //p' <<<"$new" | tail -n 1)
if [ -n "$done_at" ]; then
    installed=$(grep '^Install: ' <<<"$new" | grep -o '[^ ,]*:[a-z0-9]* (' | wc -l || true)
    done_at=$(TZ=UTC date -d "$done_at" +%s)
    say "packages: $installed installed by make test in $(took "$start" "$done_at")"
    start=$done_at
else
    say "packages: none installed by make test"
fi
say "suite: $(took "$start"), exit status $status; all in $(took "$begin")"
exit "$status"

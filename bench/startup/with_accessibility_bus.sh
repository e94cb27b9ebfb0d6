#!/bin/sh
# Runs a command with an accessibility bus of its own, as a desktop has while a screen reader
# is on: the bus launcher on a private session bus, its address in AT_SPI_BUS_ADDRESS, so
# that every program the command starts finds it (make bench-startup-bus).
# usage: dbus-run-session -- with_accessibility_bus.sh COMMAND...
set -eu
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
i=0
until address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
                org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' '); [ -n "$address" ]; do
    i=$((i + 1)); [ $i -lt 200 ] || { echo "no accessibility bus" >&2; exit 1; }
    sleep 0.05
done
AT_SPI_BUS_ADDRESS=$address "$@"

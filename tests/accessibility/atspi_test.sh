#!/usr/bin/env bash
# Starts the real pelzor on the sample archive (and one encrypted entry) in a real X server with a
# private session bus and the accessibility bus, and lets atspi_check.py
# look at it as a screen reader would.
#   atspi_test.sh PELZOR SAMPLE_ARCHIVE ATSPI_CHECK_PY
# Exits 77 (skipped) when Xvfb, the session bus, the AT-SPI bus or pyatspi
# is missing.
set -euo pipefail
pelzor=$1 sample=$2 check=$3

skip() { echo "SKIPPED: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session (package dbus-daemon)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no AT-SPI bus launcher (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no pyatspi (package python3-pyatspi)"

scratch=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime XDG_CACHE_HOME=$scratch/cache
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/pelzor" && chmod 700 "$XDG_RUNTIME_DIR"
# Set up already: no first-start dialogs.
printf '[Pelzor]\nOpenDir=%s\n' "$scratch" >"$XDG_CONFIG_HOME/pelzor/Pelzor.ini"
cp "$sample" "$scratch/sample.zip"
# One encrypted entry besides the sample's four (the password on zip's
# command line only to make the fixture).
printf 'locked\n' >"$scratch/locked.txt"
(cd "$scratch" && zip -q -P fixture-pw sample.zip locked.txt && rm locked.txt)
unset QT_QPA_PLATFORM
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || skip "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=:$(head -n 1 "$scratch/display")

# Inside a private session bus: the accessibility bus is started on
# demand; the checker starts the program and reports.
dbus-run-session -- /usr/bin/python3 "$check" "$pelzor" "$scratch/sample.zip" "$scratch/pelzor.log"

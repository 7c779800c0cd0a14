#!/usr/bin/env bash
# The program opens its window on the display and closes cleanly when asked
# to end; without a display it says what it needs and fails.
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_STATE_HOME=$scratch/state
# Qt, Mesa and D-Bus keep allocations for the life of the process.
export ASAN_OPTIONS=detect_leaks=0

message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
if [[ $status -ne 1 || $message != *"needs a display"* ]]; then
    echo "without a display: exit $status, message: $message"
    exit 1
fi

if [[ -z ${DISPLAY:-} ]]; then
    echo "no X display to start the program on"
    exit 1
fi
env -u QT_QPA_PLATFORM "$program" &
pid=$!
# The log opens during start-up; the window follows it.
for _ in $(seq 100); do
    [[ -f $XDG_STATE_HOME/JUVL/yvdlog.txt ]] && break
    sleep 0.2
done
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "the program ended during start-up with exit $?"
    exit 1
fi
kill -TERM "$pid"
wait "$pid"
status=$?
if [[ $status -ne 0 ]]; then
    echo "closing: exit $status"
    exit 1
fi
grep -q '^maximized=' "$XDG_CONFIG_HOME/JUVL/Profile.ini" || {
    echo "the window's state was not kept at close"
    exit 1
}

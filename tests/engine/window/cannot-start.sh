#!/usr/bin/env bash
# cannot-start.sh PROGRAM: where it cannot run, the program says why in one line and fails.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work

refuses() {
    if "$1" >"$work/output" 2>&1 || [[ $(wc -l <"$work/output") != 1 ]] || ! grep "$2" "$work/output"; then
        echo "expected one line about '$2' and a failure, got:"
        cat "$work/output"
        exit 1
    fi
}

refuses "$1" "no display"
DISPLAY=:6553 refuses "$1" "cannot open a window"
mkdir "$work/bin"
cp "$1" "$work/bin/alone"
refuses "$work/bin/alone" "no resources"

#!/usr/bin/env bash
# own-display.sh SCREEN COMMAND...: runs COMMAND on a virtual X display of its own, with one screen of SCREEN (as
# 800x600x24). The server takes the first number that no other display holds and says which, so that displays started
# at the same moment never share one.
set -euo pipefail
work=$(mktemp -d)
: >"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 "$1" 3>"$work/display" 2>"$work/log" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$work"' EXIT

# It writes the number, and the end of its line, once it takes connections.
display=
for _ in $(seq 600); do
    if read -r display <"$work/display"; then break; fi
    if ! kill -0 $server 2>/dev/null; then break; fi
    sleep 0.05
done
if [[ -z $display ]]; then
    echo "the X server did not start:"
    cat "$work/log"
    exit 1
fi
unset XAUTHORITY
DISPLAY=:$display "${@:2}"

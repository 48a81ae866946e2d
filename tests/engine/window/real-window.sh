#!/usr/bin/env bash
# real-window.sh PROGRAM KEEPING: works the real window with a real pointer and keyboard, and watches its pixels. The display
# is as high as half the design size and a title bar, so coordinates are half the design's, from the top left. KEEPING is
# where the frame must be kept: "in place" or "in a texture".
set -euo pipefail
work=$(mktemp -d)
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
XDG_DATA_HOME=$work SDL_AUDIODRIVER=dummy LANGUAGE=en KORVELLO_DEBUG=1 "$1" 2>"$work/log" &
program=$!
trap 'kill -9 $program 2>/dev/null || true; rm -rf "$work"' EXIT

# eventually WHAT COMMAND...
eventually() {
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.1
    done
    echo "never happened: $1"
    cat "$work/log"
    exit 1
}
has_window() { window=$(xdotool search --onlyvisible --name '^Korvello$'); }
grid() { import -window "$window" -crop 300x440+40+115 +repage -format '%#' info:; }
grid_is() { [[ $(grid) == "$1" ]]; }
grid_is_not() { ! grid_is "$1"; }
top_bar_is_walnut() { [[ $(import -window "$window" -format '%[fx:p{10,10}.r>p{10,10}.g+0.1]' info:) == 1 ]]; }
point() { xdotool mousemove --window "$window" "$@"; }

eventually "a window" has_window
[[ $(xdotool getwindowgeometry "$window") == *375x667* ]]
eventually "the hall" top_bar_is_walnut
all_games=$(grid)

point 229 100 click 1
eventually "a click on the third tab" grid_is_not "$all_games"
point 64 100 click 1
eventually "a click on the first tab" grid_is "$all_games"

point 280 470 mousedown 1
point 280 520
eventually "a drag pulling the grid" grid_is_not "$all_games"
xdotool mouseup 1
eventually "the grid springing back" grid_is "$all_games"

xdotool windowunmap --sync "$window" windowmap --sync "$window"
eventually "the window drawn again after it was hidden" grid_is "$all_games"

xdotool windowfocus --sync "$window" key Escape
eventually "Esc asking whether to quit" grid_is_not "$all_games"
xdotool key Escape
eventually "Esc closing the question" grid_is "$all_games"

kill -TERM $program
wait $program
if grep error: "$work/log"; then exit 1; fi
if ! grep -q "the frame is kept $2\$" "$work/log"; then
    echo "the frame is not kept $2:"
    cat "$work/log"
    exit 1
fi

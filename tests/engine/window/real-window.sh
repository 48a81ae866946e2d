#!/usr/bin/env bash
# real-window.sh PROGRAM KEEPING: works the real window with a real pointer and keyboard, covers it with another window and
# changes its size, and watches its pixels. The display is as high as half the design size and a title bar, so
# coordinates are half the design's, from the top left. KEEPING is where the frame must be kept: "in place" or "in a
# texture".
set -euo pipefail
work=$(mktemp -d)
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
XDG_DATA_HOME=$work SDL_AUDIODRIVER=dummy LANGUAGE=en KORVELLO_DEBUG=1 "$1" 2>"$work/log" &
program=$!
trap 'kill -9 $program 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "$0")/../../support/eventually.sh"
logs=("$work/log")
has_window() { window=$(xdotool search --onlyvisible --name '^Korvello$'); }
grid() { import -window "$window" -crop 300x440+40+115 +repage -format '%#' info:; }
grid_is() { [[ $(grid) == "$1" ]]; }
grid_is_not() { ! grid_is "$1"; }
is_walnut() { [[ $(import -window "$window" -format "%[fx:p{$1}.r>p{$1}.g+0.1]" info:) == 1 ]]; }
top_bar_is_walnut() { is_walnut 10,10; }
bottom_bar_is_walnut() { is_walnut 10,h-10; }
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

# Another program's window over the grid, which leaves nothing of ours where it was.
read -r left top < <(xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
xlogo -geometry "200x200+$((left + 60))+$((top + 200))" &
cover=$!
eventually "another window over ours" grid_is_not "$all_games"
kill $cover
wait $cover || true
eventually "the grid drawn again where it was uncovered" grid_is "$all_games"

# A frame drawn at the old size would stand lower than the window, and hide its bottom bar.
xdotool windowsize --sync "$window" 300 534
eventually "the hall drawn whole at a smaller size" bottom_bar_is_walnut
xdotool windowsize --sync "$window" 375 667
eventually "the hall drawn whole at its first size again" grid_is "$all_games"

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

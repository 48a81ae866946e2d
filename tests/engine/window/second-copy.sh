#!/usr/bin/env bash
# second-copy.sh PROGRAM DRIVER: a second copy of the real program, started on the data folder of one that runs, says in
# a window of its own that Korvello is already open, writes nothing there, and ends when that window is dismissed with
# Return, Esc or its button. The first copy goes on, and what it saves afterwards lands.
set -euo pipefail
work=$(mktemp -d)
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work SDL_AUDIODRIVER=dummy LANGUAGE=en KORVELLO_DEBUG=1
"$1" 2>"$work/first.log" &
first=$!
second=
trap 'kill -9 $first $second 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "$0")/../../support/eventually.sh"
logs=("$work/first.log" "$work/second.log")
has_window() { window=$(xdotool search --onlyvisible --name '^Korvello$'); }
is_walnut() { [[ $(import -window "$window" -format "%[fx:p{$1}.r>p{$1}.g+0.1]" info:) == 1 ]]; }
hall_is_shown() { is_walnut 10,10; }
# The message window names itself in a way that a search by name misses, and is the only dialog on the display.
has_message() {
    for candidate in $(xdotool search --class ''); do
        if xprop -id "$candidate" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q DIALOG; then
            message=$candidate
            return
        fi
    done
    return 1
}
has_ended() { ! kill -0 "$second" 2>/dev/null; }
# What lies in the data folder, to the nanosecond.
folder() { find "$work/korvello" -printf '%p %s %T@\n' | sort; }

eventually "a window" has_window
eventually "the hall" hall_is_shown
before=$(folder)

for dismissal in Return Escape button; do
    "$1" 2>"$work/second.log" &
    second=$!
    eventually "a message from the second copy, to be dismissed with $dismissal" has_message
    grep -q "Korvello is already open on $work/korvello/" "$work/second.log"
    if [[ $dismissal == button ]]; then
        read -r width height < <(xdotool getwindowgeometry "$message" | sed -n 's/ *Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2/p')
        xdotool mousemove --window "$message" $((width / 2)) $((height - 28)) click 1
    else
        xdotool windowfocus --sync "$message" key "$dismissal"
    fi
    eventually "the second copy ending once its message is dismissed with $dismissal" has_ended
    if wait "$second"; then
        echo "the second copy ended with success"
        exit 1
    fi
    second=
    kill -0 "$first"
    if [[ $(folder) != "$before" ]]; then
        echo "the data folder changed while the second copy ran:"
        diff <(echo "$before") <(folder) || true
        exit 1
    fi
done

# The sound switch, at (637, 133) of the design, in a window of half its size.
xdotool mousemove --window "$window" 318 600 click 1
sleep 1
kill -TERM $first
wait $first
if grep error: "$work"/*.log; then exit 1; fi
printf 'wait 2.5\ndump\n' | "$2" --data "$work/korvello" | tail -n 1 | grep -q btn_sound_close.png || {
    echo "the first copy's save after the second was refused did not land"
    exit 1
}

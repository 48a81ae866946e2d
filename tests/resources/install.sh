#!/usr/bin/env bash
# install.sh BUILD_FOLDER: installs, moves the installation, and starts it through a link from somewhere else.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
[[ -f $work/moved/share/applications/korvello.desktop && -f $work/moved/share/icons/hicolor/256x256/apps/korvello.png ]]
ln -s "$work/moved/bin/korvello" "$work/link"

cd /
touch "$work/log"
XDG_DATA_HOME=$work SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy KORVELLO_DEBUG=1 "$work/link" 2>"$work/log" &
for _ in $(seq 600); do
    grep -q -e "first frame" -e error: "$work/log" && break
    sleep 0.1
done
kill -TERM $!
wait $!
cat "$work/log"
grep -q "first frame" "$work/log"
if grep -q error: "$work/log"; then exit 1; fi

#!/usr/bin/env bash
# sounds.sh RESOURCE_ROOT: decodes every sound as the game does, measures it with sox, and prints a line for each.
set -euo pipefail
cd "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# level ROW [EFFECT...]: a figure in decibels from sox's statistics of the sound in hand.
level() { sox "$work/sound.wav" -n "${@:2}" stats 2>&1 | awk -v row="$1" 'index($0, row) == 1 { print $4 + 0 }'; }
holds() { awk "BEGIN { exit !($1) }"; }

failed=0
count=0
while read -r file; do
    ffmpeg -nostdin -v error -y -i "$file" -c:a pcm_f32le "$work/sound.wav"
    seconds=$(soxi -V1 -D "$work/sound.wav")
    peak=$(level "Pk lev dB")
    loudest=$(level "RMS Pk dB" pad 0.3 0.3)
    faults=""
    holds "$peak < -0.3" || faults+=" CLIPS"
    holds "$loudest > -36" || faults+=" TOO-QUIET"
    holds "$loudest < -12" || faults+=" TOO-LOUD"

    if holds "$seconds >= 40"; then
        # Where the end meets the start, a gap would be a hush and a click a burst of high notes.
        treble=$(level "Pk lev dB" highpass 8000)
        sox -V1 "|sox -V1 $work/sound.wav -p trim -0.1" "|sox -V1 $work/sound.wav -p trim 0 0.1" "$work/seam.wav"
        mv "$work/seam.wav" "$work/sound.wav"
        holds "$(level "RMS lev dB" trim 0.085 0.015) > -75" || faults+=" GAP"
        holds "$(level "Pk lev dB" highpass 8000 trim 0.095 0.01) <= $treble" || faults+=" CLICK"
    fi

    printf '%-50s %6.2f s  peak %5.1f dB  loudest %5.1f dB%s\n' "$file" "$seconds" "$peak" "$loudest" "$faults"
    [[ -z $faults ]] || failed=1
    count=$((count + 1))
done < <(find . -name '*.wav' -o -name '*.mp3' -o -name '*.m4a' | sort)

((count > 0 && failed == 0))

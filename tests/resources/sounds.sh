#!/usr/bin/env bash
# sounds.sh RESOURCE_ROOT: decodes every sound as the game does, measures it with sox and with ffmpeg's loudness meter,
# and prints a line for each.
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

    # Silence after the sound gives a short effect whole 400 ms blocks to be measured in.
    ffmpeg -nostdin -hide_banner -i "$work/sound.wav" -af \
        "apad=pad_dur=0.4,ebur128=peak=true:metadata=1,ametadata=print:key=lavfi.r128.M:file=$work/momentary.txt" \
        -f null - 2>"$work/meter.txt"
    integrated=$(awk '$1 == "I:" { value = $2 } END { print value }' "$work/meter.txt")
    truepeak=$(awk '$1 == "Peak:" { print $2; exit }' "$work/meter.txt")
    loudest=$(awk -F= '/^lavfi.r128.M=/ && ($2 + 0 > most || most == "") { most = $2 + 0 } END { print most }' \
        "$work/momentary.txt")

    faults=""
    holds "$peak < -1 && $truepeak <= -1" || faults+=" CLIPS"
    if [[ $(basename "$file") == bg* ]]; then
        holds "$integrated >= -25" || faults+=" TOO-QUIET"
        holds "$integrated <= -20" || faults+=" TOO-LOUD"
    else
        holds "$loudest >= -30" || faults+=" TOO-QUIET"
        holds "$loudest <= -13" || faults+=" TOO-LOUD"
    fi

    if holds "$seconds >= 40"; then
        # Where the end meets the start, a gap would be a hush and a click a burst of high notes.
        treble=$(level "Pk lev dB" highpass 8000)
        sox -V1 "|sox -V1 $work/sound.wav -p trim -0.1" "|sox -V1 $work/sound.wav -p trim 0 0.1" "$work/seam.wav"
        mv "$work/seam.wav" "$work/sound.wav"
        holds "$(level "RMS lev dB" trim 0.085 0.015) > -75" || faults+=" GAP"
        holds "$(level "Pk lev dB" highpass 8000 trim 0.095 0.01) <= $treble" || faults+=" CLICK"
    fi

    printf '%-46s %6.2f s  %6.1f LUFS  loudest %6.1f LUFS  peak %5.1f dB  true peak %5.1f dB%s\n' \
        "$file" "$seconds" "$integrated" "$loudest" "$peak" "$truepeak" "$faults"
    [[ -z $faults ]] || failed=1
    count=$((count + 1))
done < <(find . -name '*.wav' -o -name '*.mp3' -o -name '*.m4a' | sort)

((count > 0 && failed == 0))

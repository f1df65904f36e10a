# Shared by the sound renderers: a scratch folder, error reporting and the last steps of every sound.

set -euo pipefail
export LC_ALL=C

# Encoding overshoots a little, so peaks stay this many decibels below full scale.
readonly kCeiling=-2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What an error is blamed on: a file, and its line where that is known.
place=$1

fail() {
    echo "$place: $*" >&2
    exit 1
}

# Runs sox with repeatable noise. Any message is an error, because sox only warns about clipping.
run_sox() {
    local message
    message=$(sox -R -V2 "$@" 2>&1) && [[ -z $message ]] || fail "${message%%$'\n'*}"
}

# close_loop FILE SAMPLES: cuts a sound to length and lays what rang on over its start, so it repeats without a seam.
close_loop() {
    run_sox "$1" "$work/tail.wav" pad 0 1s trim "$2s"
    run_sox -m -v 1 "$1" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "$2s"
    mv "$work/loop.wav" "$1"
}

# trim_tail FILE: drops the inaudible end, which would count towards the sound's length.
trim_tail() {
    run_sox "$1" "$work/trimmed.wav" gain -n -6 reverse silence 1 1s -54d fade t 0.01 reverse
    mv "$work/trimmed.wav" "$1"
}

# measure STATISTIC FILE [EFFECT...]: one figure from the statistics of sox.
measure() {
    sox "$2" -n "${@:3}" stats 2>&1 | awk -v name="$1" 'index($0, name) == 1 { print $4 }'
}

# encode FILE STATISTIC DECIBELS OUTPUT: brings the statistic to that level, or as near as the ceiling allows.
# Deep bass is left out of the measurement, as the ear and small speakers make little of it. The padding is
# there because sox takes a quarter of a second to start looking for the loudest moment.
encode() {
    local level peak gain
    level=$(measure "$2" "$1" highpass -1 150 pad 0.3 0.3)
    peak=$(measure "Pk lev dB" "$1")
    gain=$(awk "BEGIN { wanted = $3 - ($level); room = $kCeiling - ($peak); print (wanted < room ? wanted : room) }")
    run_sox "$1" -C 3 --comment "" "$work/encoded.ogg" gain "$gain"
    mv "$work/encoded.ogg" "$4"
}

# Sourced by the scripts that watch a real program. eventually WHAT COMMAND... runs COMMAND every 0.1 s until it
# succeeds, for 30 s at the most; past that it says what never happened, shows the logs named in the array `logs`,
# and fails.
eventually() {
    for _ in $(seq 300); do
        "${@:2}" && return
        sleep 0.1
    done
    echo "never happened: $1"
    cat "${logs[@]}" 2>/dev/null || true
    exit 1
}

# shellcheck shell=bash
# A private X server on a display it finds free itself, so that several can start at once
# without taking the same one (xvfb-run -a may, when two start together).

# Every server started and not yet stopped, for plandor_stop_all_xvfb.
PLANDOR_XVFB_PIDS=()

# Starts Xvfb with one screen of $1 (WIDTHxHEIGHTxDEPTH); sets PLANDOR_XVFB_DISPLAY (":N") and
# PLANDOR_XVFB_PID. The caller stops it with plandor_stop_xvfb or plandor_stop_all_xvfb.
plandor_start_xvfb() {
    local screen=$1 number_file
    number_file=$(mktemp)
    # Xvfb writes its display's number to descriptor 3 once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number_file" 2>/dev/null &
    PLANDOR_XVFB_PID=$!
    PLANDOR_XVFB_PIDS+=("$PLANDOR_XVFB_PID")
    local tries
    for tries in $(seq 200); do
        [ -s "$number_file" ] && break
        kill -0 "$PLANDOR_XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$number_file" ]; then
        rm -f "$number_file"
        echo "Xvfb did not start (after $tries tries)" >&2
        return 1
    fi
    # shellcheck disable=SC2034 # for the caller
    PLANDOR_XVFB_DISPLAY=":$(tr -d '\n' <"$number_file")"
    rm -f "$number_file"
}

plandor_stop_xvfb() {
    local pid=$1 i
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    for i in "${!PLANDOR_XVFB_PIDS[@]}"; do
        [ "${PLANDOR_XVFB_PIDS[$i]}" = "$pid" ] && unset 'PLANDOR_XVFB_PIDS[i]'
    done
    return 0
}

plandor_stop_all_xvfb() {
    local pid
    for pid in "${PLANDOR_XVFB_PIDS[@]}"; do
        plandor_stop_xvfb "$pid"
    done
}

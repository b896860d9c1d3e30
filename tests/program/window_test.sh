#!/usr/bin/env bash
# window_test.sh PULSE_ROAD: plays the real window with real mouse and key events. It is run under xvfb-run.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=none LANG=C
unset WAYLAND_DISPLAY SDL_VIDEODRIVER LANGUAGE LC_ALL LC_MESSAGES

"$game" --size 960x540 2>"$scratch/log" &
process=$!
trap 'kill -9 $process 2>/dev/null || true; rm -rf "$scratch"' EXIT

# await TEXT [COMMAND...]: repeats the command until a line with the text has been logged since the last wait.
seen=0
await() {
    local text=$1 try
    shift
    for ((try = 0; try < 300; ++try)); do
        if grep -qF -- "$text" <(tail -n +$((seen + 1)) "$scratch/log"); then
            seen=$(wc -l <"$scratch/log")
            return
        fi
        "$@"
        sleep 0.2
    done
    echo "never logged: $text"
    tail -n 30 "$scratch/log"
    exit 1
}

# Ends outside the window, as a careless player's drag does.
drag() {
    xdotool mousemove --window "$window" 480 300 mousedown 1 sleep 0.1 mousemove_relative 0 -60 sleep 0.1 \
        mousemove_relative 700 0 sleep 0.1 mouseup 1
}

await "type Pause. last: Play" # A first start opens on the patient's card.
window=$(xdotool search --name "Pulse Road")
xdotool windowfocus "$window"
await "type Play. last: Pause" drag

xdotool key Escape
await "type Pause. last: Play"
xdotool windowsize "$window" 700 600 sleep 0.3 windowunmap "$window" sleep 0.3 windowmap --sync "$window" \
    windowfocus "$window" sleep 0.3 key Escape
await "type Play. last: Pause"

if "$game" 2>"$scratch/second" || ! grep -q "already" "$scratch/second"; then
    echo "a second copy was not refused"
    exit 1
fi

kill -TERM $process
wait $process
grep -q '"GamesPlayedCount"' "$scratch/pulse-road/preferences.json"
! grep '^\[error\]' "$scratch/log"

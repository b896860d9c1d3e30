#!/usr/bin/env bash
# bare_window_test.sh BARE_WINDOW: the benchmark's bare window shows frames without a display and reports them.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkfifo "$scratch/out"

SDL_VIDEODRIVER=offscreen "$1" --size 320x180 >"$scratch/out" &
process=$!
exec 3<"$scratch/out"
read -r -t 20 shown <&3
[ "$shown" = '{"shown":true}' ]
sleep 0.5
kill -TERM $process
read -r -t 20 report <&3
wait $process
# Half a second at sixty frames a second.
frames=$(sed -E 's/.*"frames":([0-9]+).*/\1/' <<<"$report")
[ "$frames" -ge 10 ] || { echo "too few frames: $report"; exit 1; }

#!/usr/bin/env bash
# command_line_test.sh PULSE_ROAD PLAYTEST: what the two programs answer to calls that cannot work.
set -uo pipefail
game=$1 playtest=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data
failures=0

# expect STATUS TEXT COMMAND...
expect() {
    local status=$1 text=$2 output
    shift 2
    output=$("$@" 2>&1)
    if [ $? -ne "$status" ] || [[ $output != *"$text"* ]]; then
        echo "expected status $status and \"$text\" from: $*"$'\n'"$output"
        failures=$((failures + 1))
    fi
}

cp -r "$(dirname "$0")/../../assets" "$scratch/assets"
sed -i 's|hospital/building|hospital/castle|' "$scratch/assets/scene/hospital.json"
cd /

expect 0 "--fullscreen" "$game" --help
expect 0 "Pulse Road 1." "$game" --version
expect 2 "WxH" "$game" --size big
expect 2 "--turbo" "$game" --turbo
expect 1 "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
expect 0 '"tablets":7' "$playtest" --pref TabletsCount=7 --pref Record=3 - <<<state
expect 1 "line 2: until 0 hp >= 2" "$playtest" - <<<$'wait 0\nuntil 0 hp >= 2'
expect 2 "KEY=VALUE" "$playtest" --pref TabletsCount - </dev/null
expect 2 "scene/hospital.json: /children/Building/SpriteRenderer/Sprite" "$playtest" --assets "$scratch/assets" - </dev/null
exit $failures

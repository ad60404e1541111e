#!/usr/bin/env bash
# Installs the build in the given folder, opens the installed program in a real X window, and goes from the first
# start to the menu with the pointer and the keyboard. Run it under xvfb-run with a screen larger than 1280x720, where
# the window opens at its layout size in the corner.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch
log=$scratch/log

fail() { echo "$1"; cat "$log"; exit 1; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 1; }

# Repeats the step until the file holds the text, since a tap that comes too early is lost.
repeat_until() {
    local step=$1 file=$2 text=$3
    until grep -qs "$text" "$file"; do
        kill -0 "$app" 2>/dev/null || fail "The program ended before '$step' was done"
        ((SECONDS < 240)) || fail "'$step' never led to '$text'"
        "$step"
    done
}

agree() { click 640 612; }
make_profile() { click 640 480; click 880 440; xdotool type Ann; xdotool key Return; sleep 3; }

cmake --install "$1" --prefix "$scratch/usr" >"$log"
for file in bin/zorvella-server share/applications/zorvella.desktop share/icons/hicolor/512x512/apps/zorvella.png; do
    [ -f "$scratch/usr/$file" ] || fail "$file was not installed"
done

env -u QT_QPA_PLATFORM "$scratch/usr/bin/zorvella" --data "$scratch/data" --verbose >"$log" 2>&1 &
app=$!
repeat_until agree "$scratch/data/settings.json" '"Agree": 1'
repeat_until make_profile "$log" "Shop item loaded"
if grep -E '\.qml|runtime error|Sanitizer' "$log"; then fail "The program complained"; fi

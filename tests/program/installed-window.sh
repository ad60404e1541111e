#!/usr/bin/env bash
# Installs the build in the given folder, opens the installed program in a real X window, and goes from the first
# start to the menu with the pointer and the keyboard, on an X server of its own with a screen larger than 1280x720,
# where the window opens at its layout size in the corner.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill "${app:-}" "${xserver:-}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch
log=$scratch/log
touch "$log"

fail() {
    echo "$1"
    cat "$log"
    cat "$scratch/xserver.log" 2>/dev/null || true
    exit 1
}

# The server picks a free display itself and names it once it takes connections, so that tests and other X
# servers that start at the same moment never race it for one.
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xserver.log" &
xserver=$!
until [ -s "$scratch/display" ]; do
    kill -0 "$xserver" 2>/dev/null || { cat "$scratch/xserver.log"; fail "The X server did not start"; }
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$scratch/display")
# Opened only once the server answers a client, and with its log at hand if it has gone.
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    kill -0 "$xserver" 2>/dev/null || fail "The X server ended before it answered"
    ((SECONDS < 30)) || fail "The X server never answered"
    sleep 0.1
done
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

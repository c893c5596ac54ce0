#!/usr/bin/env bash
# The real program: without a display it says so in one line; under Xvfb, with no sound card, it opens
# a window, reaches the menu and ends cleanly.
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

if [ "${2:-}" != --with-display ]; then
    if said=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$program" --data "$data" 2>&1); then exit 1; fi
    [ "$said" = "Quorvel cannot run: there is no display to open a window on" ]
    xvfb-run --auto-servernum --server-args='-screen 0 1400x900x24' "$0" "$program" --with-display
    exit
fi

for start in 1 2; do
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$program" --data "$data" &
    timeout 60 xdotool search --sync --name '^Quorvel$'
    timeout 120 bash -c "until grep -qsx entry_counter=$start '$data/achievements.ini'; do sleep 0.1; done"
    kill $!
    wait $!
done

#!/usr/bin/env bash
# real_window.sh PROGRAM: on the current X display, opens the game in a window of the wrong shape, waits for the
# menu, clicks its options button with a real mouse event, and sees the popup dim the picture.
set -euo pipefail
folder=$(mktemp -d)
echo '{"m_saveRewardData": "False", "m_saveMaxLevel": 1}' >"$folder/preferences.json"
(cd "$folder" && exec "$1" --data-dir "$folder") &
game=$!
trap 'kill $game 2>/dev/null; rm -rf "$folder"' EXIT

# 960 by 720 letterboxes the picture to 960 by 540, from y = 90.
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tamsel$')
sleep 1
window=$(xdotool search --onlyvisible --name '^Tamsel$')  # SDL makes the window anew when it picks a renderer.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 960 720

brightness() { import -window root -crop "1x1+$1+$2" -colorspace Gray -format '%[fx:int(100*u)]' info:; }
ribbon_is_lit() { [ "$(brightness 200 556)" -gt 85 ] && [ "$(brightness 760 556)" -gt 85 ]; }
ribbon_is_dim() { [ "$(brightness 200 556)" -lt 50 ]; }
await() {
    for _ in $(seq 200); do
        if "$1"; then return; fi
        sleep 0.3
    done
    echo "timed out: $1" >&2
    exit 1
}

await ribbon_is_lit
sleep 2
ribbon_is_lit
[ "$(brightness 480 40)" -eq 0 ]
xdotool mousemove 45 132 click 1
await ribbon_is_dim

kill -TERM $game
wait $game
trap 'rm -rf "$folder"' EXIT

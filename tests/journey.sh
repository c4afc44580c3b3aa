#!/usr/bin/env bash
# usage: scripts/with-desktop tests/journey.sh PROGRAM
# One journey through the real program, for what only a window manager and a second process can see.
set -euo pipefail
program=$1

await() {
    local deadline=$((SECONDS + 30))
    until "$@" 2>/dev/null; do
        if ((SECONDS > deadline)); then
            echo "Waited in vain for: $* (the active window is '$(xdotool getactivewindow getwindowname)')" >&2
            exit 1
        fi
        sleep 0.02
    done
}

stack() { xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'; }
windows() { [[ $(stack | wc -l) == "$1" ]]; }
maximized() { xprop -id "$(xdotool getactivewindow)" _NET_WM_STATE | grep -q 'MAXIMIZED_VERT.*MAXIMIZED_HORZ'; }
gone() { ! kill -0 "$pid"; }

active() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
in_front() { active "$1" && [[ $(stack | tail -n 1) == "$(printf '%#x' "$(xdotool getactivewindow)")" ]]; }

# Sets left, top, width and height to those of the active window, menu bar included, in pixels.
measure() {
    read -r left top width height < <(xwininfo -id "$(xdotool getactivewindow)" |
        awk '/Absolute|Width|Height/ { printf "%s ", $NF } END { print "" }')
}

# The client area, in twips.
menu_bar=17
placed_at() {
    measure
    [[ "$((left * 15)) $(((top + menu_bar) * 15)) $((width * 15)) $(((height - menu_bar) * 15))" == "$*" ]]
}
point_at() { xdotool mousemove --window "$(xdotool getactivewindow)" $(($1 / 15)) $(($2 / 15 + menu_bar)); }

# Chooses the entry that stands so many places below the first in the Files menu.
files_entry() { xdotool key alt+f $(yes Down | head -n "$1") Return; }

clipboard_is() { [[ $(xclip -out -selection clipboard) == "$1" ]]; }

start() {
    # Were Qt to obey these arguments, no window would appear.
    "$program" -platform offscreen --help &
    pid=$!
    await in_front Mirrowin
}

expect_clean_exit() {
    await gone
    wait "$pid"
    await windows 0
}

accept() {
    xdotool key Return
    await maximized
    await in_front Mirrowin
}

trap 'kill $(jobs -p) 2>/dev/null || true' EXIT

echo "Accept, choose Macbeth, turn to page 2, paste nothing into the top pane and copy it"
start
await windows 1
accept
xdotool key alt+f Right Down Down Right Down Down Down Down Down Return
point_at 1100 7850
xdotool click 1
# Nothing has been selected or copied on this desktop yet.
point_at 3000 1000
xdotool click 2 key ctrl+a ctrl+v ctrl+c
await clipboard_is "$(sed -n '/\.page2/,/",$/s/^ *"\(.*\)",\?$/\1/p' "$(dirname "$0")/../main/titles/macbeth.h" | tr -d '\n')"

while IFS='|' read -r entry caption place; do
    echo "Open and leave: $caption"
    if [[ $entry == help ]]; then xdotool key alt+h; else files_entry "$entry"; fi
    await in_front "$caption"
    if [[ $caption == *Internet* ]]; then
        await maximized
        xdotool mousemove --window "$(xdotool getactivewindow)" -- 300 -8 click --repeat 2 1 # the title bar
    fi
    await placed_at $place
    xdotool key alt+g
    await windows 1
    await in_front Mirrowin
done <<'PAGES'
1|Wendlecote's Use of Blank Verse|60 630 7785 5625
2| What Is a Sonnet?|150 795 7305 6990
4|Commentary and Criticism|2460 795 9435 5355
5|Everyday Expressions 1|5610 705 6165 6540
6| Internet Wendlecote Pages|150 795 8160 6585
7| English Monarchs |720 795 10275 6840
9| Payment|6570 795 5025 2415
help| Help|4950 705 7050 7830
PAGES

echo "A page comes back from behind the main window, and from the task bar"
xdotool key alt+h
await in_front " Help"
xdotool mousemove 1200 900 click 1
await in_front Mirrowin
xdotool key alt h # tapped in turn, not held together
await in_front " Help"
xdotool getactivewindow windowminimize --sync
await active Mirrowin
xdotool key alt+h
await in_front " Help"

echo "Close the main window while dragging its text, go back, accept again and exit"
xdotool mousemove 1200 900 click 1
await in_front Mirrowin
point_at 3000 1000
xdotool key ctrl+a mousedown 1 mousemove_relative 30 0 mousemove_relative 30 0 key alt+F4
await windows 1
xdotool mouseup 1 mousemove 500 300 click 1
await in_front " Help"
xdotool key alt+g
await in_front Mirrowin
menu_bar=0 await placed_at 2250 1860 7125 4710
accept
xdotool key alt+f x
expect_clean_exit

for keys in "Tab Return" "alt+F4"; do
    echo "Leave the agreement window by: $keys"
    start
    xdotool key $keys
    expect_clean_exit
done

#!/usr/bin/env bash
# Starts the real pelzor in a real X server on the sample archive with a
# fresh configuration, cancels the first-start Settings dialog, waits for
# the rows of its listing to be drawn, takes a screenshot, ends it with Alt+X and checks that it
# ended well and left no work files. Then starts it again, set up, views
# the first entry in the viewer and closes the viewer with its Alt+X.
# Then drag and drop with a second program (dnd_peer): the first entry is
# dragged out of a real Pelzor window onto a drop target, and a file is
# dragged from a drag source onto the window and added.
#   smoke.sh PELZOR SAMPLE_ARCHIVE SCREENSHOT DND_PEER
set -euo pipefail
pelzor=$1 sample=$2 shot=$3 peer=$4
scratch=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" "${app_pid:-}" "${peer_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime XDG_CACHE_HOME=$scratch/cache
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

. "$(dirname "$0")/x_session.sh"
start_x_server

"$pelzor" "$sample" >"$scratch/pelzor.log" 2>&1 &
app_pid=$!

# A fresh configuration is a first start: the Settings dialog comes first.
# Cancelling it skips the Archivers dialog and goes on to the main window.
settings=$(window_named "^Settings$")
xdotool windowfocus --sync "$settings" 2>/dev/null || true
xdotool key --clearmodifiers Escape

expected="Pelzor [$(readlink -f "$sample")]"
window=$(window_named "^Pelzor \\[")
title=$(xdotool getwindowname "$window")
[ "$title" = "$expected" ] || { echo "title '$title', expected '$expected'"; exit 1; }
# Task bars match the window to the desktop entry by its class: the entry's
# StartupWMClass (kWindowClass in shellclass/integration.cpp).
wm_class=$(xprop -id "$window" WM_CLASS)
[ "$wm_class" = 'WM_CLASS(STRING) = "pelzor", "pelzor"' ] || { echo "window class: $wm_class"; exit 1; }
# The title is set before the listing arrives: wait for rows to be drawn.
# They stand below the list's header, dark text on the light list; an empty
# list leaves that band plain. At the 720x480 first-start size the header
# ends above a fifth of the height and the sample's rows reach past it.
rows_drawn() {
  import -window "$window" "$scratch/window.png" 2>/dev/null || return 1
  local w h darkest
  read -r w h < <(identify -format '%w %h\n' "$scratch/window.png")
  darkest=$(convert "$scratch/window.png" -crop "$((w / 2))x$((h / 3))+4+$((h / 5))" +repage \
            -colorspace Gray -format '%[fx:minima]' info:)
  awk -v d="$darkest" 'BEGIN { exit !(d < 0.5) }'
}
drawn=no
for _ in $(seq 100); do rows_drawn && { drawn=yes; break; }; sleep 0.2; done
import -window root "$shot"
[ "$drawn" = yes ] || { echo "no rows shown under the title '$title'"; cat "$scratch/pelzor.log"; exit 1; }
ls "$XDG_RUNTIME_DIR" | grep -q '^pelzor-' || { echo "no work directory while running"; exit 1; }

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+x
status=""
for _ in $(seq 300); do
  kill -0 "$app_pid" 2>/dev/null || { wait "$app_pid" && status=0 || status=$?; break; }
  sleep 0.1
done
app_pid=""
[ "$status" = 0 ] || { echo "pelzor did not end with 0 after Alt+X (status '${status:-still running}')"; cat "$scratch/pelzor.log"; exit 1; }
if ls "$XDG_RUNTIME_DIR" | grep -q '^pelzor-' || ls "$XDG_CACHE_HOME/pelzor" | grep -q '^extract-'; then
  echo "the work directory was left behind"; exit 1
fi

# Set up this time: the archive is listed at once. Select the first entry
# (readme.txt) and view it with Ctrl+V; the viewer's title is the path of
# the copy it shows.
printf '[Pelzor]\nOpenDir=%s\n' "$scratch" >"$XDG_CONFIG_HOME/pelzor/Pelzor.ini"
"$pelzor" "$sample" >"$scratch/pelzor.log" 2>&1 &
app_pid=$!
window=$(window_named "^Pelzor \\[")
sleep 1
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers Home space ctrl+v
viewer=$(window_named "/readme\\.txt$")
viewed=$(xdotool getwindowname "$viewer")
xdotool windowfocus --sync "$viewer" 2>/dev/null || true
xdotool key --clearmodifiers alt+x
for _ in $(seq 100); do xdotool search --name "/readme\\.txt$" >/dev/null 2>&1 || break; sleep 0.1; done
if xdotool search --name "/readme\\.txt$" >/dev/null 2>&1; then echo "Alt+X did not close the viewer"; exit 1; fi
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+x
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" || { echo "pelzor did not end with 0 after viewing"; cat "$scratch/pelzor.log"; exit 1; }
app_pid=""

# Drag and drop between two real programs. Without a window manager the
# windows stand where they are put: the peer at the top left, Pelzor beside
# it. Rows are found from the list's top: below the menu bar, the tool bar
# and the column titles.
cp "$sample" "$scratch/drag.zip"
"$pelzor" "$scratch/drag.zip" >"$scratch/pelzor.log" 2>&1 &
app_pid=$!
window=$(window_named "^Pelzor \\[")
xdotool windowmove --sync "$window" 300 100 2>/dev/null || xdotool windowmove "$window" 300 100
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
row_x=$((X + 60)) row_y=$((Y + 80)) # the first row, readme.txt
# Pelzor's first entry, readme.txt, dragged onto the drop target.
mkdir -p "$scratch/dropped"
"$peer" target "$scratch/dropped" >"$scratch/peer.log" 2>&1 &
peer_pid=$!
target=$(window_named "^Drop target$")
xdotool windowmove "$target" 0 0
sleep 0.5
xdotool mousemove "$row_x" "$row_y" mousedown 1
for step in 5 10 20 30; do xdotool mousemove "$((row_x - step))" "$((row_y + step))"; sleep 0.1; done
sleep 1.5 # the worker extracts while the button is held
for x in 250 150 100; do xdotool mousemove "$x" 100; sleep 0.3; done
xdotool mousemove 101 101; sleep 0.3
xdotool mouseup 1
for _ in $(seq 100); do kill -0 "$peer_pid" 2>/dev/null || break; sleep 0.1; done
wait "$peer_pid" || { echo "the drop target got nothing from the drag"; cat "$scratch/peer.log" "$scratch/pelzor.log"; exit 1; }
peer_pid=""
grep -q '^received file://.*/readme\.txt$' "$scratch/peer.log" ||
  { echo "the drop target did not receive readme.txt:"; cat "$scratch/peer.log"; exit 1; }
cmp -s "$scratch/dropped/readme.txt" <(unzip -p "$sample" readme.txt) ||
  { echo "the dropped readme.txt is not the entry's contents"; exit 1; }
dragged_out=$(grep '^received' "$scratch/peer.log")

# A file dragged from another program onto the list is added after the
# "Add dropped files" dialog's OK.
printf 'dropped in\n' >"$scratch/dropped in.txt"
"$peer" source "$scratch/dropped in.txt" >"$scratch/peer.log" 2>&1 &
peer_pid=$!
source_window=$(window_named "^Drag source$")
xdotool windowmove "$source_window" 0 0
sleep 0.5
xdotool mousemove 100 100 mousedown 1
for x in 110 130 200 300 400; do xdotool mousemove "$x" "$((row_y + 40))"; sleep 0.2; done
xdotool mousemove 401 "$((row_y + 41))"; sleep 0.3
xdotool mouseup 1
for _ in $(seq 100); do kill -0 "$peer_pid" 2>/dev/null || break; sleep 0.1; done
wait "$peer_pid" || { echo "the drag source did not end"; cat "$scratch/peer.log"; exit 1; }
peer_pid=""
grep -q '^dropped$' "$scratch/peer.log" || { echo "Pelzor did not take the drop:"; cat "$scratch/peer.log"; exit 1; }
add=$(window_named "^Add dropped files$")
xdotool windowfocus --sync "$add" 2>/dev/null || true
xdotool key --clearmodifiers Return
added=no
for _ in $(seq 100); do
  unzip -Z1 "$scratch/drag.zip" 2>/dev/null | grep -qx 'dropped in.txt' && { added=yes; break; }
  sleep 0.2
done
[ "$added" = yes ] || { echo "the dropped file was not added"; cat "$scratch/pelzor.log"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
xdotool key --clearmodifiers alt+x
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid" || { echo "pelzor did not end with 0 after drag and drop"; cat "$scratch/pelzor.log"; exit 1; }
app_pid=""
ls "$XDG_CACHE_HOME/pelzor" | grep -q '^extract-' && { echo "the drag's staging directory was left behind"; exit 1; }
echo "smoke: window '$title', screenshot $shot, exit 0, work directories removed; viewed '$viewed'; dragged out: $dragged_out; dropped in: 'dropped in.txt'"

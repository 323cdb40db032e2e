#!/usr/bin/env bash
# Starts the real pelzor in a real X server on the sample archive with a
# fresh configuration, cancels the first-start Settings dialog, waits for
# the rows of its listing to be drawn, takes a screenshot, ends it with Alt+X and checks that it
# ended well and left no work files. Then starts it again, set up, views
# the first entry in the viewer and closes the viewer with its Alt+X.
#   smoke.sh PELZOR SAMPLE_ARCHIVE SCREENSHOT
set -euo pipefail
pelzor=$1 sample=$2 shot=$3
scratch=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" "${app_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime XDG_CACHE_HOME=$scratch/cache
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Xvfb picks a free display itself and writes its number once it is ready;
# -noreset keeps it from resetting when a client (xdpyinfo) disconnects,
# which would refuse the program's connection for a moment.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n 1 "$scratch/display")
xdpyinfo >/dev/null || { echo "no X server on $DISPLAY"; exit 1; }

"$pelzor" "$sample" >"$scratch/pelzor.log" 2>&1 &
app_pid=$!

# The id of the first window whose title matches, waiting up to 30 s for it.
window_named() {
  local id=""
  for _ in $(seq 300); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window titled like '$1'" >&2
  cat "$scratch/pelzor.log" >&2
  return 1
}

# A fresh configuration is a first start: the Settings dialog comes first.
# Cancelling it skips the Archivers dialog and goes on to the main window.
settings=$(window_named "^Settings$")
xdotool windowfocus --sync "$settings" 2>/dev/null || true
xdotool key --clearmodifiers Escape

expected="Pelzor [$(readlink -f "$sample")]"
window=$(window_named "^Pelzor \\[")
title=$(xdotool getwindowname "$window")
[ "$title" = "$expected" ] || { echo "title '$title', expected '$expected'"; exit 1; }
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
echo "smoke: window '$title', screenshot $shot, exit 0, work directories removed; viewed '$viewed'"

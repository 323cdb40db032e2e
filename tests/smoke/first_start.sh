#!/usr/bin/env bash
# A newcomer's first start, the real program in a real X server: a fresh
# configuration whose desktop download folder does not exist yet. Settings
# is the one dialog (every archiver is on the PATH, so no Archivers dialog);
# Enter confirms it as proposed; the download folder is made without a
# question, and the profile holds the Desktop keys, extended selection and
# the folder view. The Desktop keys' Ctrl+Q then ends the program.
#   first_start.sh PELZOR SAMPLE_ARCHIVE
set -euo pipefail
pelzor=$1 sample=$2
scratch=$(mktemp -d)
trap 'kill "${xvfb_pid:-}" "${app_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime XDG_CACHE_HOME=$scratch/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf 'XDG_DOWNLOAD_DIR="$HOME/Fetched"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
unset QT_QPA_PLATFORM

. "$(dirname "$0")/x_session.sh"
start_x_server

"$pelzor" "$sample" >"$scratch/pelzor.log" 2>&1 &
app_pid=$!

settings=$(window_named "^Settings$")
xdotool windowfocus --sync "$settings" 2>/dev/null || true
xdotool key --clearmodifiers Return

window=$(window_named "^Pelzor \\[")
for _ in $(seq 20); do
  if xdotool search --name "^Archivers" >/dev/null 2>&1; then echo "the Archivers dialog was shown"; exit 1; fi
  sleep 0.1
done
[ -d "$HOME/Fetched" ] || { echo "the download folder was not made"; exit 1; }
ini=$XDG_CONFIG_HOME/pelzor/Pelzor.ini
for line in "OpenDir=$HOME/Fetched" KeyScheme=Desktop ExSel=1 FolderView=1; do
  grep -qxF "$line" "$ini" || { echo "no '$line' in the profile:"; cat "$ini"; exit 1; }
done

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "Ctrl+Q did not end the program"; exit 1; fi
wait "$app_pid" || { echo "pelzor ended with status $?"; exit 1; }
app_pid=
echo "first start: one dialog, download folder made, Desktop keys"

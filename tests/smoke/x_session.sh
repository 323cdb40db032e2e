# Sourced by the smoke tests: a real X server of their own and a wait for a
# window by its title. Needs $scratch (a temporary folder) set; sets
# DISPLAY and xvfb_pid. Pelzor's output goes to $scratch/pelzor.log.

# Xvfb picks a free display itself and writes its number once it is ready;
# -noreset keeps it from resetting when a client (xdpyinfo) disconnects,
# which would refuse the program's connection for a moment.
start_x_server() {
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { echo "Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
  export DISPLAY=:$(head -n 1 "$scratch/display")
  xdpyinfo >/dev/null || { echo "no X server on $DISPLAY"; exit 1; }
}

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

#!/usr/bin/env bash
# Runs a command on its own X server with a window manager, so that window
# activation and focus come as they do on a desktop:
#   xvfb-openbox.sh COMMAND [ARGS...]
# Exits 77 (the tests' "skipped") when Xvfb or openbox cannot start.
set -u
skip() { echo "SKIP: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed (tools/deps.sh installs it)"
command -v openbox >/dev/null || skip "openbox is not installed (tools/deps.sh installs it)"

dir=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$dir/display" ] || { cat "$dir/xvfb.log"; skip "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$dir/display")"

HOME="$dir" openbox --sm-disable >"$dir/openbox.log" 2>&1 &
wm=$!
# The window manager is ready once it answers for the desktops.
ready=""
for _ in $(seq 100); do
  kill -0 "$wm" 2>/dev/null || break
  if command -v xdotool >/dev/null; then
    xdotool get_num_desktops >/dev/null 2>&1 && { ready=1; break; }
  else
    sleep 1; ready=1; break
  fi
  sleep 0.1
done
[ -n "$ready" ] || { cat "$dir/openbox.log"; skip "openbox did not start"; }

QT_QPA_PLATFORM=xcb "$@"

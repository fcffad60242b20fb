#!/usr/bin/env bash
# Runs a test program on an X server of its own with a window manager
# (Xvfb and openbox), where windows change state and size in the window
# manager's own time, unlike the offscreen platform.
set -u
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox is not installed; nothing to run under a window manager"
  exit 77
fi
dir=$(mktemp -d)
trap 'kill ${wm:-} ${xvfb:-} 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
mkfifo "$dir/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
read -r -t 20 display <"$dir/display" || { echo "Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
openbox >"$dir/openbox.log" 2>&1 &
wm=$!
sleep 1
"$@"

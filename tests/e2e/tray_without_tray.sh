#!/usr/bin/env bash
# With no system tray (a bare X display: no window manager, no tray), the tray key F7 must not
# take the window out of reach: the window is minimised, not withdrawn, so with no window manager
# to iconify it it stays on the screen, and the program still answers its menu and quits cleanly.
#
#   tray_without_tray.sh PATH/TO/echoloop
set -u
prog=${1:?usage: tray_without_tray.sh PATH/TO/echoloop}
source "$(dirname "$0")/x-session.sh"
start_x_session tray
fail() { echo "tray: $*" >&2; [[ -f $work/log ]] && cat "$work/log" >&2; exit 1; }

"$prog" >"$work/log" 2>&1 &
app=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Echoloop$' | head -n1)
[[ -n $wid ]] || fail "no window appeared"
sleep 1

xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
sleep 0.3
xdotool key F7
sleep 1.5
kill -0 "$app" 2>/dev/null || fail "the program ended after F7"
# Withdrawn (hidden) would be unmapped: only a mapped window is found with --onlyvisible.
xdotool search --onlyvisible --pid "$app" --name '^Echoloop$' | grep -qx "$wid" ||
  fail "after F7 the window is gone from the screen"

# The window is still the program's: its menu quits it, and cleanly.
quit_by_menu
echo "tray: ok"

#!/usr/bin/env bash
# The window comes back where the learner left it: start the program on a private X display with
# an empty settings dir, check the first-run window (772x333, centred), move and resize it, quit
# through the menu, check the placement keys in the INI file, start again and check the window.
#
#   placement.sh PATH/TO/echoloop
set -u
prog=${1:?usage: placement.sh PATH/TO/echoloop}
source "$(dirname "$0")/x-session.sh"
start_x_session placement
fail() { echo "placement: $*" >&2; [[ -f $ini ]] && cat "$ini" >&2; exit 1; }
ini="$work/config/echoloop/echoloop.ini"

start() {
  "$prog" >"$work/log" 2>&1 &
  app=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Echoloop$' | head -n1)
  [[ -n $wid ]] || fail "no window appeared"
  sleep 1
}

# geometry WID -> "X Y W H"
geometry() {
  local pos size
  pos=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p')
  size=$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  echo "$pos $size"
}

near() { (( $1 - $2 <= 1 && $2 - $1 <= 1 )); }

# First run: 772x333, centred on the 1280x800 screen.
start
read -r x y w h < <(geometry "$wid")
[[ $w == 772 && $h == 333 ]] || fail "first run size ${w}x$h, want 772x333"
near "$x" 254 && near "$y" 233 || fail "first run at $x,$y, want it centred near 254,233"

xdotool windowmove --sync "$wid" 100 120
xdotool windowsize --sync "$wid" 640 360
sleep 1
read -r x y w h < <(geometry "$wid")
[[ "$x $y $w $h" == "100 120 640 360" ]] || fail "window at $x,$y ${w}x$h after moving it"
quit_by_menu

[[ -f $ini ]] || fail "no settings file written"
for kv in MAXIMIZED=1 LEFT=100 TOP=120 RIGHT=740 BOTTOM=480; do
  grep -qx "$kv" "$ini" || fail "$kv not written"
done

# Second run: the window comes back at the saved place and size.
start
read -r x y w h < <(geometry "$wid")
[[ "$x $y $w $h" == "100 120 640 360" ]] || fail "restored at $x,$y ${w}x$h, want 100,120 640x360"
quit_by_menu
echo "placement: ok"

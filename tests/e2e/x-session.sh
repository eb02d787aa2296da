# Sourced by the shell end-to-end tests: a private X display and an empty home for the program.
#
#   source x-session.sh; start_x_session NAME
#
# Checks that Xvfb and xdotool exist, makes $work (removed at exit), starts Xvfb on the first free
# display and exports DISPLAY, fresh XDG config, cache and state folders, the silent audio device
# and a C locale. The test keeps the program's pid in $app; it is killed at exit with the X server.

start_x_session() {
  local name=$1 tool
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$name: $tool is missing" >&2; exit 1; }
  done
  work=$(mktemp -d)
  xvfb='' app=''
  trap stop_x_session EXIT

  local d=70
  while [[ -e /tmp/.X11-unix/X$d || -e /tmp/.X$d-lock ]]; do d=$((d + 1)); done
  Xvfb ":$d" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$d ]] && break; sleep 0.1; done
  export DISPLAY=":$d" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
  export ECHOLOOP_AUDIO=null
  # The Chinese interface the tests read, whatever the tester's own locale.
  unset LANGUAGE LC_ALL LC_MESSAGES
  export LANG=C.UTF-8
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# Quits the program in window $wid through 文件 -> 退出 (Alt+F opens the file menu, Up wraps to its
# last item) and fails the test unless it ends, and ends with status 0. Needs the test's fail().
quit_by_menu() {
  xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
  sleep 0.5
  xdotool key alt+f
  sleep 0.7
  xdotool key Up
  sleep 0.3
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the program did not quit through its menu"
  wait "$app"
  local rc=$?
  app=''
  ((rc == 0)) || fail "the program ended with status $rc: $(cat "$work/log" 2>/dev/null)"
}

stop_x_session() {
  [[ -n $app ]] && kill "$app" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}

#!/usr/bin/env bash
# Dependencies run one way: UI (app, player, glue) -> cores -> engine -> libraries.
# Fails when an #include crosses a layer the wrong way.
set -euo pipefail
cd "$1"
fail=0
check() { # check <files-glob-description> <regex of forbidden includes> <files...>
  local what=$1 forbidden=$2; shift 2
  local hits
  hits=$(grep -nP "#include [\"<]($forbidden)" "$@" 2>/dev/null || true)
  if [ -n "$hits" ]; then
    echo "$what must not include these:"
    echo "$hits"
    fail=1
  fi
}
mapfile -t engine < <(git ls-files 'engine/*.cpp' 'engine/*.h' | grep -v '^engine/display/')
mapfile -t cores < <(git ls-files '*/core/*.cpp' '*/core/*.h')
mapfile -t cli < <(git ls-files 'cli/*.cpp' 'cli/*.h')
ours='app/|player/|marks/|subtitles/|recording/|export/|playlist/|shortcuts/|timers/|tools/|cli/|engine/display/'
[ ${#engine[@]} -gt 0 ] && check "the engine" "$ours|QtGui|QtWidgets|QWidget|QPainter|QImage" "${engine[@]}"
# A core may use another core and the engine, never the window side.
[ ${#cores[@]} -gt 0 ] && check "a core" "(app|player|marks|subtitles|recording|export|playlist|shortcuts|timers|tools)/(?!core/)|engine/display/|QtWidgets|QWidget" "${cores[@]}"
[ ${#cli[@]} -gt 0 ] && check "the command-line tool" "(app|player|marks|subtitles|recording|export|playlist|shortcuts|timers|tools)/(?!core/)|engine/display/|QtWidgets|QWidget" "${cli[@]}"
exit $fail

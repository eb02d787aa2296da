#!/usr/bin/env bash
# Dependencies run one way: UI (app, then the features' glue, then the player) -> cores and settings
# -> engine -> libraries; the engine's display sits on the engine. The player sees the features only
# through the interfaces it defines; the app assembles them. The build already refuses most wrong includes (each
# library sees only the include roots of what it links); this check also names the rule broken and
# keeps Qt's GUI modules out of the layers below the window.
# usage: check-layering.sh SOURCE_ROOT     (exit 1 and a list of offending lines when a rule is broken)
set -euo pipefail
cd "$1"
fail=0
check() { # check <what> <regex of forbidden includes> <files...>
    local what=$1 forbidden=$2
    shift 2
    [ $# -gt 0 ] || return 0
    local hits
    hits=$(grep -nP "^\s*#\s*include\s*[\"<]($forbidden)" "$@" 2>/dev/null || true)
    if [ -n "$hits" ]; then
        echo "$what must not include these:"
        echo "$hits"
        fail=1
    fi
}
list() { git ls-files "$@" 2>/dev/null | grep -E '\.(h|cpp)$' || true; }

features='marks|subtitles|recording|export|playlist|shortcuts|timers|tools|resume'
glue="(app|player|$features)/(?!core/)"
# Qt Gui and Widgets headers by module and by the classes the tree might reach for.
gui='QtGui|QtWidgets|Q(Widget|Painter|Image|Pixmap|Icon|Font|FontMetrics|Color|Palette|KeySequence|Action|Application|GuiApplication|Dialog|MessageBox|Screen|Window)\b'

mapfile -t engine < <(list 'engine/*' | grep -v '^engine/display/')
mapfile -t display < <(list 'engine/display/*')
mapfile -t cores < <(list '*/core/*' 'settings/*')
mapfile -t cli < <(list 'cli/*')
mapfile -t player < <(list 'player/*' | grep -v '^player/core/')

check "the engine" "app/|player/|settings/|($features)/|cli/|engine/display/|$gui" "${engine[@]}"
check "the engine's display" "app/|player/|settings/|($features)/|cli/" "${display[@]}"
check "a core or the settings store" "$glue|engine/display/|$gui" "${cores[@]}"
check "the player" "($features)/(?!core/)" "${player[@]}"
check "the command-line tool" "$glue|settings/|engine/display/|$gui" "${cli[@]}"
exit $fail

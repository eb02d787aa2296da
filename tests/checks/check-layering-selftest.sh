#!/usr/bin/env bash
# The layering check must be able to fail: plant one wrong include per rule in a scratch copy of
# the tree and expect the check to refuse each, after it accepts the untouched copy.
# usage: check-layering-selftest.sh SOURCE_ROOT
set -euo pipefail
src=$(cd "$1" && pwd)
check=$src/tests/checks/check-layering.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copy() {
    rm -rf "$scratch/tree"
    mkdir -p "$scratch/tree"
    (cd "$src" && git ls-files -z | xargs -0 cp --parents -t "$scratch/tree")
    git -C "$scratch/tree" init -q && git -C "$scratch/tree" add -A
}
copy
"$check" "$scratch/tree" >/dev/null || { echo "the check refuses the untouched tree"; exit 1; }

plant() { # plant <file> <include line>: the check must now fail
    copy
    printf '%s\n' "$2" >>"$scratch/tree/$1"
    git -C "$scratch/tree" add -A
    if "$check" "$scratch/tree" >/dev/null; then
        echo "not caught: $2 in $1"
        exit 1
    fi
}
plant engine/editor/Selection.cpp '#include "player/CRizeDUZuzerIvazidView.h"'
plant engine/editor/Selection.cpp '#include <QPainter>'
plant engine/display/Viewport.cpp '#include "app/CMainFrame.h"'
plant marks/core/MarkList.cpp '#include "player/CRizeDUZuzerIvazidView.h"'
plant marks/core/MarkList.cpp '#include <QWidget>'
plant settings/SettingsStore.cpp '#include <QtGui/QColor>'
plant cli/main.cpp '#include "marks/CDialogSilence.h"'
plant player/TimerTick.cpp '#include "subtitles/CDictationList.h"'
plant player/CRizeDUZuzerIvazidView.h '#include "playlist/CCollectDlg.h"'
echo "every planted include was caught"

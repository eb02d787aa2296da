#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and checks what a desktop finds there: both programs
# (and that the CLI runs), the user guides, the icons at every size, a valid desktop entry and
# AppStream metainfo, the MIME types the entry claims, man pages that format without warnings, and
# the copyright file and changelog of the Debian package.
#   check-install.sh BUILD_DIR [PREFIX]
set -euo pipefail
build=$1
prefix=${2:-/usr}
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >/dev/null
root=$dest$prefix
share=$root/share

for program in echoloop echoloop-cli; do
  [ -x "$root/bin/$program" ] || fail "bin/$program is missing"
done
"$root/bin/echoloop-cli" --version | grep -q '^echoloop-cli ' || fail "the installed echoloop-cli does not run"

for guide in user-guide.html user-guide.en.html; do
  [ -s "$share/echoloop/docs/$guide" ] || fail "the user guide $guide is missing"
done

[ -s "$share/icons/hicolor/scalable/apps/echoloop.svg" ] || fail "the scalable icon is missing"
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/echoloop.png
  [ -s "$png" ] || fail "the ${size}px icon is missing"
  # The PNG header's width and height (big-endian, bytes 16-23) must be the size its folder names.
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}px icon is $dims"
done

desktop=$share/applications/echoloop.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects echoloop.desktop"
grep -q '^Exec=echoloop %f$' "$desktop" || fail "the desktop entry does not start echoloop with %f"

metainfo=$share/metainfo/org.example.echoloop.metainfo.xml
appstreamcli validate --no-net "$metainfo" >/dev/null || {
  appstreamcli validate --no-net "$metainfo" >&2
  fail "appstreamcli rejects the metainfo"
}

# Every MIME type the entry claims is one shared-mime-info knows or one our package defines.
mime_package=$share/mime/packages/echoloop.xml
[ -s "$mime_package" ] || fail "the MIME package is missing"
known=/usr/share/mime/packages/freedesktop.org.xml
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
  grep -q "<mime-type type=\"$type\"" "$mime_package" "$known" || fail "no MIME type $type is defined"
done
# Software centres learn the same types from the metainfo as file managers from the entry.
claimed=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | sort)
provided=$(sed -n 's|.*<mediatype>\(.*\)</mediatype>.*|\1|p' "$metainfo" | sort)
[ "$claimed" = "$provided" ] || fail "the metainfo provides other MIME types than the desktop entry claims"
# Every kind of recording the player opens (its open dialog's list), and the marks files.
source=$(cd "$(dirname "$0")/../.." && pwd)
# The list may wrap over several lines.
extensions=$(tr '\n' ' ' <"$source/marks/core/MediaExtensions.h" | grep -o 'kMediaExtensions\[\] = {[^}]*}' |
  grep -o '"[a-z0-9]*"' | tr -d '"')
[ -n "$extensions" ] || fail "cannot read the player's extensions from marks/core/MediaExtensions.h"
for extension in $extensions lrc; do
  grep -q "pattern=\"\*\.$extension\"" "$mime_package" "$known" || fail "no MIME type claims *.$extension"
done

for page in echoloop echoloop-cli; do
  man=$share/man/man1/$page.1.gz
  [ -s "$man" ] || fail "the man page $page.1 is missing"
  warnings=$(zcat "$man" | groff -t -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "the man page $page.1 formats with warnings: $warnings"
done
# The licence and history where Debian looks for them: a machine-readable copyright file naming the
# GPL, and the changelog compressed without a name or time so every build gives the same bytes.
docs=$share/doc/echoloop
copyright=$docs/copyright
[ -s "$copyright" ] || fail "the copyright file is missing"
head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "the copyright file is not machine-readable (DEP-5)"
grep -q '^License: GPL-3+$' "$copyright" || fail "the copyright file does not name the GPL-3+"
changelog=$docs/changelog.gz
[ -s "$changelog" ] || fail "the changelog is missing"
gzip -t "$changelog" || fail "the changelog is not gzip"
# Bytes 4-7 of a gzip header are its time, 3 its flags (8: a name follows); both left out by -n.
[ "$(od -An -tu1 -j3 -N5 "$changelog" | tr -s ' ')" = " 0 0 0 0 0" ] ||
  fail "the changelog's gzip header holds a name or a time"
version=$("$root/bin/echoloop-cli" --version | sed -n 's/^echoloop-cli //p')
zcat "$changelog" | head -n1 | grep -q "^echoloop ($version) " ||
  fail "the changelog's newest entry is not version $version"
echo "check-install: $prefix laid out in a DESTDIR and valid"

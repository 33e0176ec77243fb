#!/usr/bin/env bash
# The menu entry and the AppStream metadata of the unpacked package pass their validators, each
# alone and together, and the entry's icon is in the package's icon theme.
# Usage: desktop_metadata_test.sh PACKAGE_FOLDER
set -uo pipefail
root=$1/root
desktop=$root/usr/share/applications/org.example.nomogram.desktop
metainfo=$root/usr/share/metainfo/org.example.nomogram.metainfo.xml
failures=0
fail() {
    echo "$1"
    failures=1
}

# Hints count too: each one is something a desktop shows wrongly.
report=$(desktop-file-validate "$desktop" 2>&1)
[ $? -eq 0 ] && [ -z "$report" ] || fail "desktop-file-validate: $report"
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "$report"
report=$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1) || fail "$report"

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no 48 x 48 icon $icon"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$root/usr/bin/${exec_line%% *}" ] || fail "the entry starts ${exec_line%% *}, not in /usr/bin"
exit $failures

#!/usr/bin/env bash
# The window of the program unpacked from the package opens on the offscreen platform, in an
# otherwise empty environment, and draws a chart when its button is clicked: the preloaded probe
# looks at the window once it is shown, then closes the program.
# Usage: unpacked_window_test.sh PACKAGE_FOLDER PROBE_LIBRARY
set -uo pipefail
unpacked=$(realpath "$1/root/usr/bin/nomogram") probe=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The time limit only ends a window that never shows; the probe closes it at once.
output=$(cd "$work" && env -i QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" \
    timeout 120 "$unpacked" 2>&1)
status=$?
echo "$output"
if [ $status -ne 0 ] || [[ $output != *"platform offscreen, hdial drawn"* ]]; then
    echo "the unpacked program's window did not open and draw (exit status $status)"
    exit 1
fi

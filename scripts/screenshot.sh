#!/usr/bin/env bash
# Pictures of the window for the documentation, drawn on the offscreen platform (no display
# needed): docs/window.png at a screen scale of 1, docs/window-scale-1.5.png on a screen scaled by
# 1.5.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build > /dev/null
cmake --build build --target window_screenshot > /dev/null
export QT_QPA_PLATFORM=offscreen:configfile=tests/fixtures/screens/desktop.json
QT_SCALE_FACTOR=1 build/window_screenshot docs/window.png
QT_SCALE_FACTOR=1.5 build/window_screenshot docs/window-scale-1.5.png

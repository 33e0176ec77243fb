#!/usr/bin/env bash
# Installs what the window needs, builds the program and its window module (not the tests), and
# opens the nomogram window. NOMOGRAM_JOBS lowers how many compilers run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh window
# A unity build: each library's files compiled in batches, which is quicker from scratch.
scripts/build.sh build -DNOMOGRAM_TESTS=OFF -DCMAKE_UNITY_BUILD=ON -- nomogram nomogram_gui
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "nomogram: there is no display to open the window on (DISPLAY is not set)." >&2
  echo "Run it from a desktop session, or draw a chart without a window:" >&2
  echo "  build/nomogram render hdial -o hdial.png" >&2
  exit 1
fi
exec build/nomogram "$@"

#!/usr/bin/env bash
# The web edition's figures in headless Chromium: what the page and its parts weigh gzipped, the
# first chart after opening, a click per chart beside the native raster's and the native window's
# (from build/chart_benchmark and build/window_click_benchmark when the native build is there).
# Builds the web edition first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh > /dev/null
if [ -f build/build.ninja ] && cmake --build build --target chart_benchmark > /dev/null 2>&1; then
  export NOMOGRAM_CHART_BENCHMARK=$PWD/build/chart_benchmark
fi
if [ -f build/build.ninja ] &&
   cmake --build build --target window_click_benchmark > /dev/null 2>&1; then
  export NOMOGRAM_WINDOW_BENCHMARK=$PWD/build/window_click_benchmark
fi
cd tests/web
npm ci --no-audit --no-fund --ignore-scripts > /dev/null
node benchmark.mjs

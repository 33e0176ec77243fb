#!/usr/bin/env bash
# The web edition's figures in headless Chromium: first chart after opening, a click, the page's
# size gzipped. Builds the web edition first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh > /dev/null
cd tests/web
npm ci --no-audit --no-fund --ignore-scripts > /dev/null
node benchmark.mjs

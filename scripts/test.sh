#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, then the same tests
# built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The web edition, built once: the command line under node against the native program, and the
# page in the system's Chromium.
scripts/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund --ignore-scripts > /dev/null &&
   NOMOGRAM_NATIVE="$PWD/../../build/nomogram" node --test)

scripts/build.sh build-sanitize -DNOMOGRAM_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"

# A bounded fuzz run of the field texts of every chart and of the conversions.
scripts/fuzz.sh 30

#!/usr/bin/env bash
# Installs everything the tests need, builds, and runs every test: the normal build's, the web
# edition's against the native program, the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded fuzz run. NOMOGRAM_JOBS (default: one a core) sets how
# many compilers and tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen
jobs=${NOMOGRAM_JOBS:-$(nproc)}

# The web edition builds beside the native program: fetching its dependencies' sources waits on
# the network, their small libraries compile a file at a time, and a build's last links run
# alone, so each fills the cores the other leaves idle.
# Where the archive no longer has the source of an installed library's exact Debian revision, the
# web edition takes the newest revision of the same upstream version: the engine tests below
# compare its every output with the native program's byte for byte, so a difference fails them.
mkdir -p build
NOMOGRAM_WEB_SOURCES=nearest scripts/build-web.sh > build/web-build.log 2>&1 &
web_build=$!
native=0
{ scripts/build.sh build -DNOMOGRAM_TESTS=ON &&
    ctest --test-dir build --output-on-failure --parallel "$jobs"; } || native=$?
web=0
wait "$web_build" || web=$?
if [ "$web" != 0 ]; then
  cat build/web-build.log >&2
  echo "test: building the web edition failed" >&2
fi
[ "$native" = 0 ] && [ "$web" = 0 ] || exit 1

# The command line under node against the native program, and the page in the system's Chromium.
(cd tests/web && npm ci --no-audit --no-fund --ignore-scripts > /dev/null &&
   NOMOGRAM_NATIVE="$PWD/../../build/nomogram" node --test)

# Only the tests and what they run: the package, the icons and the benchmarks are the normal
# build's.
scripts/build.sh build-sanitize -DNOMOGRAM_TESTS=ON -DNOMOGRAM_SANITIZE=ON -- core_tests qt_tests
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

# A bounded fuzz run of the field texts of every chart and of the conversions.
scripts/fuzz.sh 30

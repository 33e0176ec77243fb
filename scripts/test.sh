#!/usr/bin/env bash
# Installs everything the tests need, builds, and runs every test: the program and its Debian
# package, the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer, the web
# edition's tests against the native program, and a bounded fuzz run. NOMOGRAM_JOBS (default: one a
# core) sets how many compilers and tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen
jobs=${NOMOGRAM_JOBS:-$(nproc)}

# Every tree is a unity build: each library's and test binary's files compiled in batches, their
# headers read once a batch, which takes about two thirds off compiling (see docs/development.md).
unity=-DCMAKE_UNITY_BUILD=ON

# The web edition builds beside the native program: fetching its dependencies' sources waits on
# the network, their small libraries compile a file at a time, and a build's last links run
# alone, so each fills the cores the other leaves idle.
# Where the archive no longer has the source of an installed library's exact Debian revision, the
# web edition takes the newest revision of the same upstream version: the engine tests below
# compare its every output with the native program's byte for byte, so a difference fails them.
mkdir -p build
NOMOGRAM_WEB_SOURCES=nearest scripts/build-web.sh > build/web-build.log 2>&1 &
web_build=$!

# The program as it ships, and the Debian package made and checked from it. The suite itself is
# compiled once, below, with the sanitizers: the sanitized libraries are built at the same
# optimisation as these, and the web edition's tests compare every chart this program draws with
# the WebAssembly engine's byte for byte.
native=0
{ scripts/build.sh build -DNOMOGRAM_TESTS=OFF -DNOMOGRAM_PACKAGE_TESTS=ON "$unity" &&
    ctest --test-dir build --output-on-failure --parallel "$jobs" -L packaging; } || native=$?

# The whole suite, built with AddressSanitizer and UndefinedBehaviorSanitizer: only the tests and
# what they run, not the package, the icons or the benchmarks.
sanitized=0
{ scripts/build.sh build-sanitize -DNOMOGRAM_TESTS=ON -DNOMOGRAM_SANITIZE=ON "$unity" -- \
    core_tests qt_tests &&
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"; } || sanitized=$?

web=0
wait "$web_build" || web=$?
if [ "$web" != 0 ]; then
  cat build/web-build.log >&2
  echo "test: building the web edition failed" >&2
fi
[ "$native" = 0 ] && [ "$sanitized" = 0 ] && [ "$web" = 0 ] || exit 1

# The command line under node against the native program, and the page in the system's Chromium.
(cd tests/web && npm ci --no-audit --no-fund --ignore-scripts > /dev/null &&
   NOMOGRAM_NATIVE="$PWD/../../build/nomogram" node --test)

# A bounded fuzz run of the field texts of every chart and of the conversions.
scripts/fuzz.sh 30

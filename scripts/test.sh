#!/usr/bin/env bash
# Installs everything the tests need, builds, and runs every test: the program and its Debian
# package, the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer, the web
# edition's tests against the native program, and a bounded fuzz run. NOMOGRAM_JOBS (default: one a
# core) sets how many compilers and tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
# What compiling needs is installed first; the test tools (the web toolchain, the browsers, the
# package checkers, clang) install while the program and the suite compile, since installing
# waits mostly on the disk and the network and compiling on the processors.
scripts/install-deps.sh suite
# sudo asks for its password now, while the command is in the foreground, if it will be needed.
if [ "$(id -u)" -ne 0 ] && [ -n "$(scripts/install-deps.sh test --missing)" ]; then
  sudo -v
fi
mkdir -p build
scripts/install-deps.sh test > build/install.log 2>&1 &
installing=$!
export QT_QPA_PLATFORM=offscreen
jobs=${NOMOGRAM_JOBS:-$(nproc)}

# Every tree is a unity build: each library's and test binary's files compiled in batches, their
# headers read once a batch, which takes about two thirds off compiling (see docs/development.md).
unity=-DCMAKE_UNITY_BUILD=ON

# The program as it ships, and the whole suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer: only the tests and what they run, not the package, the icons or the
# benchmarks. The suite is compiled once, with the sanitizers: the sanitized libraries are built at
# the same optimisation as the program, and the web edition's tests compare every chart the
# program draws with the WebAssembly engine's byte for byte.
native=0
scripts/build.sh build -DNOMOGRAM_TESTS=OFF -DNOMOGRAM_PACKAGE_TESTS=ON "$unity" || native=$?
sanitized=0
scripts/build.sh build-sanitize -DNOMOGRAM_TESTS=ON -DNOMOGRAM_SANITIZE=ON "$unity" -- \
  core_tests qt_tests || sanitized=$?

if ! wait "$installing"; then
  cat build/install.log >&2
  echo "test: installing the test tools failed" >&2
  exit 1
fi

# The web edition builds while the tests of the program, its Debian package and the sanitized
# suite run: fetching its dependencies' sources waits on the network, their small libraries
# compile a file at a time, and the tests leave cores idle.
# Where the archive no longer has the source of an installed library's exact Debian revision, the
# web edition takes the newest revision of the same upstream version: the engine tests below
# compare its every output with the native program's byte for byte, so a difference fails them.
NOMOGRAM_WEB_SOURCES=nearest scripts/build-web.sh > build/web-build.log 2>&1 &
web_build=$!

[ "$native" != 0 ] ||
  ctest --test-dir build --output-on-failure --parallel "$jobs" -L packaging || native=$?
[ "$sanitized" != 0 ] ||
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" || sanitized=$?

web=0
wait "$web_build" || web=$?
if [ "$web" != 0 ]; then
  cat build/web-build.log >&2
  echo "test: building the web edition failed" >&2
fi
[ "$native" = 0 ] && [ "$sanitized" = 0 ] && [ "$web" = 0 ] || exit 1

# The command line under node against the native program, and the page in the system's Chromium
# and Firefox ESR.
(cd tests/web && npm ci --no-audit --no-fund --ignore-scripts > /dev/null &&
   NOMOGRAM_NATIVE="$PWD/../../build/nomogram" node --test)

# A bounded fuzz run of the field texts of every chart and of the conversions.
scripts/fuzz.sh 30

#!/usr/bin/env bash
# Builds nomogram into build/, or into the folder given first with the CMake options that follow
# it; targets after `--` build only those:
#   scripts/build.sh build-window -DNOMOGRAM_TESTS=OFF -- nomogram nomogram_gui
# NOMOGRAM_JOBS sets how many compilers run at once (default: one a core), here and in every
# script that builds or tests.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  options+=("$1")
  shift
done
shift || true
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
launcher=()
# A compiler cache, where the machine has one, makes rebuilds of other checkouts cheap.
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${options[@]}" \
  > /dev/null
cmake --build "$dir" --parallel "${NOMOGRAM_JOBS:-$(nproc)}" "${targets[@]}"

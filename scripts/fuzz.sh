#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer) and runs each
# for the given number of seconds (30 by default), starting from the seed corpus in tests/fuzz/.
# Findings are written to fuzz-out/; new inputs go to fuzz-out/<target>/, never to the seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
# Line tables are all a finding's stack needs; only the fuzz targets and what they link are built.
CXX=clang++ scripts/build.sh build-fuzz -DNOMOGRAM_WITH_QT=OFF -DNOMOGRAM_TESTS=OFF \
  -DNOMOGRAM_FUZZ=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
  -- chart_fields_fuzzer conversions_fuzzer
for target in chart_fields conversions; do
  mkdir -p "fuzz-out/$target"
  echo "fuzzing $target for ${seconds}s"
  build-fuzz/${target}_fuzzer -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="fuzz-out/$target-" "fuzz-out/$target" "tests/fuzz/corpus/$target" \
    2>&1 | grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|Done)|ERROR|runtime error|SUMMARY' || true
  if ls "fuzz-out/$target-"* > /dev/null 2>&1; then
    echo "fuzzing $target found a fault: see fuzz-out/" >&2
    exit 1
  fi
done

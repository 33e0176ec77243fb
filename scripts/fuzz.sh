#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer) and runs them
# side by side, each for the given number of seconds (30 by default) on a core of its own, starting
# from the seed corpus in tests/fuzz/. Findings are written to fuzz-out/; new inputs go to
# fuzz-out/<target>/, never to the seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
targets=(chart_fields conversions)
# Line tables are all a finding's stack needs; only the fuzz targets and what they link are built,
# as a unity build.
CXX=clang++ scripts/build.sh build-fuzz -DNOMOGRAM_WITH_QT=OFF -DNOMOGRAM_TESTS=OFF \
  -DNOMOGRAM_FUZZ=ON -DCMAKE_UNITY_BUILD=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
  -- "${targets[@]/%/_fuzzer}"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "fuzz-out/$target"
  build-fuzz/${target}_fuzzer -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="fuzz-out/$target-" "fuzz-out/$target" "tests/fuzz/corpus/$target" \
    > "fuzz-out/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  echo "fuzzed $target for ${seconds}s"
  grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|Done)|ERROR|runtime error|SUMMARY' \
    "fuzz-out/$target.log" || true
  if [ "$status" != 0 ] || ls "fuzz-out/$target-"* > /dev/null 2>&1; then
    echo "fuzzing $target failed or found a fault: see fuzz-out/$target.log and fuzz-out/" >&2
    failed=1
  fi
done
exit "$failed"

#!/usr/bin/env bash
# Builds and runs the benchmarks: every chart's operations, raster, PNG and SVG output (medians of
# five repetitions), then whole `nomogram render hdial` processes, each beside its floor: a
# statically linked C++ program that does nothing, and a minimal libpng program that writes a
# 680 × 680 PNG. The table at the end is in the form of docs/performance.md. RUNS sets how many
# times each process runs (default 51); a first argument filters the chart benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
cmake --build build --target process_bench floor_png floor_noop
build/chart_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_filter="${1:-.}" 2>&1 | grep -E 'median|^Run on'

runs=${RUNS:-51}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# "median-ms processor-ms peak-kB" of whole runs of the command.
measure() { build/process_bench "$runs" "$@"; }
noop=$(measure build/floor_noop)
libpng=$(measure build/floor_png)

echo
echo "| whole process, $runs runs | median | peak memory | floor | floor's median | × floor |"
echo "|---|---:|---:|---|---:|---:|"
for format in ops png svg pdf; do
  figures=$(measure build/nomogram render hdial --format "$format" -o "$folder/chart.$format")
  case $format in
    png) floor=$libpng; floor_name="libpng, 680 × 680 PNG" ;;
    *) floor=$noop; floor_name="static C++ no-op" ;;
  esac
  awk -v name="\`nomogram render hdial --format $format\`" -v floor_name="$floor_name" \
    -v figures="$figures" -v floor="$floor" 'BEGIN {
      split(figures, f, " "); split(floor, g, " ");
      printf "| %s | %.1f ms | %.1f MB | %s | %.1f ms | %.1f |\n",
             name, f[1], f[3] / 1024, floor_name, g[1], f[1] / g[1] }'
done

#!/usr/bin/env bash
# Builds and runs the benchmarks: every chart's operations, raster and SVG output (medians of five
# repetitions), then whole `nomogram render hdial` processes with their time and peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ -x /usr/bin/time ] || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq time
scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
build/chart_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_filter="${1:-.}" 2>&1 | grep -E 'median|^Run on'
for format in ops png svg; do
  /usr/bin/time -f "render hdial --format $format: %e s elapsed, %M KB peak memory" \
    build/nomogram render hdial --format "$format" -o /dev/null
done

#!/bin/sh
# Builds and runs the resampling benchmark in the given build folder
# (default: build). The tools' side needs libvips-dev and ImageMagick.
# run.sh [build dir] [runs]
set -e
build=${1:-build}
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake --build "$root/$build" --target bench_resample
cmake --build "$root/$build" --target bench_vips_linear || echo "no bench_vips_linear: install libvips-dev"
exec "$root/$build/bench/resample/bench_resample" "${2:-3}"

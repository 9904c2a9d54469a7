#!/bin/sh
# Builds and runs the resampling benchmark in the given build folder
# (default: build). It needs vips (libvips-tools) and ImageMagick's convert.
set -e
build=${1:-build}
root=$(cd "$(dirname "$0")/../.." && pwd)
cmake --build "$root/$build" --target bench_resample
exec "$root/$build/bench/resample/bench_resample"

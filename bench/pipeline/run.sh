#!/bin/bash
# Pipeline benchmark: N pictures of 6000 x 4000 JPEG through crop, levels,
# scaling to 1500 px wide, unsharp mask and JPEG, against the same steps done
# by vips, one process per core, on all cores and on two.
#
# run.sh [build dir] [picture count]   (defaults: build-pipeline, 72)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build-pipeline}" && pwd)
count=${2:-72}
bench=$build/bench/pipeline/bench_pipeline
width=1500

[ -x "$bench" ] || { echo "build bench_pipeline first: cmake --build $build --target bench_pipeline"; exit 1; }
command -v vips > /dev/null || { echo "vips not found"; exit 1; }

# Source pictures are generated once and kept.
cache=$build/bench-cache/pipeline-6000x4000
mkdir -p "$cache"
if [ ! -f "$cache/base.v" ]; then
    echo "generating the base picture"
    convert -size 1500x1000 -seed 7 plasma:fractal -resize 6000x4000! "$cache/base.png"
    vips copy "$cache/base.png" "$cache/base.v"
    rm "$cache/base.png"
fi
for i in $(seq -f %03g 0 $((count - 1))); do
    f=$cache/pic_$i.jpg
    [ -f "$f" ] || vips wrap "$cache/base.v" "$f[Q=92]" --x $((10#$i * 83)) --y $((10#$i * 31))
done

work=$(mktemp -d /tmp/sf-pipeline-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
input=$work/in
mkdir -p "$input" "$work/ours" "$work/vips"
for i in $(seq -f %03g 0 $((count - 1))); do ln -s "$cache/pic_$i.jpg" "$input/pic_$i.jpg"; done

# Same crop as the program: 5 % off every side.
cx=300; cy=200; cw=5400; ch=3600
scale=$(awk -v w=$width -v cw=$cw 'BEGIN { printf "%.6f", w / cw }')

vips_one() {
    local in=$1 out=$2 tmp
    tmp=$(mktemp -d "$work/v.XXXXXX")
    vips crop "$in" "$tmp/c.v" $cx $cy $cw $ch
    vips resize "$tmp/c.v" "$tmp/r.v" "$scale"
    vips sharpen "$tmp/r.v" "$tmp/s.v"
    vips jpegsave "$tmp/s.v" "$out" --Q 90
    rm -rf "$tmp"
}
export -f vips_one
export work cx cy cw ch scale

# Prints "<wall ms> <largest process RSS MB>".
run_vips() {
    local cpus=$1 jobs=$2 start end
    rm -f "$work/vips/"* "$work/rss"
    start=$(date +%s%N)
    ls "$input" | taskset -c "$cpus" xargs -P "$jobs" -I{} \
        /usr/bin/time -a -o "$work/rss" -f %M bash -c 'vips_one "$0" "$1"' "$input/{}" "$work/vips/{}"
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(sort -n "$work/rss" | tail -1 | awk '{ printf "%d", $1 / 1024 }')"
}

run_ours() {
    local cpus=$1
    rm -f "$work/ours/"*
    taskset -c "$cpus" "$bench" "$input" "$work/ours" $width | awk '/wall_ms/ { print $2, $4 }'
}

all=0-$(( $(nproc) - 1 ))
printf '%d pictures of 6000x4000 JPEG -> crop 5400x3600, levels, %d px wide, unsharp mask, JPEG Q90\n' "$count" "$width"
printf '%-10s %12s %12s %8s %14s %18s\n' cores ours_ms vips_ms ratio ours_rss_mb vips_proc_rss_mb
for cpus in "$all" 0,1; do
    n=$(taskset -c "$cpus" nproc)
    read -r ours_ms ours_rss < <(run_ours "$cpus")
    read -r vips_ms vips_rss < <(run_vips "$cpus" "$n")
    ratio=$(awk -v a="$ours_ms" -v b="$vips_ms" 'BEGIN { printf "%.2f", a / b }')
    printf '%-10s %12s %12s %8s %14s %18s\n' "$n" "$ours_ms" "$vips_ms" "$ratio" "$ours_rss" "$vips_rss"
done

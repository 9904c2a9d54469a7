#!/bin/bash
# Level-tile benchmark: N pictures of 6000 x 4000 JPEG published as 256-px
# level tiles (one pixel overlap, JPEG Q85 4:2:0, levels halved down to one
# tile) against vips dzsave with the same settings, one vips process per core
# (VIPS_CONCURRENCY=1), on all cores and on two; then the same with crop,
# levels and sharpening. Tiles of the first picture are compared by PSNR.
#
# run.sh [build dir] [picture count] [modes]   (defaults: build, 72, "plain process")
# Pictures and outputs live under /tmp/sf-publish-bench.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
count=${2:-72}
modes=${3:-plain process}
bench=$build/bench/publish/bench_publish

[ -x "$bench" ] || { echo "build bench_publish first: ninja -C $build bench_publish"; exit 1; }
command -v vips > /dev/null || { echo "vips not found"; exit 1; }

# Source pictures are generated once and kept: a plasma with noise, shifted per picture.
cache=/tmp/sf-publish-bench/src
mkdir -p "$cache"
if [ ! -f "$cache/detail.v" ]; then
    echo "generating the base picture"
    convert -size 1500x1000 -seed 7 plasma:fractal -resize 6000x4000! "$cache/base.png"
    vips copy "$cache/base.png" "$cache/base.v"
    vips gaussnoise "$cache/noise.v" 6000 4000 --sigma 10 --mean 0
    vips add "$cache/base.v" "$cache/noise.v" "$cache/sum.v"
    vips cast "$cache/sum.v" "$cache/detail.v" uchar
    rm -f "$cache/base.png" "$cache/base.v" "$cache/noise.v" "$cache/sum.v"
fi
for i in $(seq -f %03g 0 $((count - 1))); do
    f=$cache/pic_$i.jpg
    [ -f "$f" ] || vips wrap "$cache/detail.v" "$f[Q=92]" --x $((10#$i * 83)) --y $((10#$i * 31))
done

work=$(mktemp -d /tmp/sf-publish-bench/run.XXXXXX)
trap 'rm -rf "$work"' EXIT
input=$work/in
mkdir -p "$input"
for i in $(seq -f %03g 0 $((count - 1))); do ln -s "$cache/pic_$i.jpg" "$input/pic_$i.jpg"; done

# Processing as the program does it: 5 % crop on every side, levels 8..245
# with gamma 1.1, unsharp mask; then the tiles.
cx=300; cy=200; cw=5400; ch=3600
export VIPS_CONCURRENCY=1
vips_one() {
    local in=$1 out=${2%.jpg} process=$3 src=$1 tmp
    tmp=$(mktemp -d "$work/v.XXXXXX")
    if [ "$process" = process ]; then
        vips crop "$in" "$tmp/c.v" $cx $cy $cw $ch
        vips linear --uchar "$tmp/c.v" "$tmp/l.v" 1.07594936708860759 -- -8.6075949367
        vips gamma "$tmp/l.v" "$tmp/g.v" --exponent 1.1
        vips sharpen "$tmp/g.v" "$tmp/s.v" --sigma 1.2
        src=$tmp/s.v
    fi
    vips dzsave "$src" "$out" --tile-size 256 --overlap 1 --depth onetile --suffix ".jpg[Q=85,subsample-mode=on]"
    rm -rf "$tmp"
}
export -f vips_one
export work cx cy cw ch

# Prints "<wall ms> <largest process RSS MB>".
run_vips() {
    local cpus=$1 jobs=$2 process=$3 start end
    rm -rf "$work/vips" "$work/rss"; mkdir -p "$work/vips"
    start=$(date +%s%N)
    ls "$input" | taskset -c "$cpus" xargs -P "$jobs" -I{} \
        /usr/bin/time -a -o "$work/rss" -f %M bash -c 'vips_one "$0" "$1" "$2"' "$input/{}" "$work/vips/{}" "$process"
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(sort -n "$work/rss" | tail -1 | awk '{ printf "%d", $1 / 1024 }')"
}

run_ours() {
    local cpus=$1 process=$2
    rm -rf "$work/ours"; mkdir -p "$work/ours"
    taskset -c "$cpus" "$bench" publish "$input" "$work/ours" "$process" | awk '/wall_ms/ { print $2, $4 }'
}

all=0-$(( $(nproc) - 1 ))
printf '%d pictures of 6000x4000 JPEG -> 256-px level tiles, overlap 1, JPEG Q85 4:2:0, levels down to one tile\n' "$count"
printf '%-8s %-8s %10s %10s %7s %12s %17s %10s\n' mode cores ours_ms vips_ms ratio ours_rss_mb vips_proc_rss_mb psnr_db
for process in $modes; do
    for cpus in "$all" 0,1; do
        n=$(taskset -c "$cpus" nproc)
        read -r ours_ms ours_rss < <(run_ours "$cpus" "$process")
        read -r vips_ms vips_rss < <(run_vips "$cpus" "$n" "$process")
        ratio=$(awk -v a="$ours_ms" -v b="$vips_ms" 'BEGIN { printf "%.2f", a / b }')
        if [ "$process" = process ]; then size="5400 3600"; else size="6000 4000"; fi
        psnr=$("$bench" compare "$work/ours/tiles/0" "$work/vips/pic_000_files" $size | awk '/all_levels/ { print $3 }')
        printf '%-8s %-8s %10s %10s %7s %12s %17s %10s\n' "$process" "$n" "$ours_ms" "$vips_ms" "$ratio" "$ours_rss" "$vips_rss" "$psnr"
    done
done

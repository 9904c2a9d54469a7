#!/bin/bash
# Pipeline benchmark, file to file: N JPEG pictures of 6000 x 4000 through
# crop 5400 x 3600, levels, scaling to 1500 px wide with the Mitchell kernel in
# linear light (gamma 2.2), unsharp mask (amount 0.6, radius 1.2) in linear
# light and JPEG Q90 without chroma subsampling, by bench_pipeline and by the
# same steps as one libvips chain per picture (bench_vips_chain). Both sides
# are timed by this script as whole processes, from reading the JPEG files to
# the written JPEG files. vips runs as its users tune it for many files: one
# thread per process (VIPS_CONCURRENCY=1), one process per core, streaming; it
# runs twice, decoding whole pictures and with shrink-on-load like ours. The
# sides take turns, several runs each; the medians are printed with the
# machine's load, then the PSNR between the two sides' outputs.
#
# run.sh [build dir] [picture count] [runs]   (defaults: build, 72, 3)
# Camera-like source pictures (bench/camera-pictures.sh) are made once under
# $PERF_DATA (default bench/out/camera).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
count=${2:-72}
runs=${3:-3}
bench=$build/bench/pipeline/bench_pipeline
chain=$build/bench/pipeline/bench_vips_chain
publish=$build/bench/publish/bench_publish
data=${PERF_DATA:-$root/bench/out/camera}
width=1500

[ -x "$bench" ] || { echo "build bench_pipeline first: ninja -C $build bench_pipeline"; exit 1; }
[ -x "$chain" ] || { echo "install libvips-dev, then build bench_vips_chain: ninja -C $build bench_vips_chain"; exit 1; }
[ -x "$publish" ] || { echo "build bench_publish first (it writes the pictures' profile): ninja -C $build bench_publish"; exit 1; }
for tool in vips compare convert; do
    command -v $tool > /dev/null || { echo "$tool not found"; exit 1; }
done

# Camera-like pictures, shared with the level-tile benchmark.
mkdir -p "$data"
[ -f "$data/srgb.icc" ] || "$publish" srgb "$data/srgb.icc"
"$root/bench/camera-pictures.sh" "$data" "$count" "$data/srgb.icc"

work=$(mktemp -d /tmp/sf-pipeline-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
input=$work/in
mkdir -p "$input" "$work/ours" "$work/vips"
for i in $(seq -f %03g 0 $((count - 1))); do ln -s "$data/pic_$i.jpg" "$input/pic_$i.jpg"; done

# The program's settings (bench_pipeline): 5 % off every side, levels 8 /
# 1.1 / 245, unsharp amount 60 %, radius 1.2, threshold 0.
cx=300; cy=200; cw=5400; ch=3600
scale=$(awk -v w=$width -v cw=$cw 'BEGIN { printf "%.8f", w / cw }')

# The program's levels and unsharp mask as vips tables.
"$root/bench/vips-tables.sh" "$work"

# Each prints "<wall ms> <largest process RSS MB> <processor s, all processes>".
# vips: one process per core, each with its share of the pictures.
# Largest RSS in MB and summed processor seconds of the processes in $work/rss.
usage() {
    awk '{ if ($1 > m) m = $1; c += $2 + $3 } END { printf "%d %.1f", m / 1024, c }' "$work/rss"
}

run_vips() {
    local cpus=$1 jobs=$2 shrink=$3 start end
    rm -f "$work/vips/"* "$work/rss"
    start=$(date +%s%N)
    for f in $(ls "$input"); do echo "$input/$f $work/vips/$f"; done \
        | VIPS_CONCURRENCY=1 taskset -c "$cpus" xargs -n $(( 2 * ((count + jobs - 1) / jobs) )) -P "$jobs" \
            /usr/bin/time -a -o "$work/rss" -f '%M %U %S' "$chain" "$work/levels.v" "$work/unsharp.mat" \
            $cx $cy $cw $ch $width "$shrink"
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(usage)"
}

run_ours() {
    local cpus=$1 start end
    rm -f "$work/ours/"* "$work/rss"
    start=$(date +%s%N)
    taskset -c "$cpus" /usr/bin/time -o "$work/rss" -f '%M %U %S' "$bench" "$input" "$work/ours" $width > /dev/null
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(usage)"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

# The reduction our decoder takes here: the largest of 8, 4, 2 that divides
# the crop and still covers the output size (as BwProcessingSettings).
shrink=1
for d in 8 4 2; do
    if [ $((cx % d + cy % d + cw % d + ch % d)) = 0 ] && [ "$cw" -ge $((d * width)) ]; then shrink=$d; break; fi
done

all=0-$(( $(nproc) - 1 ))
echo "$count camera-like pictures of 6000x4000 JPEG Q92 -> crop 5400x3600, levels 8/1.1/245, $width px wide (Mitchell,"
echo "linear light), unsharp mask 60 % radius 1.2, JPEG Q90 4:4:4; file to file, whole wall time."
echo "ours: one bench_pipeline process: start, project set-up, decoding (only the crop, at 1/$shrink size by"
echo "      the decoder's scaled DCT), processing, encoding, writing the files."
echo "vips $(vips --version | cut -d- -f2): bench_vips_chain, one libvips chain per picture: jpegload | crop | maplut |"
echo "      resize | conv | max 0 | pow | linear | jpegsave; VIPS_CONCURRENCY=1, one process per core."
echo "      vips_1: decoding whole pictures; vips_$shrink: shrink-on-load $shrink, the same decoding work as ours."
echo "medians of $runs runs, the sides taking turns; RSS: ours the process, vips its largest process;"
echo "*_s: processor seconds (user + system) of all the side's processes, less sensitive to the machine's load."
echo "load average at the start: $(load)"
printf '%-6s %9s %9s %9s %8s %8s %8s %8s %7s %7s %7s\n' cores ours_ms vips_1_ms "vips_${shrink}_ms" ratio_1 \
    "ratio_$shrink" ours_mb vips_mb ours_s vips1_s "vips${shrink}_s"
for cpus in "$all" 0,1; do
    n=$(taskset -c "$cpus" nproc)
    : > "$work/ours.txt"; : > "$work/vips1.txt"; : > "$work/vipsn.txt"
    for r in $(seq "$runs"); do
        if [ $((r % 2)) = 1 ]; then
            run_ours "$cpus" >> "$work/ours.txt"
            run_vips "$cpus" "$n" 1 >> "$work/vips1.txt"
            run_vips "$cpus" "$n" "$shrink" >> "$work/vipsn.txt"
        else
            run_vips "$cpus" "$n" "$shrink" >> "$work/vipsn.txt"
            run_vips "$cpus" "$n" 1 >> "$work/vips1.txt"
            run_ours "$cpus" >> "$work/ours.txt"
        fi
    done
    ours=$(cut -d' ' -f1 "$work/ours.txt" | median)
    v1=$(cut -d' ' -f1 "$work/vips1.txt" | median)
    vn=$(cut -d' ' -f1 "$work/vipsn.txt" | median)
    ours_mb=$(cut -d' ' -f2 "$work/ours.txt" | sort -n | tail -1)
    vips_mb=$(cat "$work/vips1.txt" "$work/vipsn.txt" | cut -d' ' -f2 | sort -n | tail -1)
    printf '%-6s %9s %9s %9s %8s %8s %8s %8s %7s %7s %7s\n' "$n" "$ours" "$v1" "$vn" \
        "$(awk -v a="$ours" -v b="$v1" 'BEGIN { printf "%.2f", a / b }')" \
        "$(awk -v a="$ours" -v b="$vn" 'BEGIN { printf "%.2f", a / b }')" "$ours_mb" "$vips_mb" \
        "$(cut -d' ' -f3 "$work/ours.txt" | median)" "$(cut -d' ' -f3 "$work/vips1.txt" | median)" \
        "$(cut -d' ' -f3 "$work/vipsn.txt" | median)"
    for side in ours vips1 vipsn; do
        echo "       $side runs: $(cut -d' ' -f1 "$work/$side.txt" | tr '\n' ' ')"
    done
done
echo "ratio = our time / vips time (below 1: ours is faster); load average at the end: $(load)"

# The program samples at i * r + 0.5, a shift of r/2 - 1 source pixels
# against vips' centred grid (about 0.2 output pixels here), which alone
# keeps the PSNR between the two sides in the 30s.
# Our reference decodes whole pictures at full size (bench_pipeline ... whole).
mkdir -p "$work/sample" "$work/whole"
for i in 000 $(printf %03d $((count / 2))) $(printf %03d $((count - 1))); do
    ln -s "$data/pic_$i.jpg" "$work/sample/pic_$i.jpg"
done
"$bench" "$work/sample" "$work/whole" $width 640 whole > /dev/null
echo "PSNR (dB)          ours/vips_$shrink   ours/ours-whole   vips_$shrink/vips_1"
for f in $(ls "$work/sample"); do
    for k in 1 "$shrink"; do
        "$chain" "$work/levels.v" "$work/unsharp.mat" $cx $cy $cw $ch $width $k "$work/sample/$f" "$work/vips$k-$f"
    done
    printf '  %-16s %14s %17s %18s\n' "$f" \
        "$(compare -metric PSNR "$work/ours/$f" "$work/vips$shrink-$f" null: 2>&1 || true)" \
        "$(compare -metric PSNR "$work/ours/$f" "$work/whole/$f" null: 2>&1 || true)" \
        "$(compare -metric PSNR "$work/vips$shrink-$f" "$work/vips1-$f" null: 2>&1 || true)"
done

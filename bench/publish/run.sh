#!/bin/bash
# Level-tile benchmark, file to file: N camera-like pictures of 6000 x 4000
# (or BENCH_SIZE, say 8484x5656 for 48 MP) JPEG (bench/camera-pictures.sh) published as 256-px level tiles (one pixel
# overlap, JPEG Q85 4:2:0, levels halved down to one tile), plain and with
# processing (5 % crop on every side, levels 8 / 1.1 / 245, unsharp mask
# 60 % radius 1.2), on all cores and on two. Three sides, each timed as whole
# processes by this script:
#   exe   the real program's batch mode, spinforge -x <folder> -t <template>,
#         with the template bench_publish writes for the same work;
#   bench the same work in-process (bench_publish publish);
#   vips  vips as its users tune it for many files: one process per core
#         (VIPS_CONCURRENCY=1), one streaming chain per picture (plain: vips
#         dzsave; processed: bench_vips_chain, the same steps as the program).
# The sides take turns, several runs each; medians are printed with the
# machine's load. Then the bytes of each side's tiles and, for the first
# picture, the PSNR of the full-size level against the reference (the source
# picture; processed: the vips chain's unencoded result, the same steps in
# floating point) and between the sides over all levels.
#
# run.sh [build dir] [picture count] [modes] [runs]   (defaults: build, 72, "plain process", 3)
# Pictures are made once under bench/out/camera (bench/out/camera-<size> for
# another BENCH_SIZE); runs work in bench/out/publish.
# SPINFORGE and BENCH_PUBLISH name other executables to time (an older build,
# say); the build's bench_publish still writes the template and measures.
# Plain mode also prints the libjpeg floor: processor seconds of decoding the
# pictures and encoding their tiles alone (bench_publish codec, one thread).
# Each mode prints the processor seconds of every step of the export alone
# (bench_publish stages: decoding, linear-light conversion, sharpening,
# halving, resampling, encoding, writing), so that the next step to speed up shows.
# The tiles go outside the pictures' folder: the program gets --allowoutside
# (SPINFORGE_OPTIONS replaces it, empty for a build before that option).
# BENCH_CPUS and BENCH_TWO_CPUS pick the processors of the "all" and the
# two-core runs (defaults: every processor, and 0,1).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
count=${2:-72}
modes=${3:-plain process}
runs=${4:-3}
bench=$build/bench/publish/bench_publish
chain=$build/bench/pipeline/bench_vips_chain
exe=${SPINFORGE:-$build/src/app/spinforge}
options=${SPINFORGE_OPTIONS---allowoutside}
timed=${BENCH_PUBLISH:-$bench}
shape=${BENCH_SIZE:-6000x4000}
width=${shape%x*}
height=${shape#*x}
data=$root/bench/out/camera
[ "$shape" = 6000x4000 ] || data=$data-$shape

[ -x "$bench" ] || { echo "build bench_publish first: ninja -C $build bench_publish"; exit 1; }
[ -x "$exe" ] || { echo "build the program first: ninja -C $build spinforge"; exit 1; }
[ -x "$chain" ] || { echo "install libvips-dev, then build bench_vips_chain: ninja -C $build bench_vips_chain"; exit 1; }
command -v vips > /dev/null || { echo "vips not found"; exit 1; }

mkdir -p "$data"
[ -f "$data/srgb.icc" ] || "$bench" srgb "$data/srgb.icc"
"$root/bench/camera-pictures.sh" "$data" "$count" "$data/srgb.icc" "$width" "$height"

work=$root/bench/out/publish
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
input=$work/in
mkdir -p "$input"
for i in $(seq -f %03g 0 $((count - 1))); do ln -s "$data/pic_$i.jpg" "$input/pic_$i.jpg"; done
"$root/bench/vips-tables.sh" "$work"

# The processing as bench_publish sets it up: 5 % off every side.
cx=$(( width / 20 )); cy=$(( height / 20 )); cw=$(( width * 9 / 10 )); ch=$(( height * 9 / 10 ))
tiles='container=fs,tile-size=256,overlap=1,depth=onetile,suffix=.jpg[Q=85,subsample-mode=on]'

# Largest RSS in MB and summed processor seconds of the processes in $work/usage.
usage() {
    awk '{ if ($1 > m) m = $1; c += $2 + $3 } END { printf "%d %.1f", m / 1024, c }' "$work/usage"
}

# Each prints "<wall ms> <largest process RSS MB> <processor s, all processes>".
run_vips() {
    local cpus=$1 jobs=$2 process=$3 start end
    rm -rf "$work/vips" "$work/usage"; mkdir -p "$work/vips"
    start=$(date +%s%N)
    if [ "$process" = process ]; then
        for f in $(ls "$input"); do echo "$input/$f $work/vips/${f%.jpg}.dz[$tiles]"; done \
            | VIPS_CONCURRENCY=1 taskset -c "$cpus" xargs -n $(( 2 * ((count + jobs - 1) / jobs) )) -P "$jobs" \
                /usr/bin/time -a -o "$work/usage" -f '%M %U %S' "$chain" "$work/levels.v" "$work/unsharp.mat" \
                $cx $cy $cw $ch 0 1
    else
        for f in $(ls "$input"); do echo "$input/$f[access=sequential] $work/vips/${f%.jpg}"; done \
            | VIPS_CONCURRENCY=1 taskset -c "$cpus" xargs -n 2 -P "$jobs" \
                /usr/bin/time -a -o "$work/usage" -f '%M %U %S' vips dzsave --tile-size 256 --overlap 1 \
                    --depth onetile --suffix ".jpg[Q=85,subsample-mode=on]"
    fi
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(usage)"
}

run_bench() {
    local cpus=$1 process=$2 start end
    rm -rf "$work/bench" "$work/usage"; mkdir -p "$work/bench"
    start=$(date +%s%N)
    taskset -c "$cpus" /usr/bin/time -o "$work/usage" -f '%M %U %S' "$timed" publish "$input" "$work/bench" "$process" > /dev/null
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(usage)"
}

# The program in a home folder of its own, kept from run to run: the first
# run installs the built-in templates and skins there, as on a user's machine.
spinforge() {
    HOME=$work/home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= DISPLAY= WAYLAND_DISPLAY= "$@" \
        > /dev/null 2> "$work/exe.log" || { echo "spinforge failed:" >&2; cat "$work/exe.log" >&2; exit 1; }
}
mkdir -p "$work/home"

run_exe() {
    local cpus=$1 process=$2 start end
    rm -rf "$work/exe" "$work/usage"; mkdir -p "$work/exe"
    start=$(date +%s%N)
    spinforge taskset -c "$cpus" /usr/bin/time -o "$work/usage" -f '%M %U %S' \
        "$exe" -x $options "$input" -t "$work/template-$process.sfgr"
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(usage)"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
# Bytes of a side's tiles, in MB.
tile_mb() { find "$1" -name '*.jpg' -printf '%s\n' | awk '{ s += $1 } END { printf "%.1f", s / 1e6 }'; }
field() { cut -d' ' -f"$2" "$work/$1.txt"; }

all=${BENCH_CPUS:-0-$(( $(nproc) - 1 ))}
two=${BENCH_TWO_CPUS:-0,1}
echo "$count camera-like pictures of ${width}x$height JPEG Q92 ($(du -sh "$data" | cut -f1) with the base) -> 256-px level"
echo "tiles, overlap 1, JPEG Q85 4:2:0, levels down to one tile; file to file, whole wall time; vips $(vips --version | cut -d- -f2)."
echo "medians of $runs runs, the sides taking turns; rss: the largest process; cpu_s: processor seconds of all the side's processes."
printf '%-8s %-6s %8s %8s %8s %9s %9s %7s %7s %7s %7s %7s %7s  %s\n' mode cores exe_ms bench_ms vips_ms exe/bench \
    exe/vips exe_mb bench_mb vips_mb exe_s bench_s vips_s load
for process in $modes; do
    "$bench" project "$input" "$work/exe" "$work/template-$process.sfgr" "$process"
    spinforge "$exe" -x --nooutput $options "$input" -t "$work/template-$process.sfgr"
    for cpus in "$all" "$two"; do
        n=$(taskset -c "$cpus" nproc)
        : > "$work/exe.txt"; : > "$work/bench.txt"; : > "$work/vips.txt"
        before=$(load)
        for r in $(seq "$runs"); do
            case $((r % 3)) in
                1) sides="exe bench vips" ;;
                2) sides="vips exe bench" ;;
                0) sides="bench vips exe" ;;
            esac
            for side in $sides; do
                case $side in
                    exe) run_exe "$cpus" "$process" >> "$work/exe.txt" ;;
                    bench) run_bench "$cpus" "$process" >> "$work/bench.txt" ;;
                    vips) run_vips "$cpus" "$n" "$process" >> "$work/vips.txt" ;;
                esac
            done
        done
        e=$(field exe 1 | median); b=$(field bench 1 | median); v=$(field vips 1 | median)
        printf '%-8s %-6s %8s %8s %8s %9s %9s %7s %7s %7s %7s %7s %7s  %s\n' "$process" "$n" "$e" "$b" "$v" \
            "$(awk -v a="$e" -v b="$b" 'BEGIN { printf "%.2f", a / b }')" \
            "$(awk -v a="$e" -v b="$v" 'BEGIN { printf "%.2f", a / b }')" \
            "$(field exe 2 | sort -n | tail -1)" "$(field bench 2 | sort -n | tail -1)" "$(field vips 2 | sort -n | tail -1)" \
            "$(field exe 3 | median)" "$(field bench 3 | median)" "$(field vips 3 | median)" "$before -> $(load)"
        for side in exe bench vips; do
            echo "         $side runs (ms): $(field $side 1 | tr '\n' ' ')"
        done
    done

    # Bytes and fidelity of the last run's tiles.
    if [ "$process" = process ]; then
        size="$cw $ch"
        "$chain" "$work/levels.v" "$work/unsharp.mat" $cx $cy $cw $ch 0 1 "$input/pic_000.jpg" "$work/reference.png[compression=1]"
        reference=$work/reference.png
    else
        size="$width $height"
        reference=$input/pic_000.jpg
    fi
    if [ "$process" = plain ]; then
        echo "plain libjpeg floor (one thread): $("$bench" codec "$input" | sed 's/.*decode_s/decode_s/')"
    fi
    # Where the processor time goes: each step alone on one thread, two pictures.
    echo "$process steps, processor seconds on one thread (bench_publish stages):"
    "$bench" stages "$input" "$work/stages" "$process" 2 | sed 's/^/    /'
    rm -rf "$work/stages"
    echo "$process tiles: exe $(tile_mb "$work/exe/tiles") MB, bench $(tile_mb "$work/bench/tiles") MB, vips $(tile_mb "$work/vips") MB"
    echo "$process PSNR of pic_000's full-size level against the reference: ours" \
        "$("$bench" fidelity "$work/exe/tiles/0" ours "$reference" | awk '{ print $3 }') dB, vips" \
        "$("$bench" fidelity "$work/vips/pic_000_files" vips "$reference" | awk '{ print $3 }') dB;" \
        "ours against vips, all levels: $("$bench" compare "$work/exe/tiles/0" "$work/vips/pic_000_files" $size | awk '/all_levels/ { print $3 }') dB"
done
echo "ratio below 1: the first side is faster"

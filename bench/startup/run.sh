#!/bin/bash
# Batch start-up: the program's batch export of one small camera-like
# picture (320 x 240 JPEG, level tiles through the template bench_publish
# writes) against `vips copy` of the same picture to a JPEG file, each a
# whole process, pinned to one processor (BENCH_CPU, default 0), taking
# turns. Prints the median wall time and processor seconds of each side and
# their ratio, the largest peak memory, the number of shared libraries the
# program loads, and, with BENCH_CALLGRIND=1, the instructions each side
# executes (valgrind, repeatable on a busy machine).
#
# run.sh [build folder] [runs]      (defaults: build, 20)
# SPINFORGE names another executable to time (an older build, say). The
# tiles go outside the picture's folder: the program gets --allowoutside
# (SPINFORGE_OPTIONS replaces it, empty for a build before that option).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-20}
exe=${SPINFORGE:-$build/src/app/spinforge}
options=${SPINFORGE_OPTIONS---allowoutside}
publish=$build/bench/publish/bench_publish
cpu=${BENCH_CPU:-0}
[ -x "$exe" ] && [ -x "$publish" ] || { echo "build first: ninja -C $build spinforge bench_publish"; exit 1; }
command -v vips > /dev/null || { echo "vips not found"; exit 1; }

work=$root/bench/out/startup
rm -rf "$work"
mkdir -p "$work/in" "$work/out" "$work/home"
trap 'rm -rf "$work"' EXIT
data=$root/bench/out/camera-1600x1200
mkdir -p "$data"
[ -f "$data/srgb.icc" ] || "$publish" srgb "$data/srgb.icc"
"$root/bench/camera-pictures.sh" "$data" 1 "$data/srgb.icc" 1600 1200
vips crop "$data/pic_000.jpg" "$work/in/small.jpg[Q=92,profile=$data/srgb.icc]" 0 0 320 240
"$publish" project "$work/in" "$work/out" "$work/template.sfgr"

# The program as a user runs it in a script: a home of its own (made on the
# first run), no display.
program=(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_CONFIG_HOME= XDG_DATA_HOME=
         XDG_CACHE_HOME= "$exe" -x $options "$work/in" -t "$work/template.sfgr")
copy=(vips copy "$work/in/small.jpg" "$work/out/copy.jpg")
"${program[@]}" > /dev/null 2>&1 || { echo "the program failed"; "${program[@]}"; exit 1; }

timed() {
    /usr/bin/time -f '%e %U %S %M' -o "$work/time.txt" taskset -c "$cpu" "$@" > /dev/null 2>&1
    awk '{ printf "%s %.3f %d\n", $1, $2 + $3, $4 / 1024 }' "$work/time.txt"
}
: > "$work/program.txt"
: > "$work/vips.txt"
before=$(cut -d' ' -f1-3 /proc/loadavg)
for r in $(seq "$runs"); do
    timed "${program[@]}" >> "$work/program.txt"
    timed "${copy[@]}" >> "$work/vips.txt"
done
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
p=$(cut -d' ' -f1 "$work/program.txt" | median)
v=$(cut -d' ' -f1 "$work/vips.txt" | median)
libraries=$(LD_DEBUG=files "${program[@]}" 2>&1 | grep -c 'calling init:' || true)
echo "batch export of one 320 x 240 picture against vips copy; medians of $runs runs on processor $cpu"
printf 'program %.3f s (%s cpu-s, %s MB, %s libraries initialised)  vips %.3f s (%s cpu-s, %s MB)  program/vips %.2f  load %s -> %s\n' \
    "$p" "$(cut -d' ' -f2 "$work/program.txt" | median)" "$(cut -d' ' -f3 "$work/program.txt" | sort -n | tail -1)" \
    "$libraries" "$v" "$(cut -d' ' -f2 "$work/vips.txt" | median)" "$(cut -d' ' -f3 "$work/vips.txt" | sort -n | tail -1)" \
    "$(awk -v a="$p" -v b="$v" 'BEGIN { print a / b }')" "$before" "$(cut -d' ' -f1-3 /proc/loadavg)"
if [ "${BENCH_CALLGRIND:-0}" = 1 ] && command -v valgrind > /dev/null; then
    instructions() { grep -h '^summary:' "$work"/callgrind.out.* | awk '{ s += $2 } END { printf "%.0f", s / 1e6 }'; rm -f "$work"/callgrind.out.*; }
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$work/callgrind.out.%p" "${program[@]}" \
        > /dev/null 2>&1
    pi=$(instructions)
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out.%p" "${copy[@]}" > /dev/null 2>&1
    vi=$(instructions)
    echo "instructions: program ${pi} M, vips ${vi} M, program/vips $(awk -v a="$pi" -v b="$vi" 'BEGIN { printf "%.2f", a / b }')"
fi

#!/bin/bash
# Memory benchmark of the real batch export: peak resident memory and wall
# time of `spinforge -x <folder> -t <template>`, one picture a project, for
# every picture kind at the largest size the readers accept (12600 x 12600,
# or BENCH_SIDE; interlaced PNG and progressive 4:4:4 JPEG at their own
# limits), through one HTML5 output, as a 640 x 480 player and as level tiles
# from the picture's full size, on every core and on two; the outputs of
# progressive JPEG files are compared (PSNR) with those of the same pictures
# saved as baseline. Then the processed level-tile export of 18 camera
# pictures of 48 MP (bench/publish's "process" template: crop, levels,
# sharpening) on every core and on two. Peak memory is the child's maximum
# resident set (/usr/bin/time); each export runs in a home of its own.
#
# run.sh [build dir] [kinds] [picture count]
#   kinds: a space-separated list of picture kinds (default: all), or "none"
#   to skip them; picture count for the processed export (default 18, 0 skips).
# Pictures are made once under bench/out/memory (several GB) and kept;
# camera pictures under bench/out/camera-8484x5656 (needs vips and convert).
# BENCH_CPUS picks the processors of the "all" run (default every one).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
kinds=${2:-}
count=${3:-18}
bench=$build/bench/memory/bench_memory
publish=$build/bench/publish/bench_publish
exe=${SPINFORGE:-$build/src/app/spinforge}
side=${BENCH_SIDE:-12600}
data=$root/bench/out/memory

[ -x "$bench" ] || { echo "build bench_memory first: ninja -C $build bench_memory"; exit 1; }
[ -x "$exe" ] || { echo "build the program first: ninja -C $build spinforge"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bench_memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"

# Runs the export in its own home; prints "<peak MiB> <seconds> <processor seconds> <exit status>".
export_run() {
    local cpus=$1 status=0
    shift
    HOME=$work/home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= DISPLAY= WAYLAND_DISPLAY= \
        taskset -c "$cpus" /usr/bin/time -o "$work/usage" -f '%M %e %U %S' "$exe" -x "$@" \
        > /dev/null 2> "$work/exe.log" || status=$?
    awk -v s="$status" '{ printf "%d %s %.1f %s\n", $1 / 1024, $2, $3 + $4, s }' "$work/usage"
}

all=${BENCH_CPUS:-0-$(( $(nproc) - 1 ))}

if [ "$kinds" != none ]; then
    mkdir -p "$data"
    list=$("$bench" pictures "$data" "$side" $kinds)
    "$bench" template "$work/player.sfgr"
    echo "one picture a project, batch export through one HTML5 output: a 640 x 480 player, or level tiles"
    printf '%-26s %-13s %-7s %6s %9s %9s %8s %8s %s\n' kind size output cores file_MB peak_MiB time_s cpu_s status
    while read -r kind size; do
        picture=$(ls "$data/$kind"/picture.* | head -1)
        "$bench" template "$work/tiles.sfgr" "${size%x*}" "${size#*x}"
        for output in player tiles; do
            for cpus in "$all" 0,1; do
                rm -rf "$work/project"; mkdir -p "$work/project"
                ln -s "$picture" "$work/project/${picture##*/}"
                read -r peak seconds cpu status < <(export_run "$cpus" "$work/project" -t "$work/$output.sfgr")
                [ "$status" = 0 ] || status="$status: $(grep -m1 -i 'error\|damaged\|read' "$work/exe.log" || true)"
                printf '%-26s %-13s %-7s %6s %9s %9s %8s %8s %s\n' "$kind" "$size" "$output" \
                    "$(taskset -c "$cpus" nproc)" "$(du -Lm "$picture" | cut -f1)" "$peak" "$seconds" "$cpu" "$status"
                # The all-cores output stays for the comparison below.
                if [ "$cpus" = "$all" ]; then
                    rm -rf "$work/out/$kind-$output" "$work/project/${picture##*/}"; mkdir -p "$work/out"
                    mv "$work/project" "$work/out/$kind-$output"
                fi
            done
        done
    done <<< "$list"
    # A progressive file's output against the same picture saved as baseline.
    for pair in jpeg-progressive:jpeg jpeg-progressive-444:jpeg-444-limit photo-progressive:photo \
        photo-progressive-444:photo-444-limit; do
        for output in player tiles; do
            a=$work/out/${pair%:*}-$output b=$work/out/${pair#*:}-$output
            [ -d "$a" ] && [ -d "$b" ] || continue
            printf '%-26s %-7s against %-16s %s\n' "${pair%:*}" "$output" "${pair#*:}" \
                "$("$bench" compare "$a" "$b" 2> /dev/null || true)"
        done
    done
fi

if [ "$count" -gt 0 ]; then
    [ -x "$publish" ] || { echo "build bench_publish first: ninja -C $build bench_publish"; exit 1; }
    camera=$root/bench/out/camera-8484x5656
    mkdir -p "$camera"
    [ -f "$camera/srgb.icc" ] || "$publish" srgb "$camera/srgb.icc"
    "$root/bench/camera-pictures.sh" "$camera" "$count" "$camera/srgb.icc" 8484 5656 > /dev/null
    input=$work/camera
    mkdir -p "$input"
    for i in $(seq -f %03g 0 $((count - 1))); do ln -s "$camera/pic_$i.jpg" "$input/pic_$i.jpg"; done
    "$publish" project "$input" "$work/tiles" "$work/process.sfgr" process
    echo "$count camera pictures of 48 MP, processed (crop, levels, sharpening) into level tiles"
    printf '%-6s %9s %8s %8s %s\n' cores peak_MiB time_s cpu_s status
    for cpus in "$all" 0,1; do
        rm -rf "$work/tiles"
        read -r peak seconds cpu status < <(export_run "$cpus" --allowoutside "$input" -t "$work/process.sfgr")
        printf '%-6s %9s %8s %8s %s\n' "$(taskset -c "$cpus" nproc)" "$peak" "$seconds" "$cpu" "$status"
    done
fi

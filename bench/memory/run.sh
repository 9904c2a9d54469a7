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
# sharpening) on every core and on two. Last, eight camera-like photographs
# a project at each camera size, baseline and progressive, 4:2:0 and 4:4:4
# (the same coefficients in both), as a 640 x 480 player on every core and
# on two: the median of BENCH_RUNS runs (default 3) each, the kinds taking
# turns, with the machine's load; then each progressive kind's processor and
# wall time against its baseline kind's, and its outputs compared. Peak
# memory is the child's maximum resident set (/usr/bin/time); each export
# runs in a home of its own.
#
# run.sh [build dir] [kinds] [picture count] [camera sizes]
#   kinds: a space-separated list of picture kinds (default: all), or "none"
#   to skip them; picture count for the processed export (default 18, 0 skips);
#   camera sizes (default "6000x4000 8484x5656", "none" skips them).
# Pictures are made once under bench/out/memory (several GB) and kept;
# camera pictures under bench/out/camera-<size> (bench/out/camera for
# 6000 x 4000, as bench/publish has them; needs vips and convert).
# BENCH_CPUS picks the processors of the "all" run (default every one);
# SPINFORGE names another executable to run (an older build, say).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
kinds=${2:-}
count=${3:-18}
cameras=${4:-6000x4000 8484x5656}
runs=${BENCH_RUNS:-3}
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
    "$bench" template "$work/player.sfgr" 1
    echo "one picture a project, batch export through one HTML5 output: a 640 x 480 player, or level tiles"
    printf '%-26s %-13s %-7s %6s %9s %9s %8s %8s %s\n' kind size output cores file_MB peak_MiB time_s cpu_s status
    while read -r kind size; do
        picture=$(ls "$data/$kind"/picture.* | head -1)
        "$bench" template "$work/tiles.sfgr" 1 "${size%x*}" "${size#*x}"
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

# figure <kind> <cores> <field>: the median of a field of the camera runs
# (3 peak MiB, 4 seconds, 5 processor seconds, 6 load) of a kind and core count.
figure() {
    awk -v k="$1" -v c="$2" -v n="$3" '$1 == k && $2 == c { print $n }' "$results" | sort -n |
        awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

if [ "$cameras" != none ]; then
    [ -x "$publish" ] || { echo "build bench_publish first: ninja -C $build bench_publish"; exit 1; }
    pictures=8
    "$bench" template "$work/cameras.sfgr" "$pictures"
    echo "$pictures camera-like photographs a project, a 640 x 480 player; medians of $runs runs"
    printf '%-34s %5s %8s %9s %8s %8s %8s %s\n' kind cores file_MB peak_MiB time_s cpu_s load status
    results=$work/camera-results
    : > "$results"
    for shape in $cameras; do
        camera=$root/bench/out/camera-$shape
        [ "$shape" = 6000x4000 ] && camera=$root/bench/out/camera
        mkdir -p "$camera" "$data"
        [ -f "$camera/srgb.icc" ] || "$publish" srgb "$camera/srgb.icc"
        "$root/bench/camera-pictures.sh" "$camera" "$pictures" "$camera/srgb.icc" "${shape%x*}" "${shape#*x}" > /dev/null
        camerakinds=$("$bench" camera "$camera" "$data" 2> /dev/null | cut -d' ' -f1)
        for cpus in "$all" 0,1; do
            cores=$(taskset -c "$cpus" nproc)
            for run in $(seq "$runs"); do
                for kind in $camerakinds; do
                    rm -rf "$work/project"; mkdir -p "$work/project"
                    for picture in $(ls "$data/$kind"/pic_*.jpg | head -n "$pictures"); do
                        ln -s "$picture" "$work/project/"
                    done
                    load=$(cut -d' ' -f1 /proc/loadavg)
                    read -r peak seconds cpu status < <(export_run "$cpus" "$work/project" -t "$work/cameras.sfgr")
                    [ "$status" = 0 ] || status="$status: $(grep -m1 -i 'error\|damaged\|read' "$work/exe.log" || true)"
                    echo "$kind $cores $peak $seconds $cpu $load $status" >> "$results"
                    if [ "$cpus" = "$all" ] && [ "$run" = 1 ]; then
                        rm -rf "$work/out/$kind"; mkdir -p "$work/out"
                        find "$work/project" -type l -delete
                        mv "$work/project" "$work/out/$kind"
                    fi
                done
            done
            for kind in $camerakinds; do
                status=$(awk -v k="$kind" -v c="$cores" '$1 == k && $2 == c && $7 != "0" { $1 = $2 = $3 = $4 = $5 = $6 = ""; print; exit }' "$results")
                printf '%-34s %5s %8s %9s %8s %8s %8s %s\n' "$kind" "$cores" \
                    "$(du -Lcm "$data/$kind"/pic_*.jpg | tail -1 | cut -f1)" "$(figure "$kind" "$cores" 3)" \
                    "$(figure "$kind" "$cores" 4)" "$(figure "$kind" "$cores" 5)" "$(figure "$kind" "$cores" 6)" \
                    "${status:-0}"
            done
        done
    done
    echo "progressive against baseline, the same pictures: processor and wall time, outputs"
    for kind in $(cut -d' ' -f1 "$results" | sort -u | grep -- -progressive); do
        base=${kind%-progressive}
        for cores in $(cut -d' ' -f2 "$results" | sort -un); do
            ratio() {
                awk -v a="$(figure "$kind" "$cores" "$1")" -v b="$(figure "$base" "$cores" "$1")" \
                    'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'
            }
            printf '%-34s %5s cores: cpu %s x, wall %s x\n' "$kind" "$cores" "$(ratio 5)" "$(ratio 4)"
        done
        printf '%-34s outputs against %s: %s\n' "$kind" "$base" \
            "$("$bench" compare "$work/out/$kind" "$work/out/$base" 2> /dev/null || true)"
    done
fi

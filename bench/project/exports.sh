#!/bin/bash
# The real program's batch export (spinforge -x) of projects with a big
# description, one project per output kind, two pictures each: wall and
# processor seconds and peak resident memory of each run, and whether its
# outputs hold the description whole when read back. The projects are written
# and the outputs read by bench_project (--make-exported, --check-exported).
#
# exports.sh [build dir] [sizes] [plain|markup] [timeout s]
#   (defaults: build, "12 24 48 60", plain, 600)
# Sizes are millions of characters of words, or with markup megabytes of
# "&amp;&lt;" in the project file. SPINFORGE names another executable to
# time (an older build, say); the build's bench_project writes the projects.
# BENCH_INSTRUCTIONS=1 runs each export once more under valgrind's cachegrind
# and prints the billions of instructions it took: a figure that, unlike the
# seconds, does not depend on what else the machine runs.
# BENCH_HOME names the home folder the program runs in (one holding the page
# templates an earlier version installed, say); by default a new one.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
sizes=${2:-12 24 48 60}
text=${3:-plain}
limit=${4:-600}
bench=$build/bench/project/bench_project
exe=${SPINFORGE:-$build/src/app/spinforge}
[ -x "$bench" ] || { echo "build bench_project first: ninja -C $build bench_project"; exit 1; }
[ -x "$exe" ] || { echo "build the program first: ninja -C $build spinforge"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=${BENCH_HOME:-$work/home}
mkdir -p "$home"
echo "$exe, $text descriptions; load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %-8s %6s %8s %8s %8s %8s %8s  %s\n' size output exit wall_s cpu_s g_instr peak_mb out_mb 'read back; messages'
for size in $sizes; do
    for kind in page jsxml package flash9 flash8 qtvr; do
        folder=$work/$size-$kind
        mkdir -p "$folder"
        project=$("$bench" --make-exported "$folder" "$size" "$text" "$kind")
        status=0
        # 124: stopped after the time limit.
        HOME=$home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= DISPLAY= WAYLAND_DISPLAY= \
            /usr/bin/time -o "$work/usage" -f '%e %U %S %M' timeout "$limit" "$exe" -x "$project" \
            > /dev/null 2> "$work/log" || status=$?
        read -r wall user system peak < <(tail -1 "$work/usage")
        check=-
        [ "$status" = 0 ] && check=$("$bench" --check-exported "$project" "$size" "$text" "$kind" 2> /dev/null || true)
        instructions=-
        if [ "${BENCH_INSTRUCTIONS:-0}" = 1 ]; then
            HOME=$home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= DISPLAY= WAYLAND_DISPLAY= \
                valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null "$exe" -x "$project" \
                > /dev/null 2> "$work/counted" || instructions=failed
            [ "$instructions" = failed ] || instructions=$(sed -n 's/.*I *refs: *//p' "$work/counted" | tr -d , | awk '{printf "%.2f", $1 / 1e9}')
        fi
        printf '%-6s %-8s %6s %8s %8.2f %8s %8d %8s  %s\n' "$size" "$kind" "$status" "$wall" \
            "$(echo "$user + $system" | bc)" "$instructions" "$((peak / 1024))" "$(du -sm "$folder/$kind" 2>/dev/null | cut -f1)" \
            "$check; $(grep -v '^\s*$' "$work/log" | grep -i -E 'error|exception|not written|stopped' | head -2 | tr '\n' ' ' | cut -c1-160)"
        rm -rf "$folder"
    done
done
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"

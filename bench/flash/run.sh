#!/bin/sh
# Flash 9 and Flash 8 export against ffmpeg on the same JPEG frames: wall
# time, processor seconds and peak memory of each process (/usr/bin/time),
# with the machine's load beside them.
#
# run.sh <build folder> <work folder> [runs]      (runs default 2)
# GRIDS="36x3 72x6" (the default) names the movies: columns x rows pictures
# of 1600 x 1200.
#
# bench_flash 9: the whole Flash 9 export (pictures processed and encoded as
#   JPEG at the view size, hotspot pictures, the movie written compressed).
# bench_flash 9 png: the same with lossless pictures (PNG format).
# bench_flash 8: the whole Flash 8 export (each picture decoded, scaled to the
#   view and encoded again, the movie written compressed).
# ffmpeg copy: muxes the same JPEG files into a .mov as they are (no decode).
# ffmpeg mjpeg: decodes every JPEG and encodes it again as motion JPEG.
# BENCH_FLASH names another bench_flash to time (an older build, say).
set -e
build=$1
work=$2
runs=${3:-2}
[ -n "$build" ] && [ -n "$work" ] || { echo "usage: run.sh <build folder> <work folder> [runs]" >&2; exit 2; }
bench=${BENCH_FLASH:-$build/bench/flash/bench_flash}
export QT_QPA_PLATFORM=offscreen
measure() {
    label=$1
    file=$2
    shift 2
    load=$(cut -d' ' -f1 /proc/loadavg)
    /usr/bin/time -f "%e %U %S %M" -o "$work/time.txt" "$@" > "$work/out.txt" 2> /dev/null \
        || { cat "$work/out.txt"; exit 1; }
    read -r wall user sys rss < "$work/time.txt"
    size=$(stat -c %s "$file")
    printf '   %-22s wall %6.2f s  cpu %6.2f s  peak RSS %5d MB  file %6.1f MB  load %s\n' "$label" "$wall" \
        "$(echo "$user + $sys" | bc)" $((rss / 1024)) "$(echo "scale=1; $size / 1048576" | bc)" "$load"
}
for grid in ${GRIDS:-36x3 72x6}; do
    set -- $(echo "$grid" | tr x ' ')
    folder=$work/grid_${1}x$2
    mkdir -p "$folder"
    "$bench" "$1" "$2" 1600 1200 "$folder" pictures > /dev/null 2>&1
    echo "== $1 x $2 pictures of 1600 x 1200 ($(du -sm "$folder/pictures" | cut -f1) MB of JPEG)"
    # Frames numbered from 0 for ffmpeg's pattern.
    mkdir -p "$folder/frames"
    i=0
    while [ $i -lt $(($1 * $2)) ]; do
        ln -sf "$folder/pictures/p$i.jpg" "$folder/frames/f$(printf %04d $i).jpg"
        i=$((i + 1))
    done
    r=0
    while [ $r -lt "$runs" ]; do
        measure "spinforge Flash 9 JPEG" "$folder/out/movie9-jpeg.swf" "$bench" "$1" "$2" 1600 1200 "$folder" 9 jpeg
        measure "spinforge Flash 9 PNG" "$folder/out/movie9-png.swf" "$bench" "$1" "$2" 1600 1200 "$folder" 9 png
        measure "spinforge Flash 8" "$folder/out/movie8.swf" "$bench" "$1" "$2" 1600 1200 "$folder" 8
        measure "ffmpeg copy" "$folder/ffmpeg-copy.mov" \
            ffmpeg -v error -y -framerate 10 -i "$folder/frames/f%04d.jpg" -c copy "$folder/ffmpeg-copy.mov"
        measure "ffmpeg mjpeg" "$folder/ffmpeg-mjpeg.mov" \
            ffmpeg -v error -y -framerate 10 -i "$folder/frames/f%04d.jpg" -c:v mjpeg -q:v 3 "$folder/ffmpeg-mjpeg.mov"
        r=$((r + 1))
    done
done

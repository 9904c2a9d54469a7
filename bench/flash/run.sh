#!/bin/bash
# Flash 9 export against ffmpeg, file to file, on camera-like pictures of
# 1600 x 1200 (bench/camera-pictures.sh, JPEG Q92), both making a SWF movie
# of 800 x 600 JPEG pictures:
#   ours    bench_flash: the whole Flash 9 export (every picture decoded,
#           scaled in linear light, encoded as JPEG, with its preview and
#           hotspot index picture; the movie written compressed);
#   ffmpeg  decodes the same files, scales them (its default bicubic) and
#           writes MJPEG frames into a SWF (-f swf), the same container kind.
# Equal quality: ffmpeg's frames at -q:v FFMPEG_Q (default 2, 4:2:0) have a
# PSNR against its own scaled frames before encoding; our JPEG quality is
# set (searched once, on the first 12 pictures, among the qualities 50 to
# 100: 4:2:0 up to 89, 4:4:4 above) to give the nearest PSNR against our own scaled pictures before
# encoding (the same export with lossless pictures). Both sides run pinned
# to the same processors (BENCH_CPUS, default all), taking turns; medians of
# the wall time and processor seconds and the largest peak memory are
# printed with the machine's load.
#
# run.sh [build folder] [runs]      (defaults: build, 3)
# GRIDS="36x3 72x6" (the default) names the movies (columns x rows pictures).
# BENCH_FLASH names another bench_flash to time (an older build, say).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-3}
bench=${BENCH_FLASH:-$build/bench/flash/bench_flash}
tools=$build/bench/flash/bench_flash
. "$root/bench/ffmpeg-compare.sh"

work=$root/bench/out/flash
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME=$work/home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= \
    XDG_RUNTIME_DIR=$work/runtime

make_pictures

# The sides, on the grid in $folder of $columns x $rows pictures.
ours() { timed "$bench" "$columns" "$rows" 1600 1200 "$folder" 9 jpeg "$quality"; }
theirs() {
    timed ffmpeg -v error -y -framerate 10 -i "$folder/frames/f%04d.jpg" -vf scale=800:600 -pix_fmt yuvj420p \
        -c:v mjpeg -q:v "$ffq" -f swf "$folder/ffmpeg.swf"
}

# Equal quality, on the first 12 pictures.
folder=$work/sample
columns=12
rows=1
link_pictures "$folder" 12
mkdir -p "$work/ffref" "$work/ffout"
ffmpeg -v error -i "$folder/frames/f%04d.jpg" -vf scale=800:600,format=yuvj420p -pix_fmt rgb24 -start_number 0 "$work/ffref/f%04d.png"
quality=90
theirs > /dev/null
ffmpeg -v error -i "$folder/ffmpeg.swf" -pix_fmt rgb24 -start_number 0 "$work/ffout/f%04d.png"
target=$(psnr "$work/ffref" "$work/ffout")
"$tools" 12 1 1600 1200 "$folder" 9 png > /dev/null 2>&1
"$tools" frames "$folder/out/movie9-png.swf" "$work/ourref" __img_ > /dev/null
ours_psnr() {
    rm -rf "$work/ourout"
    "$tools" 12 1 1600 1200 "$folder" 9 jpeg "$1" > /dev/null 2>&1
    "$tools" frames "$folder/out/movie9-jpeg.swf" "$work/ourout" __img_ > /dev/null
    psnr "$work/ourref" "$work/ourout"
}
read -r quality matched < <(match_quality ours_psnr "$target")

echo "Flash 9 export against ffmpeg MJPEG into SWF: camera-like 1600 x 1200 JPEG pictures, 800 x 600 movies;"
echo "medians of $runs runs, the sides taking turns, on processors $cpus; ratio below 1: ours is faster."
echo "equal quality: ffmpeg -q:v $ffq gives $target dB against its scaled frames, our quality $quality" \
     "$matched dB against ours"
compare_grids out/movie9-jpeg.swf ffmpeg.swf

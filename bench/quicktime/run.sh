#!/bin/bash
# QuickTime VR export against ffmpeg, file to file, on camera-like pictures
# of 1600 x 1200 (bench/camera-pictures.sh, JPEG Q92), both making a
# QuickTime movie (.mov) of the pictures at their size, encoded again:
#   ours    bench_quicktime: every picture decoded and encoded as JPEG, the
#           QuickTime VR object movie (qtvr, object and picture tracks)
#           written as they come;
#   ffmpeg  decodes the same files and writes them as MJPEG into a .mov.
# Equal quality: ffmpeg's frames at -q:v FFMPEG_Q (default 2, 4:2:0) have a
# PSNR against the pictures as ffmpeg decodes them; our JPEG quality is set
# (searched once, on the first 12 pictures, among the qualities 50 to 100:
# 4:2:0 up to 89, 4:4:4 above) to give the nearest PSNR against the pictures as our decoder reads
# them. Both sides run pinned to the same processors (BENCH_CPUS, default
# all), taking turns; medians of the wall time and processor seconds and the
# largest peak memory are printed with the machine's load.
#
# run.sh [build folder] [runs]      (defaults: build, 3)
# GRIDS="36x3 72x6" (the default) names the movies (columns x rows pictures).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-3}
bench=$build/bench/quicktime/bench_quicktime
. "$root/bench/ffmpeg-compare.sh"

work=$root/bench/out/quicktime
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

make_pictures

# The sides, on the grid in $folder of $columns x $rows pictures.
ours() { timed "$bench" "$folder" "$columns" "$rows" 1600 1200 "$quality"; }
theirs() {
    timed ffmpeg -v error -y -framerate 10 -i "$folder/frames/f%04d.jpg" -c:v mjpeg -q:v "$ffq" "$folder/ffmpeg.mov"
}

# Equal quality, on the first 12 pictures.
folder=$work/sample
columns=12
rows=1
link_pictures "$folder" 12 padded
mkdir -p "$work/ffref" "$work/ffout"
ffmpeg -v error -i "$folder/frames/f%04d.jpg" -pix_fmt rgb24 -start_number 0 "$work/ffref/f%04d.png"
theirs > /dev/null
ffmpeg -v error -i "$folder/ffmpeg.mov" -pix_fmt rgb24 -start_number 0 "$work/ffout/f%04d.png"
target=$(psnr "$work/ffref" "$work/ffout")
ours_psnr() {
    rm -rf "$work/ourout"
    mkdir -p "$work/ourout"
    "$bench" "$folder" 12 1 1600 1200 "$1" > /dev/null 2>&1
    # The movie's JPEG samples as they are, read by our decoder like the sources.
    ffmpeg -v error -i "$folder/movie.mov" -c:v copy -f image2 -start_number 0 "$work/ourout/f%04d.jpg"
    psnr "$folder/frames" "$work/ourout"
}
read -r quality matched < <(match_quality ours_psnr "$target")

echo "QuickTime VR export against ffmpeg MJPEG into .mov: camera-like 1600 x 1200 JPEG pictures encoded again;"
echo "medians of $runs runs, the sides taking turns, on processors $cpus; ratio below 1: ours is faster."
echo "equal quality: ffmpeg -q:v $ffq gives $target dB against its decoded pictures, our quality $quality" \
     "$matched dB against ours"
compare_grids movie.mov ffmpeg.mov padded

#!/bin/sh
# QuickTime VR export against ffmpeg on the same JPEG frames, whole wall time
# and peak memory of each process (/usr/bin/time).
#
# run.sh <build folder> <work folder>
#
# bench_quicktime: decodes every picture, encodes it again as JPEG (quality
#   90, same size) and writes the QuickTime VR object movie (qtvr, object and
#   picture tracks); a first run makes the pictures, the measured run reuses them.
# ffmpeg copy: muxes the same JPEG files into a .mov as they are (no decode).
# ffmpeg mjpeg: decodes every JPEG and encodes it again as motion JPEG into a
#   .mov, the same work as the export.
set -e
build=$1
work=$2
[ -n "$build" ] && [ -n "$work" ] || { echo "usage: run.sh <build folder> <work folder>" >&2; exit 2; }
bench=$build/bench/quicktime/bench_quicktime
measure() {
    label=$1
    shift
    /usr/bin/time -f "$label: wall %e s, peak RSS %M KB" "$@" >/dev/null 2>"$work/time.txt" || { cat "$work/time.txt"; exit 1; }
    tail -n 1 "$work/time.txt"
}
for grid in "36 3" "72 6"; do
    set -- $grid
    folder=$work/grid_${1}x$2
    "$bench" "$folder" "$1" "$2" 1600 1200 >/dev/null 2>&1
    echo "== $1 x $2 pictures of 1600 x 1200"
    "$bench" "$folder" "$1" "$2" 1600 1200 2>/dev/null | sed 's/^/   /'
    measure "spinforge export (bench_quicktime)" "$bench" "$folder" "$1" "$2" 1600 1200
    measure "ffmpeg copy" ffmpeg -v error -y -framerate 10 -i "$folder/pictures/p%03d.jpg" -c copy "$folder/ffmpeg-copy.mov"
    measure "ffmpeg mjpeg" ffmpeg -v error -y -framerate 10 -i "$folder/pictures/p%03d.jpg" -c:v mjpeg -q:v 3 \
        "$folder/ffmpeg-mjpeg.mov"
    ls -l "$folder/movie.mov" "$folder/ffmpeg-copy.mov" "$folder/ffmpeg-mjpeg.mov" | awk '{print "   " $5 " bytes " $9}'
done

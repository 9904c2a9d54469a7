#!/bin/bash
# Camera-like test pictures for the benchmarks: 6000 x 4000 JPEG (or the size
# given) at quality 92 (about 9 MB each at 24 MP) with an sRGB ICC profile as
# cameras embed one. A
# smooth colour field (a plasma) carries texture at several scales and sensor
# noise in brightness and colour; each picture is the field shifted
# (wrapped) by its own offset. Made once and kept.
#
# camera-pictures.sh <folder> <count> <ICC profile file> [width height]
# (one size per folder: the base picture is kept there)
set -euo pipefail

folder=$1
count=$2
profile=$3
w=${4:-6000}
h=${5:-4000}
for tool in vips convert; do
    command -v $tool > /dev/null || { echo "$tool not found"; exit 1; }
done
mkdir -p "$folder"
base=$folder/base.v
if [ ! -f "$base" ]; then
    echo "generating the camera-like base picture in $folder"
    tmp=$(mktemp -d "$folder/tmp.XXXXXX")
    convert -size $(( (w + 3) / 4 ))x$(( (h + 3) / 4 )) -seed 7 plasma:fractal -blur 0x2 -auto-level +level 12%,88% -depth 8 "$tmp/field.png"
    vips resize "$tmp/field.png" "$tmp/field4.v" 4 --kernel cubic
    vips crop "$tmp/field4.v" "$tmp/field.v" 0 0 $w $h
    # Brightness detail: fine texture, cell edges and noise, the same in all bands.
    vips perlin "$tmp/texture.v" $w $h --cell-size 14 --seed 3
    vips linear "$tmp/texture.v" "$tmp/t.v" 16 0
    vips worley "$tmp/cells.v" $w $h --cell-size 40 --seed 4
    vips linear "$tmp/cells.v" "$tmp/c.v" 0.6 -- -15
    vips gaussnoise "$tmp/n.v" $w $h --sigma 6 --mean 0 --seed 5
    vips add "$tmp/t.v" "$tmp/c.v" "$tmp/tc.v"
    vips add "$tmp/tc.v" "$tmp/n.v" "$tmp/detail.v"
    vips bandjoin "$tmp/detail.v $tmp/detail.v $tmp/detail.v" "$tmp/detail3.v"
    # Colour noise, on its own in every band.
    for b in 1 2 3; do vips gaussnoise "$tmp/cn$b.v" $w $h --sigma 2.5 --mean 0 --seed $((10 + b)); done
    vips bandjoin "$tmp/cn1.v $tmp/cn2.v $tmp/cn3.v" "$tmp/cn.v"
    vips add "$tmp/field.v" "$tmp/detail3.v" "$tmp/s1.v"
    vips add "$tmp/s1.v" "$tmp/cn.v" "$tmp/s2.v"
    vips cast "$tmp/s2.v" "$base" uchar
    rm -rf "$tmp"
fi
missing=()
for i in $(seq -f %03g 0 $((count - 1))); do
    [ -f "$folder/pic_$i.jpg" ] || missing+=("$i")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "encoding ${#missing[@]} pictures into $folder"
    printf '%s\n' "${missing[@]}" | xargs -P 4 -I{} bash -c \
        'vips wrap "$0" "$1/pic_{}.tmp.jpg[Q=92,profile=$2]" --x $((10#{} * 83)) --y $((10#{} * 31)) && mv "$1/pic_{}.tmp.jpg" "$1/pic_{}.jpg"' \
        "$base" "$folder" "$profile"
fi

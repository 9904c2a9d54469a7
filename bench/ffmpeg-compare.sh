# Helpers of the movie benchmarks that compare an export with ffmpeg
# (bench/flash/run.sh, bench/quicktime/run.sh); sourced, not run.
#
# Expects: $root (the source tree), $build (the build folder), $work (a
# scratch folder), $runs, and `ours` and `theirs` (functions that time each
# side on the grid in $folder of $columns x $rows pictures). Sets $cpus
# (BENCH_CPUS or every processor), $ffq (FFMPEG_Q or 2), $publish
# (bench_publish, for PSNR) and $data (camera-like pictures pic_NNN.jpg of
# 1600 x 1200, made for the grids of GRIDS, "36x3 72x6" by default).

cpus=${BENCH_CPUS:-0-$(( $(nproc) - 1 ))}
ffq=${FFMPEG_Q:-2}
grids=${GRIDS:-36x3 72x6}
publish=$build/bench/publish/bench_publish
data=$root/bench/out/camera-1600x1200
[ -x "$publish" ] || { echo "build first: ninja -C $build bench_publish"; exit 1; }
command -v ffmpeg > /dev/null || { echo "ffmpeg not found"; exit 1; }

# The camera-like pictures for the largest grid (and the 12 of the quality search).
make_pictures() {
    local most=12 grid n
    for grid in $grids; do
        n=$(( ${grid%x*} * ${grid#*x} ))
        [ "$n" -gt "$most" ] && most=$n
    done
    mkdir -p "$data"
    [ -f "$data/srgb.icc" ] || "$publish" srgb "$data/srgb.icc"
    "$root/bench/camera-pictures.sh" "$data" "$most" "$data/srgb.icc" 1600 1200
}

load() { cut -d' ' -f1-3 /proc/loadavg; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
largest() { sort -n | tail -1; }
# PSNR in dB over the same-named pictures of two folders.
psnr() { "$publish" same "$1" "$2" | sed 's/.*psnr_db \([0-9.]*\).*/\1/'; }
megabytes() { awk -v s="$(stat -c %s "$1")" 'BEGIN { printf "%.1f", s / 1048576 }'; }

# One timed run of a command, pinned to $cpus: "<wall s> <processor s> <peak RSS MB>".
timed() {
    /usr/bin/time -f '%e %U %S %M' -o "$work/time.txt" taskset -c "$cpus" "$@" > /dev/null 2> "$work/err.txt" \
        || { cat "$work/err.txt" >&2; exit 1; }
    awk '{ printf "%s %.2f %d\n", $1, $2 + $3, $4 / 1024 }' "$work/time.txt"
}

# The pictures 0 .. n - 1 as <folder>/pictures/p<i>.jpg (or p<iii>.jpg with
# "padded") and <folder>/frames/f<iiii>.jpg, ffmpeg's numbering.
link_pictures() {
    local folder=$1 count=$2 padded=${3:-} i picture name
    mkdir -p "$folder/pictures" "$folder/frames"
    for i in $(seq 0 $(( count - 1 ))); do
        picture=$data/pic_$(printf %03d "$i").jpg
        name=$i
        [ -n "$padded" ] && name=$(printf %03d "$i")
        ln -s "$picture" "$folder/pictures/p$name.jpg"
        ln -s "$picture" "$folder/frames/f$(printf %04d "$i").jpg"
    done
}

# The export quality between 50 and 100 (4:2:0 up to 89, 4:4:4 above) whose
# PSNR, printed by the command `$1 <quality>`, is nearest to $2; prints
# "<quality> <its PSNR>". PSNR grows with quality.
match_quality() {
    local measure=$1 target=$2 low=50 high=100 middle at_low at_high
    while [ $(( high - low )) -gt 1 ]; do
        middle=$(( (low + high) / 2 ))
        if awk -v a="$($measure $middle)" -v b="$target" 'BEGIN { exit !(a < b) }'; then
            low=$middle
        else
            high=$middle
        fi
    done
    at_low=$($measure $low)
    at_high=$($measure $high)
    if awk -v a="$at_low" -v b="$at_high" -v t="$target" 'BEGIN { exit !(t - a <= b - t) }'; then
        echo "$low $at_low"
    else
        echo "$high $at_high"
    fi
}

# Runs `ours` and `theirs` (functions of the caller, each printing a timed
# line) $runs times taking turns, into $work/ours.txt and $work/theirs.txt.
take_turns() {
    local r
    : > "$work/ours.txt"
    : > "$work/theirs.txt"
    for r in $(seq "$runs"); do
        if [ $(( r % 2 )) = 1 ]; then
            ours >> "$work/ours.txt"
            theirs >> "$work/theirs.txt"
        else
            theirs >> "$work/theirs.txt"
            ours >> "$work/ours.txt"
        fi
    done
}

# "<median wall> s (<median cpu> cpu-s, <largest RSS> MB" of a side's runs.
side() {
    printf '%s s (%s cpu-s, %s MB' "$(cut -d' ' -f1 "$work/$1.txt" | median)" \
        "$(cut -d' ' -f2 "$work/$1.txt" | median)" "$(cut -d' ' -f3 "$work/$1.txt" | largest)"
}

ratio() {
    awk -v a="$(cut -d' ' -f1 "$work/ours.txt" | median)" -v b="$(cut -d' ' -f1 "$work/theirs.txt" | median)" \
        'BEGIN { printf "%.2f", a / b }'
}

# Times both sides on every grid and prints a line each; $1 and $2 are our
# and ffmpeg's movie files, relative to the grid's folder; $3 "padded" names
# the pictures p<iii>.jpg.
compare_grids() {
    local ours_movie=$1 their_movie=$2 padded=${3:-} grid before
    for grid in $grids; do
        columns=${grid%x*}
        rows=${grid#*x}
        folder=$work/grid_$grid
        link_pictures "$folder" $(( columns * rows )) "$padded"
        before=$(load)
        take_turns
        echo "$grid ($(( columns * rows )) pictures): ours $(side ours), movie $(megabytes "$folder/$ours_movie") MB)," \
             "ffmpeg $(side theirs), movie $(megabytes "$folder/$their_movie") MB): ours/ffmpeg $(ratio)" \
             " load $before -> $(load)"
        echo "   ours (s): $(cut -d' ' -f1 "$work/ours.txt" | tr '\n' ' ')  ffmpeg (s):" \
             "$(cut -d' ' -f1 "$work/theirs.txt" | tr '\n' ' ')"
    done
}

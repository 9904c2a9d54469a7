#!/bin/bash
# The program's levels and unsharp mask as vips tables, for the benchmarks'
# vips chains (bench_vips_chain):
#   <folder>/levels.v    levels 8 / 1.1 / 245 as the program's 8-bit table,
#                        then the step into linear light, (v / 255)^2.2;
#   <folder>/unsharp.mat the unsharp mask amount 60 %, radius 1.2, threshold 0,
#                        which is linear: 1.6 o - 0.6 (g * g) o, g the
#                        program's 7 separable weights (s = 2.2,
#                        w(j) = exp(-(3j/s)^2/2), summing to 1).
# vips-tables.sh <folder>
set -euo pipefail
folder=$1
awk 'BEGIN {
    bp = 8 / 256; s = (256 / 245) * 256 / (256 - 8); p = 1 / 1.1
    print 256, 1
    line = ""
    for (j = 0; j < 256; ++j) {
        b = (j / 256 - bp) * s
        v = b < 0 ? 0 : int(256 * b ^ p + 0.5)
        if (v > 255) v = 255
        line = line sprintf("%.9g ", (v / 255) ^ 2.2)
    }
    print line
}' > "$folder/levels.mat"
vips matrixload "$folder/levels.mat" "$folder/levels-double.v"
vips cast "$folder/levels-double.v" "$folder/levels.v" float
rm -f "$folder/levels-double.v"
awk 'BEGIN {
    s = 2.2; sum = 0
    for (j = -3; j <= 3; ++j) { g[j] = exp(-((3 * j / s) ^ 2) / 2); sum += g[j] }
    print 7, 7, 1, 0
    for (y = -3; y <= 3; ++y) {
        line = ""
        for (x = -3; x <= 3; ++x) {
            k = -0.6 * g[x] * g[y] / (sum * sum) + (x == 0 && y == 0 ? 1.6 : 0)
            line = line sprintf("%.9g ", k)
        }
        print line
    }
}' > "$folder/unsharp.mat"

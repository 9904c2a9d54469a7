// The pipeline benchmark's work done by libvips as one chain per picture, the
// way its users write it: crop, levels and the step into linear light as one
// lookup table, Mitchell resize, unsharp mask as one convolution, back to
// gamma 2.2 and JPEG. Nothing is held whole; vips streams the pixels.
//
// vips_chain <levels table> <unsharp matrix> <left> <top> <width> <height>
//            <output width> <shrink on load> <in> <out> [<in> <out> ...]
// Output width 0 leaves out the resize (the level-tile benchmark's work).
#include <vips/vips.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool endsWith(const char *text, const char *suffix)
{
    const size_t n = std::strlen(text), m = std::strlen(suffix);
    return n >= m && std::strcmp(text + n - m, suffix) == 0;
}

// Output width 0 keeps the crop's size. An output named *.jpg is written as
// JPEG Q90 4:4:4; any other name goes to vips's own saver for it, options in
// brackets (for example "pic.dz[tile-size=256]" for level tiles).
bool processOne(const char *in, const char *out, VipsImage *lut, VipsImage *mask, const int crop[4], int width,
                int shrink)
{
    VipsImage *base = vips_image_new();
    VipsImage **t = reinterpret_cast<VipsImage **>(vips_object_local_array(VIPS_OBJECT(base), 10));
    const double scale = double(width) * shrink / crop[2];
    bool ok = (t[0] = vips_image_new_from_file(in, "access", VIPS_ACCESS_SEQUENTIAL, "shrink", shrink, nullptr))
              && !vips_crop(t[0], &t[1], crop[0] / shrink, crop[1] / shrink, crop[2] / shrink, crop[3] / shrink, nullptr)
              && !vips_maplut(t[1], &t[2], lut, nullptr);
    if (ok && width > 0)
        ok = !vips_resize(t[2], &t[3], scale, "kernel", VIPS_KERNEL_MITCHELL, nullptr);
    else if (ok)
        ok = !vips_copy(t[2], &t[3], nullptr);
    ok = ok && !vips_conv(t[3], &t[4], mask, "precision", VIPS_PRECISION_FLOAT, nullptr)
         // max(v, 0) as (v + |v|) / 2, the half folded into the last factor.
         && !vips_abs(t[4], &t[5], nullptr) && !vips_add(t[4], t[5], &t[6], nullptr)
         && !vips_math2_const1(t[6], &t[7], VIPS_OPERATION_MATH2_POW, 1.0 / 2.2, nullptr)
         && !vips_linear1(t[7], &t[8], 255.0 * std::pow(0.5, 1.0 / 2.2), 0.5, "uchar", TRUE, nullptr);
    if (ok && endsWith(out, ".jpg"))
        ok = !vips_jpegsave(t[8], out, "Q", 90, "subsample_mode", VIPS_FOREIGN_SUBSAMPLE_OFF, nullptr);
    else if (ok)
        ok = !vips_image_write_to_file(t[8], out, nullptr);
    g_object_unref(base);
    if (!ok)
        std::fprintf(stderr, "%s: %s\n", in, vips_error_buffer());
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (VIPS_INIT(argv[0]))
        vips_error_exit(nullptr);
    if (argc < 11 || (argc - 9) % 2 != 0) {
        std::fprintf(stderr, "usage: vips_chain <levels table> <unsharp matrix> <left> <top> <width> <height> "
                             "<output width> <shrink> <in> <out> [<in> <out> ...]\n");
        return 2;
    }
    VipsImage *lut = vips_image_new_from_file(argv[1], nullptr);
    VipsImage *mask = nullptr;
    if (!lut || vips_matrixload(argv[2], &mask, nullptr))
        vips_error_exit(nullptr);
    const int crop[4] = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
    const int width = std::atoi(argv[7]);
    const int shrink = std::atoi(argv[8]);
    int failed = 0;
    for (int i = 9; i + 1 < argc; i += 2)
        failed += !processOne(argv[i], argv[i + 1], lut, mask, crop, width, shrink);
    g_object_unref(lut);
    g_object_unref(mask);
    vips_shutdown();
    return failed ? 1 : 0;
}

// Resizing or unsharp masking in linear light (gamma 2.2) by libvips, file to
// file, as one chain: the same work as BwImage::scaleImage with the Lanczos 3
// kernel and as applyUnsharpMask.
//
// vips_linear resize <in> <out> <scale>
// vips_linear unsharp <in> <out> <sigma> <amount>
#include <vips/vips.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (VIPS_INIT(argv[0]))
        vips_error_exit(nullptr);
    const bool resize = argc == 5 && std::strcmp(argv[1], "resize") == 0;
    const bool unsharp = argc == 6 && std::strcmp(argv[1], "unsharp") == 0;
    if (!resize && !unsharp) {
        std::fprintf(stderr, "usage: vips_linear resize <in> <out> <scale> | unsharp <in> <out> <sigma> <amount>\n");
        return 2;
    }
    VipsImage *base = vips_image_new();
    VipsImage **t = reinterpret_cast<VipsImage **>(vips_object_local_array(VIPS_OBJECT(base), 16));
    bool ok = (t[0] = vips_image_new_from_file(argv[2], "access", VIPS_ACCESS_SEQUENTIAL, nullptr))
              // (v / 255)^2.2 of every code as a table.
              && !vips_identity(&t[1], nullptr) && !vips_linear1(t[1], &t[2], 1.0 / 255.0, 0.0, nullptr)
              && !vips_math2_const1(t[2], &t[3], VIPS_OPERATION_MATH2_POW, 2.2, nullptr)
              && !vips_maplut(t[0], &t[4], t[3], nullptr);
    if (ok && resize) {
        ok = !vips_resize(t[4], &t[5], std::atof(argv[4]), "kernel", VIPS_KERNEL_LANCZOS3, nullptr);
    } else if (ok) {
        // o + amount (o - blur)
        const double amount = std::atof(argv[5]);
        ok = !vips_gaussblur(t[4], &t[6], std::atof(argv[4]), "precision", VIPS_PRECISION_FLOAT, "min_ampl", 0.01,
                             nullptr)
             && !vips_linear1(t[4], &t[7], 1.0 + amount, 0.0, nullptr)
             && !vips_linear1(t[6], &t[8], -amount, 0.0, nullptr) && !vips_add(t[7], t[8], &t[5], nullptr);
    }
    // max(v, 0) as (v + |v|) / 2, the half folded into the last factor.
    ok = ok && !vips_abs(t[5], &t[9], nullptr) && !vips_add(t[5], t[9], &t[10], nullptr)
         && !vips_math2_const1(t[10], &t[11], VIPS_OPERATION_MATH2_POW, 1.0 / 2.2, nullptr)
         && !vips_linear1(t[11], &t[12], 255.0 * std::pow(0.5, 1.0 / 2.2), 0.5, "uchar", TRUE, nullptr)
         && !vips_image_write_to_file(t[12], argv[3], nullptr);
    if (!ok)
        std::fprintf(stderr, "%s\n", vips_error_buffer());
    g_object_unref(base);
    vips_shutdown();
    return ok ? 0 : 1;
}

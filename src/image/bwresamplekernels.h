#pragma once

// Resampling kernels: a kernel weighs a source pixel by its distance x from the
// sampling centre (already multiplied by the scale factor of the pass).

typedef float (*BwFilterFunc)(float x, float support);

// Kernel number stored in "image/filter"; numbers outside 1..16 mean Cubic.
enum FilterType {
    FilterBox = 1,
    FilterTriangle = 2,
    FilterHermite = 3,
    FilterHanning = 4,
    FilterHamming = 5,
    FilterBlackman = 6,
    FilterGaussian = 7,
    FilterGaussian_2 = 8,
    FilterQuadratic = 9,
    FilterCubic = 10,
    FilterCatrom = 11,
    FilterMitchell = 12,
    FilterLanczos_2 = 13,
    FilterLanczos_3 = 14,
    FilterBlackmanBessel = 15,
    FilterBlackmanSinc = 16
};

namespace BwKernel {
float Box(float x, float support);
float Triangle(float x, float support);
float Hermite(float x, float support);
float Hanning(float x, float support);
float Hamming(float x, float support);
float Blackman(float x, float support);
float Gaussian(float x, float support);
float Gaussian_2(float x, float support);
float Quadratic(float x, float support);
float Cubic(float x, float support);
float Catrom(float x, float support);
float Mitchell(float x, float support);
float Lanczos_2(float x, float support);
float Lanczos_3(float x, float support);
float BlackmanBessel(float x, float support);
float BlackmanSinc(float x, float support);

float Sinc(float x);
float Bessel(float x);
float J1(float t); // Bessel function of the first kind, order one
}

// Kernel function and support radius of a kernel number.
void setupFilter(int number, BwFilterFunc &func, float &support);

// Kernel number of the setting "image/filter" (default Mitchell).
int configuredFilter();

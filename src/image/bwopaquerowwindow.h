#pragma once

#include <vector>

class BwImage;

// The rows of a plain 8-bit picture under a window that slides down it, for
// a separable filter of opaque rows: each row in linear light, three floats a
// pixel with no alpha to weigh, and its horizontal blur, both made once while
// the window covers the row.
class BwOpaqueRowWindow
{
public:
    // A window of `length` rows of `image`, blurred by the `length` weights
    // (normalised by their sum; fewer where the kernel passes a row's end).
    void reset(BwImage *image, int length, const float *weights);

    // Whether every pixel of row y has alpha 255.
    bool opaque(int y);
    // Linear colour of opaque row y, three floats (r, g, b) a pixel.
    const float *colour(int y) { return row(y).colour.data(); }
    // Its horizontal blur, as colour() lays it out.
    const float *blurred(int y) { return row(y).blurred.data(); }

    // out[j] = in[0][from + j] * w[0] + ... + in[n - 1][from + j] * w[n - 1], j < count.
    static void weighRows(float *out, const float *const *in, const float *w, int n, int from, int count);

private:
    struct Row
    {
        int y = -1;
        int opaque = -1; // unknown
        bool filled = false;
        std::vector<float> colour, blurred;
    };
    Row &slot(int y);
    Row &row(int y);

    BwImage *image = nullptr;
    std::vector<float> weights;
    std::vector<Row> rows;
};

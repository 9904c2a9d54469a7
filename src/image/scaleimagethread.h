#pragma once

#include "image/bwimagethread.h"

#include "image/bwlinearrow.h"

#include <vector>

// Job of BwImage::scaleImage: a separable two-pass scaler. For each of the
// job's rows the vertical pass sums source rows into one float row, which the
// horizontal pass turns into the destination row; only this job reads it, so
// no picture-sized intermediate is needed.
class ScaleImageThread : public BwImageThread
{
public:
    // Weight tables of both passes; runRows() calls it, a caller that drives the
    // rows itself calls it first, then scaleRow for each row and endRows.
    void prepare();
    void scaleRow(int r);
    // Releases the source rows kept pinned.
    void endRows();

protected:
    void runRows() override;

private:
    // Normalised, zero-trimmed weights of one output position over the input
    // positions [first, first + count).
    struct Taps
    {
        int first = 0;
        int count = 0;
        size_t offset = 0;
    };
    // Rounding of the window's first tap, centre - support: up in the vertical
    // pass, down in the horizontal one.
    enum class FirstTap { Ceil, Floor };
    void makeTaps(double centre, int inSize, int support, float factor, FirstTap first, Taps &taps);

    std::vector<float> weights;
    std::vector<Taps> rowTaps;
    std::vector<Taps> columnTaps;
    std::vector<BwV4> line;
    std::vector<BwV4> out;
    BwRect lockedRect;
};

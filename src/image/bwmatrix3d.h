#pragma once

// 3 x 3 matrix m[row][column]; points are row vectors multiplied from the left.
template <typename T>
class BwMatrix3d
{
public:
    BwMatrix3d() { identity(); }

    void identity()
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                m[r][c] = r == c ? T(1) : T(0);
    }

    T m[3][3];
};

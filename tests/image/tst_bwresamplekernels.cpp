/*
 * Checks the resampling kernels that setupFilter picks by number, handing back a function pointer
 * and its support radius. Single values are checked at centres, edges and known points. The
 * selection test checks both outputs and the fallback for numbers outside the table. Another test
 * sums the interpolating and smoothing kernels over whole-pixel offsets. Two more test J1 against
 * fixed values and bit for bit against std::cyl_bessel_j.
 */
#include "image/bwresamplekernels.h"

#include <QTest>

#include <cmath>

class TestBwResampleKernels : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void selection_data();
    void selection();
    void partitionOfUnity_data();
    void partitionOfUnity();
    void besselOrderOne_data();
    void besselOrderOne();
    void besselMatchesLibrary();
};

void TestBwResampleKernels::values_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("expected");

    const float pi = float(M_PI);
    // Normalised sinc; it divides by zero at 0, and the rows only call it at nonzero arguments.
    const auto sinc = [pi](float t) { return std::sin(pi * t) / (pi * t); };
    QTest::newRow("box centre") << 1 << 0.0f << 1.0f;
    // The box is half open: -0.5 counts as inside and 0.5 does not.
    QTest::newRow("box left edge included") << 1 << -0.5f << 1.0f;
    QTest::newRow("box right edge excluded") << 1 << 0.5f << 0.0f;
    QTest::newRow("triangle") << 2 << -0.25f << 0.75f;
    QTest::newRow("triangle end") << 2 << 1.0f << 0.0f;
    QTest::newRow("hermite") << 3 << 0.5f << 0.5f;
    QTest::newRow("hanning end") << 4 << 1.0f << 0.0f;
    QTest::newRow("hamming end") << 5 << -1.0f << 0.08f;
    QTest::newRow("blackman centre") << 6 << 0.0f << 1.0f;
    QTest::newRow("gaussian centre") << 7 << 0.0f << 0.7978845608f;
    // The value at 2 is the centre value times exp(-8), so the Gaussian is not cut off at its
    // support of 1.25.
    QTest::newRow("gaussian no cut-off") << 7 << 2.0f << 0.7978845608f * std::exp(-8.0f);
    QTest::newRow("gaussian 2") << 8 << 0.5f << 0.3989422804f * std::exp(-1.0f);
    QTest::newRow("quadratic centre") << 9 << 0.0f << 0.75f;
    QTest::newRow("quadratic side") << 9 << 1.0f << 0.125f;
    QTest::newRow("cubic centre") << 10 << 0.0f << 2.0f / 3.0f;
    QTest::newRow("cubic one") << 10 << -1.0f << 1.0f / 6.0f;
    QTest::newRow("catrom centre") << 11 << 0.0f << 1.0f;
    QTest::newRow("catrom one") << 11 << 1.0f << 0.0f;
    // Catmull-Rom goes negative between 1 and 2, giving -1/16 at 1.5.
    QTest::newRow("catrom half") << 11 << 1.5f << -0.0625f;
    QTest::newRow("mitchell centre") << 12 << 0.0f << 8.0f / 9.0f;
    // Mitchell gives 8/9 at 0 and 1/18 at 1, so unlike Catmull-Rom it does not pass through the
    // samples.
    QTest::newRow("mitchell one") << 12 << 1.0f << 1.0f / 18.0f;
    QTest::newRow("mitchell minus two") << 12 << -2.0f << 0.0f;
    // Lanczos with support 2: sinc(x) times the window sinc(x / 2), so 0.5 gives sinc(0.5) *
    // sinc(0.25).
    QTest::newRow("lanczos2") << 13 << 0.5f << sinc(0.5f) * sinc(0.25f);
    QTest::newRow("lanczos2 end") << 13 << 2.0f << 0.0f;
    QTest::newRow("lanczos3") << 14 << -1.5f << sinc(1.5f) * sinc(0.5f);
    QTest::newRow("lanczos3 centre") << 14 << 0.0f << 1.0f;
    // The centre value is pi / 4, not 1.
    QTest::newRow("blackman-bessel centre") << 15 << 0.0f << pi / 4.0f;
    QTest::newRow("blackman-sinc centre") << 16 << 0.0f << 1.0f;
    QTest::newRow("blackman-sinc") << 16 << 2.0f
                                    << (0.42f + 0.5f * std::cos(pi * 0.5f) + 0.08f * std::cos(pi)) * sinc(2.0f);
}

void TestBwResampleKernels::values()
{
    QFETCH(int, number);
    QFETCH(float, x);
    QFETCH(float, expected);
    BwFilterFunc func = nullptr;
    float support = 0.0f;
    // setupFilter writes both the function and the support through its reference arguments.
    setupFilter(number, func, support);
    QVERIFY(std::fabs(func(x, support) - expected) < 1e-6f);
}

void TestBwResampleKernels::selection_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("support");
    QTest::addColumn<void *>("func");
    // 0 and 17 lie outside 1 to 16 and both fall back to Cubic with support 2.
    QTest::newRow("0 is cubic") << 0 << 2.0f << reinterpret_cast<void *>(&BwKernel::Cubic);
    QTest::newRow("17 is cubic") << 17 << 2.0f << reinterpret_cast<void *>(&BwKernel::Cubic);
    QTest::newRow("default mitchell") << 12 << 2.0f << reinterpret_cast<void *>(&BwKernel::Mitchell);
    QTest::newRow("box") << 1 << 0.5f << reinterpret_cast<void *>(&BwKernel::Box);
    QTest::newRow("gaussian") << 7 << 1.25f << reinterpret_cast<void *>(&BwKernel::Gaussian);
    QTest::newRow("quadratic") << 9 << 1.5f << reinterpret_cast<void *>(&BwKernel::Quadratic);
    QTest::newRow("lanczos3") << 14 << 3.0f << reinterpret_cast<void *>(&BwKernel::Lanczos_3);
    QTest::newRow("blackman-bessel") << 15 << 3.2383f << reinterpret_cast<void *>(&BwKernel::BlackmanBessel);
    QTest::newRow("blackman-sinc") << 16 << 4.0f << reinterpret_cast<void *>(&BwKernel::BlackmanSinc);
}

void TestBwResampleKernels::selection()
{
    QFETCH(int, number);
    QFETCH(float, support);
    QFETCH(void *, func);
    BwFilterFunc f = nullptr;
    float s = 0.0f;
    setupFilter(number, f, s);
    QCOMPARE(s, support);
    // The expected pointer is carried as void * in the data table, so the result is cast the same
    // way to compare.
    QCOMPARE(reinterpret_cast<void *>(f), func);
}

// The interpolating and smoothing kernels sum to 1 over whole-pixel steps.
void TestBwResampleKernels::partitionOfUnity_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<float>("tolerance");
    QTest::newRow("triangle") << 2 << 1e-6f;
    QTest::newRow("quadratic") << 9 << 1e-6f;
    QTest::newRow("cubic") << 10 << 1e-6f;
    QTest::newRow("catrom") << 11 << 1e-6f;
    QTest::newRow("mitchell") << 12 << 1e-6f;
    // Lanczos3 only comes close to summing to 1, so it gets a looser tolerance.
    QTest::newRow("lanczos3") << 14 << 0.02f;
}

void TestBwResampleKernels::partitionOfUnity()
{
    QFETCH(int, number);
    QFETCH(float, tolerance);
    BwFilterFunc f = nullptr;
    float s = 0.0f;
    setupFilter(number, f, s);
    for (float phase : { 0.0f, 0.3f, 0.5f, 0.85f }) {
        float sum = 0.0f;
        // k from -5 to 5 plus a phase below 1 covers every nonzero tap of kernels with support up
        // to 3.
        for (int k = -5; k <= 5; ++k)
            sum += f(float(k) + phase, s);
        QVERIFY2(std::fabs(sum - 1.0f) < tolerance, qPrintable(QString::number(sum)));
    }
}

void TestBwResampleKernels::besselOrderOne_data()
{
    QTest::addColumn<float>("t");
    QTest::addColumn<float>("expected");
    QTest::newRow("1") << 1.0f << 0.44005059f;
    QTest::newRow("-2 odd") << -2.0f << -0.57672481f;
    QTest::newRow("10 asymptotic range") << 10.0f << 0.04347275f;
    // J1 is odd and zero at 0; the -2 row checks the sign.
    QTest::newRow("0") << 0.0f << 0.0f;
}

void TestBwResampleKernels::besselOrderOne()
{
    QFETCH(float, t);
    QFETCH(float, expected);
    QVERIFY(std::fabs(BwKernel::J1(t) - expected) < 1e-6f);
}

// J1 evaluates small arguments itself; the values must stay the library's,
// bit for bit, on both sides of the switch at x * x = 20.
void TestBwResampleKernels::besselMatchesLibrary()
{
    // t runs from about -5.86 to 5.86 in steps of 1/1024, crossing |t| = sqrt(20), about 4.47, on
    // both sides.
    for (int i = -6000; i <= 6000; ++i) {
        const float t = float(i) / 1024.0f;
        // The library is called with |t| and the sign is applied afterwards, because J1 is odd.
        const double v = std::cyl_bessel_j(1.0, std::fabs(double(t)));
        const float expected = float(t < 0 ? -v : v);
        // Exact float equality, not a tolerance.
        QVERIFY2(BwKernel::J1(t) == expected, qPrintable(QString::number(double(t))));
    }
}

QTEST_GUILESS_MAIN(TestBwResampleKernels)
#include "tst_bwresamplekernels.moc"

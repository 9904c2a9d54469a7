/*
 * Checks BwColor's temperature and tint conversions with data-driven rows: fromTempTint against
 * fixed channel values, and tempTint followed by toTempTint giving back its inputs. Separate cases
 * cover toTempTint with zero blue and with black, and toString printing three channels.
 */
#include "image/bwcolor.h"

#include <QTest>

class TestBwColor : public QObject
{
    Q_OBJECT

private slots:
    void fromTempTint_data()
    {
        QTest::addColumn<float>("temperature");
        QTest::addColumn<float>("tint");
        QTest::addColumn<float>("r");
        QTest::addColumn<float>("g");
        QTest::addColumn<float>("b");
        // The warm row's 0.5, 1 and 2 sum to 3.5, and dividing each by 3.5 / 3 makes them sum to
        // 3, as the neutral row does.
        const float m = 3.5f / 3.0f;
        QTest::newRow("neutral") << 0.0f << 0.0f << 1.0f << 1.0f << 1.0f;
        QTest::newRow("warm") << 1.0f << 0.0f << 0.5f / m << 1.0f / m << 2.0f / m;
    }

    void fromTempTint()
    {
        QFETCH(float, temperature);
        QFETCH(float, tint);
        QFETCH(float, r);
        QFETCH(float, g);
        QFETCH(float, b);
        // Channels start at 9, so any channel fromTempTint leaves unset fails the checks.
        BwColor c(9, 9, 9, 0.25f);
        c.fromTempTint(temperature, tint);
        QVERIFY(qAbs(c.r - r) < 1e-6f);
        QVERIFY(qAbs(c.g - g) < 1e-6f);
        QVERIFY(qAbs(c.b - b) < 1e-6f);
        QCOMPARE(c.a, 0.25f); // alpha untouched
    }

    void roundTrip_data()
    {
        QTest::addColumn<float>("temperature");
        QTest::addColumn<float>("tint");
        QTest::newRow("zero") << 0.0f << 0.0f;
        QTest::newRow("warm") << 1.0f << 0.0f;
        QTest::newRow("cool magenta") << -0.4f << 0.3f;
        QTest::newRow("warm green") << 0.5f << -0.5f;
    }

    void roundTrip()
    {
        QFETCH(float, temperature);
        QFETCH(float, tint);
        const BwColor c = BwColor::tempTint(temperature, tint);
        QCOMPARE(c.a, 0.0f);
        // Starting at 99 makes any output toTempTint does not write fail.
        float t = 99;
        float u = 99;
        c.toTempTint(t, u);
        QVERIFY2(qAbs(t - temperature) < 1e-5f, qPrintable(QString::number(t)));
        QVERIFY2(qAbs(u - tint) < 1e-5f, qPrintable(QString::number(u)));
    }

    void toTempTintWithoutBlueKeepsTemperature()
    {
        const BwColor c(1, 1, 0, 1);
        // With blue 0 the temperature keeps its input 0.25, and the tint is checked against log(2
        // / 2^0.25) / log(0.5).
        float t = 0.25f;
        float u = 7;
        c.toTempTint(t, u);
        QCOMPARE(t, 0.25f);
        const float s = powf(2.0f, 0.25f) * 1.0f;
        QVERIFY(qAbs(u - logf(2.0f / s) / logf(0.5f)) < 1e-6f);
    }

    void toTempTintOfBlackGivesZeroTint()
    {
        // Black keeps temperature 0.5 and sets tint to exactly 0.
        float t = 0.5f;
        float u = 7;
        BwColor(0, 0, 0, 1).toTempTint(t, u);
        QCOMPARE(t, 0.5f);
        QCOMPARE(u, 0.0f);
    }

    void toStringLeavesAlphaOut()
    {
        QCOMPARE(BwColor(1, 0.5f, 0.25f, 0.1f).toString(), QStringLiteral("(1,0.5,0.25)"));
    }
};

QTEST_GUILESS_MAIN(TestBwColor)
#include "tst_bwcolor.moc"

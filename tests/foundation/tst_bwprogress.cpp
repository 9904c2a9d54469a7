/*
 * Tests BwProgress on its own and through LevelProgress, a two-level subclass that logs each
 * start, stop and setValue call. processItems drives both levels as a long operation would: it
 * sets the top level's label and maximum, steps it once per item and checks for cancel after that
 * step. It steps the sub level twice per item. The tests check the defaults, that step() reaches
 * an overridden setValue, and the counts and stop order left after a cancel.
 */
#include "foundation/bwprogress.h"

#include <QTest>

namespace {

// Two levels, as a progress window provides them; records what it is told.
class LevelProgress : public BwProgress
{
public:
    explicit LevelProgress(QStringList *log, const QString &name, LevelProgress *sub = nullptr)
        : m_log(log), m_name(name), m_sub(sub)
    {
    }

    void setValue(int value) override
    {
        // The base call comes first so value() returns the new number; the second test's log shows
        // step() reaching this override.
        BwProgress::setValue(value);
        m_log->append(QStringLiteral("%1 value %2").arg(m_name).arg(value));
    }
    void start() override { m_log->append(m_name + QStringLiteral(" start")); }
    void stop() override { m_log->append(m_name + QStringLiteral(" stop")); }
    BwProgress *getSubProgress() override { return m_sub; }

private:
    QStringList *m_log;
    QString m_name;
    LevelProgress *m_sub;
};

// A long operation following the reporting pattern: loops over items, hands
// the finer level to each item and stops as soon as cancel is seen.
int processItems(int count, BwProgress *progress, int cancelWhileItem)
{
    if (progress) {
        progress->setLabel(QStringLiteral("Processing"));
        progress->setMaximum(count);
        progress->start();
    }
    // Fetched once before the loop; a null progress leaves it null, so the sub level is skipped
    // entirely.
    BwProgress *sub = progress ? progress->getSubProgress() : nullptr;
    int done = 0;
    for (int i = 0; i < count; ++i) {
        if (progress) {
            progress->step();
            // Cancel is only checked after the step, so the step that sees it is counted: a cancel
            // during item 0 leaves done at 1 and the top value at 2.
            if (progress->canceled())
                break;
        }
        if (sub) {
            sub->setMaximum(2);
            sub->step();
            // The cancel lands between the two sub steps, so the current item still finishes and
            // is counted in done.
            if (i == cancelWhileItem)
                progress->setCanceled(true);
            sub->step();
        }
        ++done;
    }
    if (sub)
        sub->stop();
    if (progress)
        progress->stop();
    return done;
}

} // namespace

class TestBwProgress : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void stepUsesVirtualSetValue();
    void nestedWithCancel_data();
    void nestedWithCancel();
};

void TestBwProgress::defaults()
{
    BwProgress progress;
    QCOMPARE(progress.maximum(), 100);
    QCOMPARE(progress.value(), 0);
    QCOMPARE(progress.factor(), 1);
    QCOMPARE(progress.offset(), 0);
    QVERIFY(!progress.canceled());
    QVERIFY(progress.getSubProgress() == nullptr);

    progress.step();
    QCOMPARE(progress.value(), 1);
    progress.setLabel(QStringLiteral("Loading"));
    progress.setHeader(QStringLiteral("Project"));
    progress.reportError(QStringLiteral("failed"));
    QCOMPARE(progress.label(), QStringLiteral("Loading"));
    QCOMPARE(progress.header(), QStringLiteral("Project"));
    QVERIFY(!progress.canceled());
}

void TestBwProgress::stepUsesVirtualSetValue()
{
    QStringList log;
    LevelProgress progress(&log, QStringLiteral("top"));
    progress.setValue(4);
    progress.step();
    QCOMPARE(log, (QStringList{"top value 4", "top value 5"}));
    QCOMPARE(progress.value(), 5);
}

void TestBwProgress::nestedWithCancel_data()
{
    QTest::addColumn<int>("cancelWhileItem");
    QTest::addColumn<int>("done");
    QTest::addColumn<bool>("withProgress");

    QTest::newRow("no cancel") << -1 << 3 << true;
    QTest::newRow("cancel in first item") << 0 << 1 << true;
    QTest::newRow("cancel in second item") << 1 << 2 << true;
    // Without progress nothing can cancel, so all three items run even though cancelWhileItem is
    // 1.
    QTest::newRow("null progress") << 1 << 3 << false;
}

void TestBwProgress::nestedWithCancel()
{
    QFETCH(int, cancelWhileItem);
    QFETCH(int, done);
    QFETCH(bool, withProgress);

    QStringList log;
    LevelProgress sub(&log, QStringLiteral("sub"));
    LevelProgress top(&log, QStringLiteral("top"), &sub);
    QCOMPARE(processItems(3, withProgress ? &top : nullptr, cancelWhileItem), done);
    if (!withProgress) {
        QVERIFY(log.isEmpty());
        return;
    }

    QCOMPARE(top.canceled(), cancelWhileItem >= 0);
    QCOMPARE(top.maximum(), 3);
    QCOMPARE(top.label(), QStringLiteral("Processing"));
    // The step that detects the cancel is counted; the sub level is stopped first.
    QCOMPARE(top.value(), cancelWhileItem >= 0 ? done + 1 : done);
    // setMaximum(2) on each item doesn't reset the sub value, so it grows by 2 per finished item.
    QCOMPARE(sub.value(), 2 * done);
    QCOMPARE(log.first(), QStringLiteral("top start"));
    QCOMPARE(log.mid(log.size() - 2), (QStringList{"sub stop", "top stop"}));
}

QTEST_GUILESS_MAIN(TestBwProgress)
#include "tst_bwprogress.moc"

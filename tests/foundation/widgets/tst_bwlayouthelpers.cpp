#include "foundation/widgets/bwlayouthelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QTest>

class TestBwLayoutHelpers : public QObject
{
    Q_OBJECT

private slots:
    void nestedLayouts()
    {
        QWidget host;
        auto *outer = new QVBoxLayout(&host);
        auto *top = new QLabel("top");
        outer->addWidget(top);
        outer->addStretch();
        auto *inner = new QHBoxLayout;
        outer->addLayout(inner);
        auto *deep = new QLabel("deep");
        inner->addWidget(deep);
        host.show();

        setEnabledLayout(outer, false);
        QVERIFY(!top->isEnabled());
        QVERIFY(!deep->isEnabled());
        setEnabledLayout(outer, true);
        QVERIFY(deep->isEnabled());

        QPointer<QLabel> kept(deep);
        clearLayout(outer);
        QCOMPARE(outer->count(), 0);
        QVERIFY(kept);
        QVERIFY(!top->isVisible());
        QVERIFY(!deep->isVisible());
    }
};

QTEST_MAIN(TestBwLayoutHelpers)
#include "tst_bwlayouthelpers.moc"

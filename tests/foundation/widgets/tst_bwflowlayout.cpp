/*
 * Tests BwFlowLayout, which places items left to right and wraps to a new line when the next item
 * would pass the right margin. Each row builds a host with margin 3 and spacings 5, asks
 * heightForWidth before any layout pass, then checks each widget's top-left after setGeometry and
 * that sizeHint and minimumSize give the same height.
 */
#include "foundation/widgets/bwflowlayout.h"

#include <QWidget>
#include <QTest>

class TestBwFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void wrapsItems_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("itemWidth");
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<int>("height");

        // margins 3, spacings 5, items 20 high
        QTest::newRow("three fit, fourth wraps") << 200 << 60 << 4
            << QList<QPoint>{{3, 3}, {68, 3}, {133, 3}, {3, 28}} << 51;
        // In the row above, items start at x 3, 68 and 133 (60 wide plus 5 spacing); the fourth
        // would end at 258, past 197, so it wraps to y 3 + 20 + 5 = 28 and the height is 28 + 20 +
        // 3 = 51. Here a 60-wide item in width 100 leaves no room for a second.
        QTest::newRow("one item per line") << 100 << 60 << 2
            << QList<QPoint>{{3, 3}, {3, 28}} << 51;
        // An item wider than the space still stays at the start of the first line, giving height 3
        // + 20 + 3 = 26.
        QTest::newRow("too wide item stays on first line") << 50 << 80 << 1
            << QList<QPoint>{{3, 3}} << 26;
        // With no items only the top and bottom margins remain: 3 + 3 = 6.
        QTest::newRow("empty is margins only") << 200 << 60 << 0 << QList<QPoint>{} << 6;
    }

    void wrapsItems()
    {
        QFETCH(int, width);
        QFETCH(int, itemWidth);
        QFETCH(int, items);
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, height);

        QWidget host;
        auto *layout = new BwFlowLayout(&host, 3, 5, 5);
        QList<QWidget *> widgets;
        for (int i = 0; i < items; ++i) {
            auto *w = new QWidget;
            w->setFixedSize(itemWidth, 20);
            layout->addWidget(w);
            widgets.append(w);
        }
        QCOMPARE(layout->heightForWidth(width), height);
        layout->setGeometry(QRect(0, 0, width, 300));
        for (int i = 0; i < items; ++i)
            QCOMPARE(widgets.at(i)->geometry().topLeft(), positions.at(i));
        QCOMPARE(layout->sizeHint().height(), height);
        QCOMPARE(layout->minimumSize(), layout->sizeHint());
    }

    void itemAccess()
    {
        // No parent widget and both spacings -1.
        BwFlowLayout layout(0, -1, -1);
        // An empty layout reports an invalid minimum size.
        QVERIFY(!layout.minimumSize().isValid());
        QCOMPARE(layout.horizontalSpacing(), -1);
        layout.addWidget(new QWidget);
        QCOMPARE(layout.count(), 1);
        QVERIFY(layout.itemAt(0));
        QCOMPARE(layout.itemAt(1), nullptr);
        // Out-of-range indices give nullptr.
        QCOMPARE(layout.takeAt(-1), nullptr);
        QLayoutItem *item = layout.takeAt(0);
        QVERIFY(item);
        QCOMPARE(layout.count(), 0);
        // takeAt hands the item and its widget to the caller, which deletes both.
        delete item->widget();
        delete item;
    }
};

QTEST_MAIN(TestBwFlowLayout)
#include "tst_bwflowlayout.moc"

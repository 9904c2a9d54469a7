/*
 * Exercises the layout helpers on layouts built here: setEnabledLayout reaching widgets in a
 * nested layout, clearLayout emptying a layout while only hiding its widgets, and activateLayouts
 * carrying a size change up through nested widgets.
 */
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
        // The outer layout ends up holding a widget item, a spacer and a nested layout, so the
        // helpers meet all three kinds of item.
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

        // A QPointer turns null if its label is deleted, so the check after clearLayout shows the
        // label was hidden and not deleted.
        QPointer<QLabel> kept(deep);
        clearLayout(outer);
        QCOMPARE(outer->count(), 0);
        QVERIFY(kept);
        QVERIFY(!top->isVisible());
        QVERIFY(!deep->isVisible());
    }

    // A longer text three widgets deep reaches the window's size at once,
    // with no event pass in between.
    void activateNested()
    {
        QWidget window;
        auto *windowLayout = new QVBoxLayout(&window);
        auto *outer = new QWidget;
        windowLayout->addWidget(outer);
        auto *outerLayout = new QVBoxLayout(outer);
        auto *inner = new QWidget;
        outerLayout->addWidget(inner);
        auto *label = new QLabel(QStringLiteral("short"));
        (new QHBoxLayout(inner))->addWidget(label);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Waits until the first layout pass has given the label its hinted width, so the later
        // check starts from a settled layout.
        QTRY_COMPARE(label->width(), label->sizeHint().width());

        label->setText(QStringLiteral("a text that is a good deal longer than the one before"));
        // No event loop runs between setText and the checks, so only activateLayouts can have
        // grown the window and the label.
        activateLayouts(&window);
        QVERIFY(window.minimumWidth() > label->sizeHint().width());
        QVERIFY(window.width() >= window.minimumWidth());
        QVERIFY2(label->width() >= label->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(label->width()).arg(label->sizeHint().width())));
    }
};

QTEST_MAIN(TestBwLayoutHelpers)
#include "tst_bwlayouthelpers.moc"

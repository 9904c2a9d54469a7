/*
 * Drives BwObjectPreview with synthetic mouse drags, key presses, joystick steps and absolute
 * presses. It checks the column, row and state the preview ends on and counts its moved signals
 * with QSignalSpy. PreviewFixture builds a fresh 12 x 3 x 2 project and preview for every data
 * row. Each test writes the start view and flags straight into the preview's public fields before
 * sending events, so no row depends on another.
 */
#include "dialogs/project/bwobjectpreview.h"

#include "dialogtestsupport.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A 12 x 3 x 2 grid whose thumbnails are 100 x 100 in a 200 x 200 preview.
struct PreviewFixture
{
    PreviewFixture()
    {
        // The grid is loaded first, then every entry of project.images gets a name p0, p1 and so
        // on, before the preview is built on the project.
        loadProject(project, "<columns>12</columns><rows>3</rows><states>2</states>");
        project.thumbnailSize = 100;
        QStringList names;
        for (int i = 0; i < project.images.size(); ++i)
            names << QStringLiteral("p%1").arg(i);
        fillGrid(project, names.join(QLatin1Char(' ')));
        preview = new BwObjectPreview(&project, nullptr);
        preview->resize(200, 200);
    }
    // The destructor body runs before the members are destroyed, so the preview is deleted while
    // the project it points at still exists.
    ~PreviewFixture() { delete preview; }

    QPoint view() const { return QPoint(preview->currentColumn, preview->currentRow); }

    BwObjectProject project;
    BwObjectPreview *preview;
};

} // namespace

class TestBwObjectPreview : public QObject
{
    Q_OBJECT

private slots:
    void grabberStepsPastTwentyPixels_data();
    void grabberStepsPastTwentyPixels();
    void keySteps_data();
    void keySteps();
    void joystickTurnsOnTheTimer();
    void absolutePosition_data();
    void absolutePosition();
};

void TestBwObjectPreview::grabberStepsPastTwentyPixels_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<bool>("wrapHorizontal");
    QTest::addColumn<QPoint>("view");
    QTest::addColumn<int>("moves");
    // Dragging right shows the previous column, wrapping from 0 to 11; without wrap the view stays
    // at 0 but moved still fires once. Up past the last row also stays and signals.
    QTest::newRow("20 pixels: nothing") << QPoint(0, 0) << QPoint(20, 0) << true << QPoint(0, 0) << 0;
    QTest::newRow("21 pixels right wraps to the last column") << QPoint(0, 0) << QPoint(21, 0) << true
                                                              << QPoint(11, 0) << 1;
    QTest::newRow("21 pixels right without wrap") << QPoint(0, 0) << QPoint(21, 0) << false << QPoint(0, 0) << 1;
    QTest::newRow("left shows the next column") << QPoint(4, 1) << QPoint(-21, 0) << true << QPoint(5, 1) << 1;
    QTest::newRow("up past the last row stays") << QPoint(0, 2) << QPoint(0, -21) << true << QPoint(0, 2) << 1;
    QTest::newRow("down shows the previous row") << QPoint(0, 2) << QPoint(0, 21) << true << QPoint(0, 1) << 1;
}

void TestBwObjectPreview::grabberStepsPastTwentyPixels()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, drag);
    QFETCH(bool, wrapHorizontal);
    QFETCH(QPoint, view);
    QFETCH(int, moves);
    PreviewFixture f;
    f.preview->currentColumn = start.x();
    f.preview->currentRow = start.y();
    f.preview->wrapHorizontal = wrapHorizontal;
    QSignalSpy moved(f.preview, &BwObjectPreview::moved);
    // Presses at the centre of the 200 x 200 preview.
    const QPoint press(100, 100);
    QTest::mousePress(f.preview, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(f.preview, press + drag);
    QCOMPARE(f.view(), view);
    QCOMPARE(moved.count(), moves);

    // The reference point moved 20 pixels: 19 more pixels make no step, 21 do.
    if (moves == 1 && drag.y() == 0) {
        // Only rows with a horizontal step reach here; the extra 19 or 21 pixels are counted from
        // where the first step ended.
        QTest::mouseMove(f.preview, press + drag + QPoint(drag.x() > 0 ? 19 : -19, 0));
        QCOMPARE(moved.count(), 1);
        QTest::mouseMove(f.preview, press + drag + QPoint(drag.x() > 0 ? 21 : -21, 0));
        QCOMPARE(moved.count(), 2);
    }
}

void TestBwObjectPreview::keySteps_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("moves");
    // From column 5, row 1, state 1 of a 12 x 3 x 2 grid.
    QTest::newRow("Left shows the next column") << int(Qt::Key_Left) << false << 6 << 1 << 1 << 1;
    // Left and Up raise the column or row by one, Right and Down lower it; with swap, Left changes
    // the row instead.
    QTest::newRow("Right") << int(Qt::Key_Right) << false << 4 << 1 << 1 << 1;
    QTest::newRow("Up shows the next row") << int(Qt::Key_Up) << false << 5 << 2 << 1 << 1;
    QTest::newRow("Down") << int(Qt::Key_Down) << false << 5 << 0 << 1 << 1;
    QTest::newRow("Left with swap changes the row") << int(Qt::Key_Left) << true << 5 << 2 << 1 << 1;
    // Page Up and minus lower the state from 1 to 0; Page Down on state 1, the last of two, keeps
    // it but still emits moved.
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << false << 5 << 1 << 0 << 1;
    QTest::newRow("minus") << int(Qt::Key_Minus) << false << 5 << 1 << 0 << 1;
    QTest::newRow("Page Down on the last state still signals") << int(Qt::Key_PageDown) << false << 5 << 1 << 1 << 1;
    // Other keys (Escape, Enter) go on to the dialog.
    QTest::newRow("other keys do nothing") << int(Qt::Key_A) << false << 5 << 1 << 1 << 0;
    QTest::newRow("Escape does nothing") << int(Qt::Key_Escape) << false << 5 << 1 << 1 << 0;
}

void TestBwObjectPreview::keySteps()
{
    QFETCH(int, key);
    QFETCH(bool, swap);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, state);
    QFETCH(int, moves);
    PreviewFixture f;
    f.preview->currentColumn = 5;
    f.preview->currentRow = 1;
    f.preview->currentState = 1;
    f.preview->swapVerticalHorizontal = swap;
    QSignalSpy moved(f.preview, &BwObjectPreview::moved);
    // The event is sent by hand so the test can read isAccepted on the same object afterwards.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(f.preview, &press);
    // A key is accepted exactly when a move is expected, so ignored keys reach the dialog.
    QCOMPARE(press.isAccepted(), moves > 0);
    QCOMPARE(f.view(), QPoint(column, row));
    QCOMPARE(f.preview->currentState, state);
    QCOMPARE(moved.count(), moves);
}

void TestBwObjectPreview::joystickTurnsOnTheTimer()
{
    PreviewFixture f;
    f.preview->controlType = ObjectControlJoystick;
    f.preview->currentColumn = 5;
    QSignalSpy moved(f.preview, &BwObjectPreview::moved);
    QTest::mousePress(f.preview, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // A 40-pixel pull to the left gives no step by itself; only joystickStep moves the view.
    QTest::mouseMove(f.preview, QPoint(60, 100));
    QCOMPARE(moved.count(), 0);
    f.preview->joystickStep();
    f.preview->joystickStep();
    // Two steps from column 5 end on column 7; after the release, a further step changes nothing.
    QCOMPARE(f.preview->currentColumn, 7);
    QTest::mouseRelease(f.preview, Qt::LeftButton, Qt::NoModifier, QPoint(60, 100));
    f.preview->joystickStep();
    QCOMPARE(f.preview->currentColumn, 7);
    QCOMPARE(moved.count(), 2);
    // The timer drives the same step.
    QTest::mousePress(f.preview, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // Pulling down from row 0 may leave the row as it is, so the check also passes on a third
    // moved signal from the timer.
    QTest::mouseMove(f.preview, QPoint(100, 140));
    QTRY_VERIFY(f.preview->currentRow != 0 || moved.count() > 2);
}

void TestBwObjectPreview::absolutePosition_data()
{
    // The thumbnail covers 50..149 of the 200-pixel preview.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("wrapHorizontal");
    QTest::addColumn<bool>("reverseHorizontal");
    QTest::addColumn<QPoint>("view");
    // Rows count from the bottom: y 149 gives row 0, y 100 row 1 and y 60 row 2. At x 50, wrap
    // gives column 0 and no wrap gives column 11.
    QTest::newRow("left edge wraps to column 0") << QPoint(50, 149) << true << false << QPoint(0, 0);
    QTest::newRow("left edge without wrap") << QPoint(50, 149) << false << false << QPoint(11, 0);
    QTest::newRow("right edge") << QPoint(149, 149) << true << false << QPoint(0, 0);
    QTest::newRow("middle") << QPoint(100, 100) << true << false << QPoint(6, 1);
    QTest::newRow("reverse") << QPoint(60, 60) << true << true << QPoint(1, 2);
}

void TestBwObjectPreview::absolutePosition()
{
    QFETCH(QPoint, press);
    QFETCH(bool, wrapHorizontal);
    QFETCH(bool, reverseHorizontal);
    QFETCH(QPoint, view);
    PreviewFixture f;
    f.preview->controlType = ObjectControlAbsolute;
    f.preview->wrapHorizontal = wrapHorizontal;
    f.preview->reverseHorizontal = reverseHorizontal;
    // Starting at column 3 shows that the press itself set the column.
    f.preview->currentColumn = 3;
    QTest::mousePress(f.preview, Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(f.view(), view);
    // An absolute press leaves the state at 0.
    QCOMPARE(f.preview->currentState, 0);
}

QTEST_MAIN(TestBwObjectPreview)
#include "tst_bwobjectpreview.moc"

/*
 * Exercises BwEditTable through RecordingTable, a subclass whose hooks only log their arguments,
 * so each test can drive the real mouse, resize and focus handling and then read back which rows
 * were opened, deleted or moved. rowPoint turns a row index into a point in the middle of that
 * row's band below the header. The x coordinate then picks the handle strip on the left, the
 * columns, or the button strip on the right. Every test builds its own shown table, so nothing
 * carries over between tests, and the data-driven tests list each expected outcome beside its
 * input.
 */
#include "skineditor/panels/bwedittable.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Records the requests the table makes of its subclass.
class RecordingTable : public BwEditTable
{
public:
    // Three 100-pixel columns, plus a width that leaves 300 pixels beside the handle and button
    // strips, keep the geometry the tests compute with predictable.
    explicit RecordingTable(int rows, bool multi = true)
    {
        m_multiSelection = multi;
        for (int c = 0; c < 3; ++c)
            addColumn(QStringLiteral("C%1").arg(c), 100);
        m_rowCount = rows;
        updateTableHeight();
        resize(handleWidth + buttonWidth + 300, height());
        show();
    }
    // Writes the protected selection list directly, without any click, so rows become selected but
    // no shift anchor is set.
    void setSelection(const QList<int> &rows) { m_selectedRows = rows; }

    QList<QPair<int, int>> rearranged;
    QList<int> opened;
    QList<int> deleted;
    // Copy of the selection taken inside deleteElement; it shows whether the deleted row had
    // already left the selection when the hook ran.
    QList<int> selectionAtDelete;
    // Stays -2 only if openEditor never ran.
    int editRowDuringOpen = -2;

protected:
    QString getValueForRowColumn(int row, int column) override { return QStringLiteral("%1/%2").arg(row).arg(column); }
    void openEditor(int row) override
    {
        opened.append(row);
        editRowDuringOpen = m_editRow;
    }
    void deleteElement(int row) override
    {
        deleted.append(row);
        selectionAtDelete = m_selectedRows;
    }
    void rearrangeElement(int from, int to) override { rearranged.append({from, to}); }
};

// Row 0 starts one row height down, below the header, and the half row height puts the point
// mid-band. With a row height of 24, row 2 gives y = 3*24 + 12 = 84, and row -3 gives y = -36,
// above the widget.
QPoint rowPoint(int row, int x = 50)
{
    return QPoint(x, (row + 1) * BwEditTable::rowHeight + BwEditTable::rowHeight / 2);
}

void click(QWidget *w, const QPoint &pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(w, Qt::LeftButton, modifiers, pos);
}

} // namespace

class TestBwEditTable : public QObject
{
    Q_OBJECT

private slots:
    void emptyTableShowsHeaderAndAddRow();
    void rowDrag_data();
    void rowDrag();
    void handlePressWithoutMoveChangesNothing();
    void buttons();
    void columnBorderDrag_data();
    void columnBorderDrag();
    void resizeKeepsProportions();
    void selectionClicks_data();
    void selectionClicks();
    void doubleClick();
    void rightButtonAndFocusLoss();
};

void TestBwEditTable::emptyTableShowsHeaderAndAddRow()
{
    RecordingTable table(0);
    // An empty table still has the header and the add row: 2*24 + 2 = 50 pixels. Each data row
    // adds 24, so one row gives 74.
    QCOMPARE(table.height(), 2 * 24 + 2);
    RecordingTable oneRow(1);
    QCOMPARE(oneRow.height(), 3 * 24 + 2);
}

void TestBwEditTable::rowDrag_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto");
    QTest::addColumn<int>("expectedTo"); // -1: no call

    // Dropping below the row's place reports the drop row plus one (4 becomes 5), and dropping
    // above it reports the drop row itself. In a five-row table, row 5 is the add row; the last
    // row dropped there stays put, so no call is made.
    QTest::newRow("down onto row 4") << 2 << 4 << 5;
    QTest::newRow("up onto row 0") << 2 << 0 << 0;
    QTest::newRow("onto itself") << 2 << 2 << -1;
    QTest::newRow("last row onto add row") << 4 << 5 << -1;
    QTest::newRow("first row onto add row") << 0 << 5 << 6;
    QTest::newRow("above the header clamps") << 3 << -3 << 0;
}

void TestBwEditTable::rowDrag()
{
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(int, expectedTo);

    RecordingTable table(5);
    // x = 5 is inside the handle strip, so the press grabs the row for dragging. Without the move
    // in between, no rearrange happens, as the next test shows.
    QTest::mousePress(&table, Qt::LeftButton, Qt::NoModifier, rowPoint(from, 5));
    QTest::mouseMove(&table, rowPoint(onto, 5));
    QTest::mouseRelease(&table, Qt::LeftButton, Qt::NoModifier, rowPoint(onto, 5));

    if (expectedTo < 0)
        QVERIFY(table.rearranged.isEmpty());
    else
        QCOMPARE(table.rearranged, (QList<QPair<int, int>>{{from, expectedTo}}));
}

void TestBwEditTable::handlePressWithoutMoveChangesNothing()
{
    RecordingTable table(3);
    table.setSelection({1});
    // Clicking the handle of row 2 neither moves it nor replaces the selection {1}.
    click(&table, rowPoint(2, 5));
    QVERIFY(table.rearranged.isEmpty());
    QCOMPARE(table.selectedRows(), QList<int>{1});
}

void TestBwEditTable::buttons()
{
    RecordingTable table(3);
    table.setSelection({0, 1, 2});
    // Eight pixels in from the right edge lands in the button strip.
    const int buttonX = table.tableWidth() - 8;

    click(&table, rowPoint(1, buttonX));
    QCOMPARE(table.deleted, QList<int>{1});
    // Row 1 has left the selection before deleteElement sees it, leaving {0, 2}.
    QCOMPARE(table.selectionAtDelete, (QList<int>{0, 2}));

    // Row 3 of a three-row table is the add row. Its button opens the editor for index 3, and
    // m_editRow is already 3 during that call.
    click(&table, rowPoint(3, buttonX));
    QCOMPARE(table.opened, QList<int>{3});
    QCOMPARE(table.editRowDuringOpen, 3);
}

void TestBwEditTable::columnBorderDrag_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("change"); // of the first column before the 20-pixel limits

    // With 100-pixel columns, 150 to the right is cut to 80 so the last column keeps 20 (180, 100,
    // 20). 150 to the left is cut to -80 so the first column keeps 20 (20, 100, 180). A step of 10
    // gives 110, 100, 90.
    QTest::newRow("right, last column stops at 20") << 150 << 150;
    QTest::newRow("left, column stops at 20") << -150 << -150;
    QTest::newRow("small step") << 10 << 10;
}

void TestBwEditTable::columnBorderDrag()
{
    QFETCH(int, dx);
    QFETCH(int, change);

    RecordingTable table(2);
    table.resize(BwEditTable::handleWidth + BwEditTable::buttonWidth + 300, table.height());
    const QList<int> before{table.columnWidth(0), table.columnWidth(1), table.columnWidth(2)};
    const int lastBefore = before.at(2);
    // Moving the first border resizes the first column, and the last column takes up the
    // difference while the middle one keeps its width. The step is clamped so the shrinking column
    // stays at 20 or more.
    const int adjusted = dx > 0 ? std::min(change, lastBefore - 20) : -std::min(-change, before.at(0) - 20);

    // The border sits after the handle strip and the first column; the press lands one pixel to
    // its right, at y = 10 in the header row.
    const int border = BwEditTable::handleWidth + before.at(0);
    QTest::mousePress(&table, Qt::LeftButton, Qt::NoModifier, QPoint(border + 1, 10));
    QTest::mouseMove(&table, QPoint(border + 1 + dx, 10));
    QTest::mouseRelease(&table, Qt::LeftButton, Qt::NoModifier, QPoint(border + 1 + dx, 10));

    QCOMPARE(table.columnWidth(0), before.at(0) + adjusted);
    QCOMPARE(table.columnWidth(1), before.at(1));
    QCOMPARE(table.columnWidth(2), lastBefore - adjusted);
    QVERIFY(table.columnWidth(0) >= 20 && table.columnWidth(2) >= 20);
}

void TestBwEditTable::resizeKeepsProportions()
{
    RecordingTable table(1);
    // The 28 pixels of the two strips leave 600 for the columns, about 200 each with at most one
    // pixel of rounding.
    table.resize(12 + 16 + 600, table.height());
    const QList<int> wide{table.columnWidth(0), table.columnWidth(1), table.columnWidth(2)};
    QCOMPARE(wide.at(0) + wide.at(1) + wide.at(2), 600);
    QVERIFY(std::abs(wide.at(0) - 200) <= 1 && std::abs(wide.at(1) - 200) <= 1);
    // Shrinking to 150 and growing back restores exactly the same widths, so the proportions
    // survive the round trip through narrow, rounded widths.
    table.resize(12 + 16 + 150, table.height());
    table.resize(12 + 16 + 600, table.height());
    QCOMPARE((QList<int>{table.columnWidth(0), table.columnWidth(1), table.columnWidth(2)}), wide);
    QCOMPARE(table.tableWidth(), 628);
}

void TestBwEditTable::selectionClicks_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("anchorClick"); // plain click first, -1 none
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("after");

    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("plain") << true << QList<int>{1, 2} << -1 << 3 << 0 << QList<int>{3};
    QTest::newRow("shift range from anchor 5 to 2") << true << QList<int>{} << 5 << 2 << shift << QList<int>{2, 3, 4, 5};
    QTest::newRow("shift without anchor acts plain") << true << QList<int>{} << -1 << 2 << shift << QList<int>{2};
    // setSelection sets no anchor, so shift plus ctrl toggles row 2 as ctrl alone would, appending
    // it after 4 instead of sorting.
    QTest::newRow("shift+ctrl without anchor acts as ctrl") << true << QList<int>{4} << -1 << 2 << (shift | ctrl) << QList<int>{4, 2};
    QTest::newRow("ctrl adds") << true << QList<int>{} << 1 << 3 << ctrl << QList<int>{1, 3};
    QTest::newRow("ctrl on only selected row empties") << true << QList<int>{} << 1 << 1 << ctrl << QList<int>{};
    QTest::newRow("single selection ignores ctrl") << false << QList<int>{} << 1 << 3 << ctrl << QList<int>{3};
    QTest::newRow("single selection ignores shift") << false << QList<int>{} << 1 << 3 << shift << QList<int>{3};
}

void TestBwEditTable::selectionClicks()
{
    QFETCH(bool, multi);
    QFETCH(QList<int>, before);
    QFETCH(int, anchorClick);
    QFETCH(int, row);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, after);

    RecordingTable table(6, multi);
    table.setSelection(before);
    if (anchorClick >= 0)
        click(&table, rowPoint(anchorClick));
    // The spy starts after the anchor click, so it counts only the click under test, which must
    // emit selectionChanged exactly once.
    QSignalSpy changed(&table, &BwEditTable::selectionChanged);
    click(&table, rowPoint(row), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(table.selectedRows(), after);
    QCOMPARE(changed.count(), 1);

    // A ctrl-click that emptied the selection keeps the anchor for a shift range.
    if (after.isEmpty()) {
        click(&table, rowPoint(3), Qt::ShiftModifier);
        QCOMPARE(table.selectedRows(), (QList<int>{1, 2, 3}));
    }
}

void TestBwEditTable::doubleClick()
{
    RecordingTable table(3);
    // With two rows selected, a double-click on row 1 opens nothing; with none selected, a
    // double-click on the add row, index 3, opens it.
    table.setSelection({0, 1});
    QTest::mouseMove(&table, rowPoint(1));
    QTest::mouseDClick(&table, Qt::LeftButton, Qt::NoModifier, rowPoint(1));
    QVERIFY(table.opened.isEmpty());

    table.setSelection({});
    QTest::mouseMove(&table, rowPoint(3));
    QTest::mouseDClick(&table, Qt::LeftButton, Qt::NoModifier, rowPoint(3));
    QVERIFY(table.opened.contains(3));
}

void TestBwEditTable::rightButtonAndFocusLoss()
{
    RecordingTable table(3);
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Right-clicking row 2 leaves the selection from the left click on row 1 alone; a focus-out
    // event then clears it.
    click(&table, rowPoint(1));
    QTest::mouseClick(&table, Qt::RightButton, Qt::NoModifier, rowPoint(2));
    QCOMPARE(table.selectedRows(), QList<int>{1});

    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&table, &out);
    QVERIFY(table.selectedRows().isEmpty());
}

QTEST_MAIN(TestBwEditTable)
#include "tst_bwedittable.moc"

/*
 * Tests ModifiersTable, the table of a selected element's modifiers, through a PanelFixture panel.
 * cells() checks the formatted cell text through the protected getter. addAndDelete() clicks the
 * row buttons, answers the modal editor from a timer, and checks the element's modifier list and
 * the undo stack.
 */
#include "panelfixture.h"

#include "skineditor/panels/collapseheader.h"
#include "skineditor/panels/modifiereditor.h"
#include "skineditor/panels/modifierstable.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

namespace {

QString cell(ModifiersTable *table, int row, int column)
{
    // Peek makes the protected getter public with a using-declaration. &Peek::getValueForRowColumn
    // still has the type pointer-to-member of ModifiersTable, so it can be called on the table
    // without a cast.
    struct Peek : ModifiersTable
    {
        using ModifiersTable::getValueForRowColumn;
    };
    return (table->*(&Peek::getValueForRowColumn))(row, column);
}

QPoint buttonPoint(ModifiersTable *table, int row)
{
    // Eight pixels in from the right edge hits the button strip; 12 pixels into the row's band
    // below the header puts the point inside that row.
    return QPoint(table->tableWidth() - 8, (row + 1) * BwEditTable::rowHeight + 12);
}

} // namespace

class TestModifiersTable : public QObject
{
    Q_OBJECT

private slots:
    void cells();
    void addAndDelete();
};

void TestModifiersTable::cells()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    auto *modifier = new SkinElementModifier(e);
    modifier->type = SkinElementModifierType(2);
    modifier->source = SkinElementModifierSource(11);
    modifier->factor = 1.0f;
    modifier->offset = -0.5f;
    e->modifiers.append(modifier);
    f.select({e});
    ModifiersTable *table = f.panel->modifiersTable();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE((QStringList{cell(table, 0, 0), cell(table, 0, 1), cell(table, 0, 2), cell(table, 0, 3)}),
             (QStringList{"Scale", "Loading", "1.00", "-0.50"}));
    // A row past the last modifier yields an empty string.
    QCOMPARE(cell(table, 1, 0), QString());
}

void TestModifiersTable::addAndDelete()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    f.select({e});
    f.panel->header(SkinProperties::GroupModifiers)->setIsOpen(true, true);
    ModifiersTable *table = f.panel->modifiersTable();

    // Clicking the add row opens a modal editor, and the click does not return until the editor
    // closes. This timer ticks every 10 ms inside the modal loop, waits for the editor to appear,
    // picks type 1 and source 9 by item data, and queues accept() so it runs after the slot
    // returns. deleteLater stops further ticks.
    auto *answer = new QTimer(table);
    QObject::connect(answer, &QTimer::timeout, table, [answer] {
        auto *editor = qobject_cast<ModifierEditor *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        answer->deleteLater();
        auto *type = editor->findChild<QComboBox *>(QStringLiteral("type"));
        auto *source = editor->findChild<QComboBox *>(QStringLiteral("source"));
        type->setCurrentIndex(type->findData(1));
        source->setCurrentIndex(source->findData(9));
        QMetaObject::invokeMethod(editor, "accept", Qt::QueuedConnection);
    });
    answer->start(10);
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, buttonPoint(table, 0));
    QCOMPARE(e->modifiers.size(), 1);
    QCOMPARE(int(e->modifiers.first()->source), 9);
    QCOMPARE(table->rowCount(), 1);

    // Row 0 now holds the added modifier, so its button deletes it. Adding and deleting each leave
    // one undo step.
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, buttonPoint(table, 0));
    QVERIFY(e->modifiers.isEmpty());
    QCOMPARE(f.stack.count(), 2);
    f.stack.undo();
    QCOMPARE(e->modifiers.size(), 1);
}

QTEST_MAIN(TestModifiersTable)
#include "tst_modifierstable.moc"

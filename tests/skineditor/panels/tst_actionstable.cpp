/*
 * Tests the actions table in the properties panel through simulated mouse input and drag and drop.
 * The cases cover cell texts, target lists, edits through the modal ActionEditor, deleting and
 * dragging rows, dropping sounds onto targets, hover highlighting of targets, and selection when
 * the shown element changes. The helpers add actions straight onto an element, so only the table's
 * own edits reach PanelFixture's stack. Tests that click or drag first open the actions group
 * header so that the table is shown.
 */
#include "panelfixture.h"

#include "skineditor/panels/actioneditor.h"
#include "skineditor/panels/actionstable.h"
#include "skineditor/panels/collapseheader.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Appends to e->actions with no undo command, so the fixture's stack stays empty. Call it before
// select so the table shows the action.
SkinElementAction *addAction(SkinElement *e, int type, int source, const QString &value = {},
                             const QString &value2 = {}, const QString &target = {})
{
    auto *action = new SkinElementAction(e);
    action->type = SkinElementActionType(type);
    action->source = SkinElementActionSource(source);
    action->actionValue = value;
    action->actionValue2 = value2;
    action->actionTarget = target;
    e->actions.append(action);
    return action;
}

// Sends press, release, double-click and release in the order Qt delivers a real double click,
// straight to the widget.
void doubleClick(QWidget *widget, const QPoint &pos)
{
    const QPointF global = widget->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
    QCoreApplication::sendEvent(widget, &twice);
    QCoreApplication::sendEvent(widget, &release);
}

// Opens the editor of a row by a double click (or the add button) and
// answers it with a type and a source.
void editRow(ActionsTable *table, int row, int type, int source)
{
    // The same point that rowPoint gives: y is one row height down, plus 12 into the row.
    const QPoint pos(60, (row + 1) * BwEditTable::rowHeight + 12);
    QTest::mouseMove(table, pos);
    // Answers the modal editor once it runs.
    auto *answer = new QTimer(table);
    // The timer fires inside the editor's modal loop. Ticks that come before the editor is the
    // active modal widget do nothing, and the first tick that finds it deletes the timer so it
    // answers only once. accept is queued so this slot returns before the dialog leaves its loop.
    QObject::connect(answer, &QTimer::timeout, table, [=] {
        auto *editor = qobject_cast<ActionEditor *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        answer->deleteLater();
        auto *types = editor->findChild<QComboBox *>(QStringLiteral("action"));
        auto *sources = editor->findChild<QComboBox *>(QStringLiteral("source"));
        types->setCurrentIndex(types->findData(type));
        sources->setCurrentIndex(sources->findData(source));
        editor->findChild<QLineEdit *>(QStringLiteral("value"))->setText(QStringLiteral("edited"));
        QMetaObject::invokeMethod(editor, "accept", Qt::QueuedConnection);
    });
    answer->start(10);
    // The row after the last is the add row, opened by a click on the button 8 pixels from the
    // right edge. Any other row is opened by a double click.
    if (row == table->rowCount())
        QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, QPoint(table->tableWidth() - 8, pos.y()));
    else
        doubleClick(table, pos);
}

QString cell(ActionsTable *table, int row, int column)
{
    // Peek makes the protected getValueForRowColumn nameable. The member pointer it yields belongs
    // to ActionsTable, so it can be called on the real table object.
    struct Peek : ActionsTable
    {
        using ActionsTable::getValueForRowColumn;
    };
    return (table->*(&Peek::getValueForRowColumn))(row, column);
}

QPoint rowPoint(int row, int x)
{
    return QPoint(x, (row + 1) * BwEditTable::rowHeight + 12);
}

} // namespace

class TestActionsTable : public QObject
{
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
    void targetLists();
    void editorResults_data();
    void editorResults();
    void deleteAndRearrange();
    void dropsSetTargets();
    void hoverOutlinesTargetOnly();
    void newElementEmptiesSelection();
};

void TestActionsTable::cells_data()
{
    // texts are the four cells: source, type, value and target. A second value is joined as value
    // / value2. A type with no target shows an empty target cell even though the action holds t.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("value2");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("one value") << int(ActionSetAlpha) << 3 << "" << QStringList{"Mouse Click", "Set Element Alpha", "5", "t"};
    QTest::newRow("two values") << int(ActionGotoUrl) << 1 << "10" << QStringList{"Init", "Go To URL", "5 / 10", "t"};
    QTest::newRow("type without target") << int(ActionStartAutorotate) << 17 << ""
                                         << QStringList{"Activate", "Start Auto Rotate", "5", ""};
}

void TestActionsTable::cells()
{
    QFETCH(int, type);
    QFETCH(int, source);
    QFETCH(QString, value2);
    QFETCH(QStringList, texts);

    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    addAction(e, type, source, QStringLiteral("5"), value2, QStringLiteral("t"));
    f.select({e});
    ActionsTable *table = f.panel->actionsTable();
    QCOMPARE(table->rowCount(), 1);
    QStringList actual;
    for (int c = 0; c < 4; ++c)
        actual << cell(table, 0, c);
    QCOMPARE(actual, texts);
}

void TestActionsTable::targetLists()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("b"));
    f.add(PanelFixture::Rectangle, QStringLiteral("a"));
    f.add(PanelFixture::Rectangle, QStringLiteral("B"));
    f.select({e});
    // $self and $parent come first, then the ids in code-point order, so B sorts before a. With no
    // sounds in the model, the sound list is just _main and _background.
    QCOMPARE(f.panel->actionsTable()->elementIds(), (QStringList{"$self", "$parent", "B", "a", "b"}));
    QCOMPARE(f.panel->actionsTable()->soundIds(), (QStringList{"_main", "_background"}));
}

void TestActionsTable::editorResults_data()
{
    // Actions of types 1 to 4 fill rows 0 to 3, and row 4 is the add row. Choosing None as type or
    // source deletes the edited row, and None on the add row adds nothing. Any other answer
    // changes or appends one action.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("source");
    QTest::addColumn<QList<int>>("types"); // of the element's actions afterwards

    QTest::newRow("change row 2 of 4") << 2 << int(ActionHide) << 3 << QList<int>{1, 2, int(ActionHide), 4};
    QTest::newRow("new from the add row") << 4 << int(ActionShow) << 3 << QList<int>{1, 2, 3, 4, int(ActionShow)};
    QTest::newRow("type none deletes") << 1 << 0 << 3 << QList<int>{1, 3, 4};
    QTest::newRow("source none deletes") << 3 << int(ActionHide) << 0 << QList<int>{1, 2, 3};
    QTest::newRow("source none deletes row 0") << 0 << int(ActionHide) << 0 << QList<int>{2, 3, 4};
    QTest::newRow("change row 3") << 3 << int(ActionHide) << 3 << QList<int>{1, 2, 3, int(ActionHide)};
    QTest::newRow("none on the add row changes nothing") << 4 << 0 << 3 << QList<int>{1, 2, 3, 4};
}

void TestActionsTable::editorResults()
{
    QFETCH(int, row);
    QFETCH(int, type);
    QFETCH(int, source);
    QFETCH(QList<int>, types);

    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    for (int t = 1; t <= 4; ++t)
        addAction(e, t, 3);
    f.select({e});
    f.panel->header(SkinProperties::GroupActions)->setIsOpen(true, true);
    ActionsTable *table = f.panel->actionsTable();
    const QVector<SkinElementAction *> before = e->actions;

    editRow(table, row, type, source);
    QList<int> actual;
    for (const SkinElementAction *action : std::as_const(e->actions))
        actual << action->type;
    QCOMPARE(actual, types);
    // Only the unchanged case keeps 1, 2, 3, 4. Every change must push exactly one command, and
    // undoing it must restore the very same action pointers.
    const bool changed = types.size() != 4 || types != QList<int>{1, 2, 3, 4};
    QCOMPARE(f.stack.count(), changed ? 1 : 0);
    if (changed) {
        f.stack.undo();
        QCOMPARE(e->actions, before);
    }
}

void TestActionsTable::deleteAndRearrange()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    SkinElementAction *a = addAction(e, 1, 3);
    SkinElementAction *b = addAction(e, 2, 3);
    SkinElementAction *c = addAction(e, 3, 3);
    SkinElementAction *d = addAction(e, 4, 3);
    f.select({e});
    f.panel->header(SkinProperties::GroupActions)->setIsOpen(true, true);
    ActionsTable *table = f.panel->actionsTable();

    // Dragging row 1 to row 3 moves b behind d. Clicking the row button at the right edge of row 0
    // then deletes a. Each step is its own undo command, so two undos restore the start.
    QTest::mousePress(table, Qt::LeftButton, Qt::NoModifier, rowPoint(1, 5));
    QTest::mouseMove(table, rowPoint(3, 5));
    QTest::mouseRelease(table, Qt::LeftButton, Qt::NoModifier, rowPoint(3, 5));
    QCOMPARE(e->actions, (QVector<SkinElementAction *>{a, c, d, b}));

    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, rowPoint(0, table->tableWidth() - 8));
    QCOMPARE(e->actions, (QVector<SkinElementAction *>{c, d, b}));
    QCOMPARE(table->rowCount(), 3);
    f.stack.undo();
    f.stack.undo();
    QCOMPARE(e->actions, (QVector<SkinElementAction *>{a, b, c, d}));
}

void TestActionsTable::dropsSetTargets()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    SkinElementAction *play = addAction(e, ActionPlaySound, 3, {}, {}, QStringLiteral("_main"));
    f.select({e});
    f.panel->header(SkinProperties::GroupActions)->setIsOpen(true, true);
    ActionsTable *table = f.panel->actionsTable();

    // A dragged element is refused over the target of a Play Sound row.
    QMimeData element;
    element.setData(QStringLiteral("skyloom/skinelement"), QByteArray("r"));
    QDragMoveEvent refused(rowPoint(0, 60), Qt::LinkAction, &element, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData sound;
    // The sound id ends at the first NUL, so the target becomes beep and junk is ignored.
    sound.setData(QStringLiteral("skyloom/skinsound"), QByteArray("beep\0junk", 9));
    QDragEnterEvent enter(rowPoint(0, 60), Qt::LinkAction, &sound, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(rowPoint(0, 60), Qt::LinkAction, &sound, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(QPointF(rowPoint(0, 60)), Qt::LinkAction, &sound, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table, &drop);

    QCOMPARE(e->actions.size(), 1);
    QCOMPARE(e->actions.first()->actionTarget, QStringLiteral("beep"));
    QCOMPARE(e->actions.first()->type, ActionPlaySound);
    // The drop pushes one command, and undo gives back the original action object with its old
    // target.
    QCOMPARE(f.stack.count(), 1);
    f.stack.undo();
    QCOMPARE(e->actions.first(), play);
    QCOMPARE(play->actionTarget, QStringLiteral("_main"));
}

void TestActionsTable::hoverOutlinesTargetOnly()
{
    PanelFixture f;
    SkinElement *box = f.add(PanelFixture::Container, QStringLiteral("box"));
    SkinElement *child = f.add(PanelFixture::Rectangle, QStringLiteral("child"), box);
    addAction(child, ActionHide, 3, {}, {}, QStringLiteral("$parent"));
    f.select({child});
    f.panel->header(SkinProperties::GroupActions)->setIsOpen(true, true);
    ActionsTable *table = f.panel->actionsTable();
    QSignalSpy changed(&f.model, &SkinModel2::changed);
    QSignalSpy outline(f.panel, &SkinProperties::signalTargetHighlightChanged);

    // The point lies inside the target column, just left of the row button, where $parent resolves
    // to box. A move within the cell does not emit again and leaving the cell clears the
    // highlight, so there are two signals in all and the model never emits changed.
    const int targetColumnX = table->tableWidth() - BwEditTable::buttonWidth - 10;
    QTest::mouseMove(table, rowPoint(0, targetColumnX));
    QCOMPARE(f.model.targetHighlightElement(), box);
    QTest::mouseMove(table, rowPoint(0, targetColumnX - 2));
    QTest::mouseMove(table, rowPoint(0, 30));
    QCOMPARE(f.model.targetHighlightElement(), nullptr);
    QCOMPARE(outline.count(), 2);
    QCOMPARE(changed.count(), 0);   // the panel and the tables are not refilled
}

void TestActionsTable::newElementEmptiesSelection()
{
    PanelFixture f;
    SkinElement *a = f.add(PanelFixture::Rectangle, QStringLiteral("a"));
    SkinElement *b = f.add(PanelFixture::Rectangle, QStringLiteral("b"));
    addAction(a, 1, 3);
    addAction(a, 2, 3);
    addAction(b, 1, 3);
    f.select({a});
    f.panel->header(SkinProperties::GroupActions)->setIsOpen(true, true);
    ActionsTable *table = f.panel->actionsTable();
    // Clicking row 1 selects a's second action. Setting the same element again keeps row 1
    // selected, while switching to b clears the selection.
    QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, rowPoint(1, 60));
    QCOMPARE(f.panel->getSelectedActions(), QVector<SkinElementAction *>{a->actions.at(1)});
    table->setElement(a);
    QCOMPARE(table->selectedRows(), QList<int>{1});
    table->setElement(b);
    QVERIFY(table->selectedRows().isEmpty());
}

QTEST_MAIN(TestActionsTable)
#include "tst_actionstable.moc"

/*
 * Tests the ActionEditor dialog on its own, built for a Rectangle selected in a PanelFixture and
 * tied to the panel's actions table. EditorView takes the dialog's combo boxes and line edits by
 * object name, and accepted captures what signalCommitAction hands out on accept. The cases cover
 * a fresh editor, which rows show for each action type, how the target list switches between
 * element ids and sound ids, how Go To URL fills its target, and whether a type or source the
 * dialog does not list survives an edit.
 */
#include "panelfixture.h"

#include "skineditor/panels/actioneditor.h"
#include "skineditor/panels/actionstable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The editor's widgets, found by their place in the grid.
struct EditorView
{
    explicit EditorView(ActionEditor *editor)
        : source(editor->findChild<QComboBox *>(QStringLiteral("source")))
        , action(editor->findChild<QComboBox *>(QStringLiteral("action")))
        , target(editor->findChild<QComboBox *>(QStringLiteral("target")))
        , value(editor->findChild<QLineEdit *>(QStringLiteral("value")))
        , value2(editor->findChild<QLineEdit *>(QStringLiteral("value2")))
    {
    }
    // Selects by the type value stored as item data, not by row. A type that is not listed gives
    // index -1, which clears the choice.
    void chooseType(int type) { action->setCurrentIndex(action->findData(type)); }
    // Returns the item texts of the target combo in list order, which are the entries offered for
    // the current type.
    QStringList targets() const
    {
        QStringList items;
        for (int i = 0; i < target->count(); ++i)
            items << target->itemText(i);
        return items;
    }

    QComboBox *source;
    QComboBox *action;
    QComboBox *target;
    QLineEdit *value;
    QLineEdit *value2;
};

// Returns the action that the dialog commits on accept, or nullptr if it commits none. The tests
// take ownership by wrapping the result in unique_ptr.
SkinElementAction *accepted(ActionEditor &editor)
{
    SkinElementAction *result = nullptr;
    QObject::connect(&editor, &ActionEditor::signalCommitAction, [&](SkinElementAction *a) { result = a; });
    editor.accept();
    return result;
}

} // namespace

class TestActionEditor : public QObject
{
    Q_OBJECT

private slots:
    void newAction();
    void rowsFollowType_data();
    void rowsFollowType();
    void targetListFollowsTargetKind();
    void gotoUrlStoresWindowAsTarget();
    void unlistedTypeAndSourceAreKept();
};

void TestActionEditor::newAction()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    f.select({e});
    // Row 0 of a table with no actions is a new action, so both combos start at None and the
    // value, second value and target rows are hidden. The combos hold 17 sources and 52 types, and
    // each count includes None.
    ActionEditor editor(0, f.panel->actionsTable());
    EditorView view(&editor);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Action Settings"));
    QCOMPARE(view.source->currentText(), QStringLiteral("None"));
    QCOMPARE(view.action->currentText(), QStringLiteral("None"));
    QCOMPARE(view.source->count(), 17);
    QCOMPARE(view.action->count(), 52);
    QVERIFY(view.value->isHidden() && view.value2->isHidden() && view.target->isHidden());
}

void TestActionEditor::rowsFollowType_data()
{
    // Each row gives a type value, whether the value, second value and target rows show, and the
    // first target offered. The media types 44 and 45 start the list with the sound id _main.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("value2");
    QTest::addColumn<bool>("target");
    QTest::addColumn<QString>("firstTarget");

    QTest::newRow("pan left") << 1 << true << false << false << "$self";
    QTest::newRow("go to url") << 7 << true << true << false << "$self";
    QTest::newRow("set position") << 15 << true << false << true << "$self";
    QTest::newRow("hide") << 32 << false << false << true << "$self";
    QTest::newRow("play media") << 44 << true << false << true << "_main";
    QTest::newRow("stop media") << 45 << false << false << true << "_main";
    QTest::newRow("viewstate") << 51 << true << true << false << "$self";
    QTest::newRow("video play") << 34 << false << false << false << "$self";
}

void TestActionEditor::rowsFollowType()
{
    QFETCH(int, type);
    QFETCH(bool, value);
    QFETCH(bool, value2);
    QFETCH(bool, target);
    QFETCH(QString, firstTarget);

    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    f.select({e});
    ActionEditor editor(0, f.panel->actionsTable());
    EditorView view(&editor);
    // The stale text checks that changing the type empties the value field.
    view.value->setText(QStringLiteral("stale"));
    view.chooseType(type);
    QCOMPARE(!view.value->isHidden(), value);
    QCOMPARE(!view.value2->isHidden(), value2);
    QCOMPARE(!view.target->isHidden(), target);
    QCOMPARE(view.targets().first(), firstTarget);
    QVERIFY(view.value->text().isEmpty());
}

void TestActionEditor::targetListFollowsTargetKind()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    f.add(PanelFixture::Text, QStringLiteral("b"));
    auto *sound = new SkinSound(&f.model);
    sound->id = QStringLiteral("beep");
    f.model.sounds.append(sound);
    f.select({e});
    ActionEditor editor(0, f.panel->actionsTable());
    EditorView view(&editor);

    // Element targets list $self and $parent, then the element ids in sorted order; sound types
    // list _main, _background, then the model's sound ids. A $self choice turns into _main for a
    // sound type and comes back on a switch to an element type, while a typed id such as b is kept
    // across both kinds.
    view.chooseType(ActionSetAlpha);
    QCOMPARE(view.targets(), (QStringList{"$self", "$parent", "b", "r"}));
    view.target->setEditText(QStringLiteral("$self"));
    view.chooseType(ActionPlaySound);
    QCOMPARE(view.targets(), (QStringList{"_main", "_background", "beep"}));
    QCOMPARE(view.target->currentText(), QStringLiteral("_main"));
    view.chooseType(ActionShow);
    QCOMPARE(view.target->currentText(), QStringLiteral("$self"));

    view.target->setEditText(QStringLiteral("b"));
    view.chooseType(ActionPlaySound);
    QCOMPARE(view.target->currentText(), QStringLiteral("b"));
    view.chooseType(ActionHide);
    QCOMPARE(view.target->currentText(), QStringLiteral("b"));
}

void TestActionEditor::gotoUrlStoresWindowAsTarget()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    f.select({e});
    ActionEditor editor(0, f.panel->actionsTable());
    EditorView view(&editor);
    // The source and type are picked by item data, the same values a user's choice sets.
    view.source->setCurrentIndex(view.source->findData(int(ActionSourceClick)));
    view.chooseType(ActionGotoUrl);
    view.value->setText(QStringLiteral("https://example.org/"));
    view.value2->setText(QStringLiteral("_blank"));
    std::unique_ptr<SkinElementAction> action(accepted(editor));
    QVERIFY(action);
    QCOMPARE(action->type, ActionGotoUrl);
    QCOMPARE(action->source, ActionSourceClick);
    QCOMPARE(action->actionValue, QStringLiteral("https://example.org/"));
    QCOMPARE(action->actionValue2, QStringLiteral("_blank"));
    // For Go To URL the second value, _blank here, is also stored as the action's target. The
    // owner is the element that was selected when the editor opened.
    QCOMPARE(action->actionTarget, QStringLiteral("_blank"));
    QCOMPARE(action->owner, e);
}

void TestActionEditor::unlistedTypeAndSourceAreKept()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    // Appended directly, bypassing the undo stack, so this action is row 0 of the table.
    auto *old = new SkinElementAction(e);
    old->type = ActionStepForward;  // not offered by the editor
    old->source = SkinElementActionSource(17);
    old->actionValue = QStringLiteral("v");
    old->actionTarget = QStringLiteral("t");
    e->actions.append(old);
    f.select({e});

    ActionEditor editor(0, f.panel->actionsTable());
    EditorView view(&editor);
    // Source 17 still shows its text. Accepting keeps the type, source and value unchanged even
    // though the type is not offered.
    QCOMPARE(view.source->currentText(), QStringLiteral("Activate"));
    QCOMPARE(view.value->text(), QStringLiteral("v"));
    std::unique_ptr<SkinElementAction> action(accepted(editor));
    QCOMPARE(action->type, ActionStepForward);
    QCOMPARE(int(action->source), 17);
    QCOMPARE(action->actionValue, QStringLiteral("v"));
}

QTEST_MAIN(TestActionEditor)
#include "tst_actioneditor.moc"

/*
 * Exercises DialogObjectViewingParameter, which edits a project's start view and control settings
 * while a BwObjectPreview shows the current view. ViewForm gathers the dialog's widgets once: its
 * spin boxes, its tool buttons keyed by text, the labels named "current…" and the check boxes,
 * whose list indices the tests rely on. On accept, the dialog must ask before saving when the
 * preview's view differs from the stored start view, unless Set copied it first. On reject, the
 * saved config text must stay unchanged.
 */
#include "dialogs/project/dialogobjectviewingparameter.h"

#include "dialogs/project/bwobjectpreview.h"
#include "dialogtestsupport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>

namespace {

// Collects one dialog's widgets in the order findChildren returns them, so index lookups such as
// spins[0] or checks[4] depend on that order.
struct ViewForm
{
    explicit ViewForm(DialogObjectViewingParameter &dialog)
        : preview(dialog.preview())
    {
        for (QSpinBox *spin : dialog.findChildren<QSpinBox *>())
            spins << spin;
        // Buttons are keyed by their text, so a later button with the same text replaces an
        // earlier one.
        for (QToolButton *button : dialog.findChildren<QToolButton *>())
            buttons.insert(button->text(), button);
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            // Only labels named "current…" show the preview's position, one per spin box in the
            // tests below.
            if (label->objectName().startsWith(QLatin1String("current")))
                current << label;
        }
        type = dialog.findChild<QComboBox *>();
        checks = dialog.findChildren<QCheckBox *>();
    }
    // Joins those labels with single spaces, for example "7 2 1" for column, row and state.
    QString currentText() const
    {
        QStringList texts;
        for (QLabel *label : current)
            texts << label->text();
        return texts.join(QLatin1Char(' '));
    }

    BwObjectPreview *preview;
    QList<QSpinBox *> spins;
    QList<QLabel *> current;
    QMap<QString, QToolButton *> buttons;
    QComboBox *type;
    QList<QCheckBox *> checks;
};

} // namespace

class TestDialogObjectViewingParameter : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheStoredView();
    void okAsksWhenTheViewDiffers_data();
    void okAsksWhenTheViewDiffers();
    void cancelWritesNothing();
    void oneStateHasNoStateRow();
    void controlSettingsReachThePreview();
    void currentUsesGroupSeparators();
};

void TestDialogObjectViewingParameter::opensOnTheStoredView()
{
    BwObjectProject project;
    loadProject(project, "<columns>12</columns><rows>3</rows><states>2</states>",
                "<control><startcolumn>7</startcolumn><startrow>2</startrow><startstate>1</startstate></control>");
    DialogObjectViewingParameter dialog(&project, nullptr);
    ViewForm form(dialog);
    // Two states add a third spin box, for the state.
    QCOMPARE(form.spins.size(), 3);
    QCOMPARE(form.preview->currentColumn, 7);
    QCOMPARE(form.preview->currentRow, 2);
    QCOMPARE(form.preview->currentState, 1);
    QCOMPARE(form.currentText(), QStringLiteral("7 2 1"));
    // The preview is square, thumbnailSize on each side.
    QCOMPARE(form.preview->size(), QSize(project.thumbnailSize, project.thumbnailSize));
}

void TestDialogObjectViewingParameter::okAsksWhenTheViewDiffers_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("startColumn");
    // Answering No keeps the stored column 4, Yes saves the preview's 5, and pressing Set first
    // saves 5 without a question.
    QTest::newRow("No keeps the default view") << false << int(QMessageBox::No) << 1 << 4;
    QTest::newRow("Yes takes the current view") << false << int(QMessageBox::Yes) << 1 << 5;
    QTest::newRow("Set first: no question") << true << int(QMessageBox::No) << 0 << 5;
}

void TestDialogObjectViewingParameter::okAsksWhenTheViewDiffers()
{
    QFETCH(bool, set);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, startColumn);
    BwObjectProject project;
    loadProject(project, "<columns>12</columns>", "<control><startcolumn>4</startcolumn></control>");
    FakePrompts prompts;
    prompts.answer = QMessageBox::StandardButton(answer);
    DialogObjectViewingParameter dialog(&project, nullptr);
    ViewForm form(dialog);
    form.preview->setFocus();
    // Left moves the preview from the stored column 4 to 5; the project has one state, so only two
    // labels show.
    QTest::keyClick(form.preview, Qt::Key_Left);
    QCOMPARE(form.currentText(), QStringLiteral("5 0"));
    // The second check box sets reverse horizontal, which is saved in every row.
    form.checks[1]->setChecked(true);
    if (set)
        form.buttons.value(QStringLiteral("Set"))->click();
    dialog.accept();
    QCOMPARE(prompts.texts.size(), questions);
    SfgConfigObjectControl *control = project.config->control;
    QCOMPARE(control->startColumn(), startColumn);
    QVERIFY(control->reverseHorizontal());
}

void TestDialogObjectViewingParameter::cancelWritesNothing()
{
    BwObjectProject project;
    loadProject(project, "<columns>12</columns><rows>2</rows>", "<control><startcolumn>40</startcolumn></control>");
    const QString before = project.saveConfigToString();
    DialogObjectViewingParameter dialog(&project, nullptr);
    ViewForm form(dialog);
    // A stored view outside the grid opens at the nearest valid value.
    QCOMPARE(form.spins[0]->value(), 11);
    form.spins[1]->setValue(1);
    // Go To moves the preview to the spin box values, here row 1.
    form.buttons.value(QStringLiteral("Go To"))->click();
    QCOMPARE(form.preview->currentRow, 1);
    form.type->setCurrentIndex(2);
    dialog.reject();
    QCOMPARE(project.saveConfigToString(), before);
}

void TestDialogObjectViewingParameter::oneStateHasNoStateRow()
{
    BwObjectProject project;
    loadProject(project, "<columns>12</columns><rows>3</rows>",
                "<control><startcolumn>3</startcolumn><startrow>1</startrow><startstate>5</startstate></control>");
    FakePrompts prompts;
    DialogObjectViewingParameter dialog(&project, nullptr);
    ViewForm form(dialog);
    QCOMPARE(form.spins.size(), 2);
    // With one state there is no state spin box, and the preview's state does not count as a
    // difference: there is no prompt, and startstate 5 survives accept.
    form.preview->currentState = 4;
    dialog.accept();
    QCOMPARE(prompts.texts.size(), 0);
    QCOMPARE(project.config->control->startState(), 5);

    DialogObjectViewingParameter reset(&project, nullptr);
    ViewForm resetForm(reset);
    resetForm.preview->currentState = 4;
    // Reset returns the preview, the spin boxes and the labels to column 0, row 0, state 0.
    resetForm.buttons.value(QStringLiteral("Reset"))->click();
    QCOMPARE(resetForm.preview->currentState, 0);
    QCOMPARE(resetForm.spins[0]->value(), 0);
    QCOMPARE(resetForm.currentText(), QStringLiteral("0 0"));
}

void TestDialogObjectViewingParameter::controlSettingsReachThePreview()
{
    BwObjectProject project;
    loadProject(project, "<columns>12</columns>");
    DialogObjectViewingParameter dialog(&project, nullptr);
    ViewForm form(dialog);
    // A new project starts with the grabber control and horizontal wrap on.
    QCOMPARE(form.preview->controlType, int(ObjectControlGrabber));
    QVERIFY(form.preview->wrapHorizontal);
    form.type->setCurrentIndex(form.type->findData(int(ObjectControlJoystick)));
    // The fifth check box sets swap vertical/horizontal, and both changes reach the preview at
    // once, without accept.
    form.checks[4]->setChecked(true);
    QCOMPARE(form.preview->controlType, int(ObjectControlJoystick));
    QVERIFY(form.preview->swapVerticalHorizontal);
}

void TestDialogObjectViewingParameter::currentUsesGroupSeparators()
{
    // en_US formats 1234 as "1,234"; the default locale stays set for the rest of the process, and
    // this is the last slot.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    BwObjectProject project;
    loadProject(project, "<columns>2000</columns>", "<control><startcolumn>1234</startcolumn></control>");
    DialogObjectViewingParameter dialog(&project, nullptr);
    ViewForm form(dialog);
    QCOMPARE(form.currentText(), QStringLiteral("1,234 0"));
}

QTEST_MAIN(TestDialogObjectViewingParameter)
#include "tst_dialogobjectviewingparameter.moc"

/*
 * Tests ModifierEditor on the modifiers table of a PanelFixture panel, reading its named combo
 * boxes and spin boxes and capturing the modifier that accepting commits. accepted() is the only
 * way to get a result, so each test sets its fields before calling it. The tests check the
 * defaults for a row with no stored modifier, that stored values the fields cannot show exactly
 * survive when left untouched, and that values chosen in the fields are committed.
 */
#include "panelfixture.h"

#include "skineditor/panels/modifiereditor.h"
#include "skineditor/panels/modifierstable.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTest>

namespace {

// Connects to signalCommitModifier before calling accept(), because the commit happens during
// accept. The pointer it carries goes into a unique_ptr so the test frees it, and it stays null if
// nothing is committed.
std::unique_ptr<SkinElementModifier> accepted(ModifierEditor &editor)
{
    SkinElementModifier *result = nullptr;
    QObject::connect(&editor, &ModifierEditor::signalCommitModifier, [&](SkinElementModifier *m) { result = m; });
    editor.accept();
    return std::unique_ptr<SkinElementModifier>(result);
}

} // namespace

class TestModifierEditor : public QObject
{
    Q_OBJECT

private slots:
    void newModifier();
    void untouchedFieldsKeepStoredValues_data();
    void untouchedFieldsKeepStoredValues();
    void chosenValues();
};

void TestModifierEditor::newModifier()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    f.select({e});
    // The selected element has no modifiers, so row 0 holds no stored modifier. The fields
    // therefore show the defaults: factor 1 with three decimals, offset 0 with one.
    ModifierEditor editor(0, f.panel->modifiersTable());
    QCOMPARE(editor.windowTitle(), QStringLiteral("Modifier Settings"));
    QCOMPARE(editor.findChild<QComboBox *>(QStringLiteral("type"))->currentText(), QStringLiteral("None"));
    QCOMPARE(editor.findChild<QComboBox *>(QStringLiteral("source"))->currentText(), QStringLiteral("None"));
    QCOMPARE(editor.findChild<QDoubleSpinBox *>(QStringLiteral("factor"))->text(), QStringLiteral("1.000"));
    QCOMPARE(editor.findChild<QDoubleSpinBox *>(QStringLiteral("offset"))->text(), QStringLiteral("0.0"));
}

void TestModifierEditor::untouchedFieldsKeepStoredValues_data()
{
    QTest::addColumn<float>("factor");
    QTest::addColumn<float>("offset");
    QTest::addColumn<QString>("factorShown");
    QTest::addColumn<QString>("offsetShown");

    // The factor field shows three decimals, the offset field one, and the offset field stops at
    // 9999.0. Accepting without touching them must still commit the stored floats, 0.12345 and
    // 20000, not the shown values.
    QTest::newRow("more decimals than shown") << 0.12345f << 1.2345f << "0.123" << "1.2";
    QTest::newRow("beyond the field's range") << 1.0f << 20000.0f << "1.000" << "9999.0";
}

void TestModifierEditor::untouchedFieldsKeepStoredValues()
{
    QFETCH(float, factor);
    QFETCH(float, offset);
    QFETCH(QString, factorShown);
    QFETCH(QString, offsetShown);

    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    auto *modifier = new SkinElementModifier(e);
    modifier->type = SkinElementModifierType(1);
    modifier->source = SkinElementModifierSource(1);
    modifier->factor = factor;
    modifier->offset = offset;
    e->modifiers.append(modifier);
    f.select({e});

    ModifierEditor editor(0, f.panel->modifiersTable());
    QCOMPARE(editor.findChild<QDoubleSpinBox *>(QStringLiteral("factor"))->text(), factorShown);
    QCOMPARE(editor.findChild<QDoubleSpinBox *>(QStringLiteral("offset"))->text(), offsetShown);
    const auto result = accepted(editor);
    QCOMPARE(result->factor, factor);
    QCOMPARE(result->offset, offset);
    QCOMPARE(int(result->type), 1);
    QCOMPARE(int(result->source), 1);
}

void TestModifierEditor::chosenValues()
{
    PanelFixture f;
    SkinElement *e = f.add(PanelFixture::Rectangle, QStringLiteral("r"));
    f.select({e});
    ModifierEditor editor(0, f.panel->modifiersTable());
    auto *type = editor.findChild<QComboBox *>(QStringLiteral("type"));
    auto *source = editor.findChild<QComboBox *>(QStringLiteral("source"));
    type->setCurrentIndex(type->findText(QStringLiteral("Rotate")));
    source->setCurrentIndex(source->findText(QStringLiteral("Pan")));
    editor.findChild<QDoubleSpinBox *>(QStringLiteral("factor"))->setValue(-1);
    editor.findChild<QDoubleSpinBox *>(QStringLiteral("offset"))->setValue(90);
    const auto result = accepted(editor);
    // Picking Rotate and Pan by their text is expected to commit 1 for both type and source.
    QCOMPARE(int(result->type), 1);
    QCOMPARE(int(result->source), 1);
    QCOMPARE(result->factor, -1.0f);
    QCOMPARE(result->offset, 90.0f);
}

QTEST_MAIN(TestModifierEditor)
#include "tst_modifiereditor.moc"

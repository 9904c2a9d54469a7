/*
 * Unit tests for HtmlTemplateForm, the option rows a template declares. Each add call appends a
 * row with its default. formValues gives typed values per id, storedFormValues gives their texts,
 * and setFormValues reads such texts back. The tests check defaults, clamping and fallbacks in
 * both directions.
 */
#include "publish/html5/htmltemplateform.h"

#include <QTest>

class TestHtmlTemplateForm : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        HtmlTemplateForm form;
        // A form without rows has no values.
        QCOMPARE(form.formValues(), (QMap<QString, QVariant>()));
        // The default of 150 comes back as 100, since no range is given here.
        form.addSpinBox(QStringLiteral("spin"), QStringLiteral("Spin"), 150);
        // The default zzz is no key, so the value falls back to a, the first key of the sorted
        // map, although b is listed first.
        form.addComboBox(QStringLiteral("combo"), QStringLiteral("Combo"),
                         QVariantMap{{QStringLiteral("b"), QStringLiteral("Bee")}, {QStringLiteral("a"), QStringLiteral("Ay")}},
                         QStringLiteral("zzz"));
        form.addCheckBox(QStringLiteral("check"), QStringLiteral("Check"), true);
        form.addColorButton(QStringLiteral("colour"), QStringLiteral("Colour"), QStringLiteral("#0000ff"));
        // An empty filter is replaced by Any File (*.*).
        form.addFileNameInput(QStringLiteral("file"), QStringLiteral("File"), QStringLiteral("Caption"), QString());
        const QMap<QString, QVariant> values = form.formValues();
        QCOMPARE(values.value("spin").toInt(), 100);
        QCOMPARE(values.value("combo").toString(), QStringLiteral("a"));
        QCOMPARE(values.value("check").toBool(), true);
        QCOMPARE(values.value("colour").value<QColor>(), QColor(Qt::blue));
        QCOMPARE(form.rows.last().filter, QStringLiteral("Any File (*.*)"));

        // Stored values are texts: true for the check box, the colour's #rrggbb name, and the
        // clamped spin value.
        const QMap<QString, QVariant> stored = form.storedFormValues();
        QCOMPARE(stored.value("check").toString(), QStringLiteral("true"));
        QCOMPARE(stored.value("colour").toString(), QStringLiteral("#0000ff"));
        QCOMPARE(stored.value("spin").toString(), QStringLiteral("100"));
    }

    // Stored texts restore each kind of option.
    void setFormValues_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("expected");
        // true and 1 set the check box; 0 and FALSE clear it.
        QTest::newRow("check true") << "check" << "true" << QVariant(true);
        QTest::newRow("check 0") << "check" << "0" << QVariant(false);
        QTest::newRow("check 1") << "check" << "1" << QVariant(true);
        QTest::newRow("check FALSE") << "check" << "FALSE" << QVariant(false);
        // With the range 0 to 10, -5 clamps to 0, and a text that is not a number also ends at 0.
        QTest::newRow("spin clamped") << "spin" << "-5" << QVariant(0);
        QTest::newRow("spin not a number") << "spin" << "x" << QVariant(0);
        QTest::newRow("combo key") << "combo" << "b" << QVariant(QStringLiteral("b"));
        // Combo boxes match stored keys, not labels, so Bee leaves the value at a.
        QTest::newRow("combo text is no key") << "combo" << "Bee" << QVariant(QStringLiteral("a"));
        QTest::newRow("colour") << "colour" << "#102030" << QVariant(QColor(0x10, 0x20, 0x30));
        QTest::newRow("line edit") << "text" << "abc" << QVariant(QStringLiteral("abc"));
    }

    void setFormValues()
    {
        QFETCH(QString, id);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        HtmlTemplateForm form;
        form.addCheckBox(QStringLiteral("check"), QStringLiteral("Check"), false);
        form.addSpinBox(QStringLiteral("spin"), QStringLiteral("Spin"), 5, 0, 10);
        form.addComboBox(QStringLiteral("combo"), QStringLiteral("Combo"),
                         QVariantMap{{QStringLiteral("a"), QStringLiteral("Ay")}, {QStringLiteral("b"), QStringLiteral("Bee")}});
        form.addColorButton(QStringLiteral("colour"), QStringLiteral("Colour"));
        form.addLineEdit(QStringLiteral("text"), QStringLiteral("Text"));
        // Each row also passes an id that no row has, which must be ignored rather than added.
        form.setFormValues({{id, stored}, {QStringLiteral("unknown"), QStringLiteral("1")}});
        QCOMPARE(form.formValues().value(id), expected);
        QVERIFY(!form.formValues().contains(QStringLiteral("unknown")));
    }
};

QTEST_MAIN(TestHtmlTemplateForm)
#include "tst_htmltemplateform.moc"

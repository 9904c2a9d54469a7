/*
 * Checks the QuickTime output dialog's state combo and zoom controls against the stored
 * SfgConfigObjectOutputQtvr item. Each test builds a project with outputProject and opens
 * DialogObjectOutputQtvr on its first output item. It then changes widgets, calls accept and reads
 * the item back, so every result passes through the dialog's write on OK.
 */
#include "dialogs/output/dialogobjectoutputqtvr.h"

#include "outputdialogtestsupport.h"
#include "project/sfgconfigobjectoutputqtvr.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QTest>

class TestDialogObjectOutputQtvr : public QObject
{
    Q_OBJECT

private slots:
    void mouseDownStateOffersEveryState_data();
    void mouseDownStateOffersEveryState();
    void singleStateKeepsStoredValue();
    void disabledZoomValuesAreStillWritten();
};

void TestDialogObjectOutputQtvr::mouseDownStateOffersEveryState_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("state 1") << 1;
    QTest::newRow("default") << -1;
}

void TestDialogObjectOutputQtvr::mouseDownStateOffersEveryState()
{
    QFETCH(int, choice);
    // With a fourth argument of 3, the combo must read Default and then State 0 to State 2, in
    // that order.
    auto project = outputProject("<qtvr/>", 0, 0, 3);
    DialogObjectOutputQtvr dialog(nullptr, project.get(), firstItem(*project));
    QComboBox *states = comboWith(&dialog, QStringLiteral("Default"));
    QVERIFY(states);
    QStringList texts;
    for (int i = 0; i < states->count(); ++i)
        texts << states->itemText(i);
    QCOMPARE(texts, QStringList({"Default", "State 0", "State 1", "State 2"}));
    // Each entry carries its state number as item data and Default carries -1, so findData picks
    // the row and the same number must come back from mouseDownState.
    states->setCurrentIndex(states->findData(choice));
    dialog.accept();
    QCOMPARE(qobject_cast<SfgConfigObjectOutputQtvr *>(firstItem(*project))->mouseDownState(), choice);
}

void TestDialogObjectOutputQtvr::singleStateKeepsStoredValue()
{
    auto project = outputProject("<qtvr><mousedownstate>2</mousedownstate></qtvr>");
    DialogObjectOutputQtvr dialog(nullptr, project.get(), firstItem(*project));
    // No combo starting with Default is built here, yet accepting must leave the stored 2 in
    // place.
    QVERIFY(!comboWith(&dialog, QStringLiteral("Default")));
    dialog.accept();
    QCOMPARE(qobject_cast<SfgConfigObjectOutputQtvr *>(firstItem(*project))->mouseDownState(), 2);
}

void TestDialogObjectOutputQtvr::disabledZoomValuesAreStillWritten()
{
    auto project = outputProject("<qtvr><allowzoom>1</allowzoom><zoommax>3</zoommax></qtvr>");
    DialogObjectOutputQtvr dialog(nullptr, project.get(), firstItem(*project));
    auto *zoom = withText<QCheckBox>(&dialog, QStringLiteral("Enable zoom"));
    QDoubleSpinBox *maximum = nullptr;
    // The maximum spin has no label to find it by, so it is picked out as the spin box that loaded
    // the stored value 3.
    for (QDoubleSpinBox *spin : dialog.findChildren<QDoubleSpinBox *>()) {
        if (spin->value() == 3.0)
            maximum = spin;
    }
    QVERIFY(maximum);
    zoom->setChecked(false);
    QVERIFY(!maximum->isEnabled());
    // A value set while the spin is disabled is still written on OK, while allowZoom turns false.
    maximum->setValue(4);
    dialog.accept();
    auto *item = qobject_cast<SfgConfigObjectOutputQtvr *>(firstItem(*project));
    QVERIFY(!item->allowZoom());
    QCOMPARE(item->zoomMax(), 4.0);
}

QTEST_MAIN(TestDialogObjectOutputQtvr)
#include "tst_dialogobjectoutputqtvr.moc"

/*
 * Tests the Flash output dialog. Switching the format combo to Flash 8 shows a "Loading (Flash 8)"
 * tab as the second tab, and switching to Flash 9 shows the "File..." button instead. A round trip
 * back to the stored format leaves the tab at most once. The image scaling combo stays disabled
 * with the stored stage scaling and becomes enabled when the stage choice changes.
 */
#include "dialogs/output/dialogobjectoutputflash.h"

#include "outputdialogtestsupport.h"

#include <QTabWidget>
#include <QToolButton>
#include <QTest>

class TestDialogObjectOutputFlash : public QObject
{
    Q_OBJECT

private slots:
    void formatShowsItsControlsAndLoadingTab_data();
    void formatShowsItsControlsAndLoadingTab();
    void imageScalingOnlyWithWindowScaling();
};

void TestDialogObjectOutputFlash::formatShowsItsControlsAndLoadingTab_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("Flash 8") << 8;
    QTest::newRow("Flash 9") << 9;
}

void TestDialogObjectOutputFlash::formatShowsItsControlsAndLoadingTab()
{
    QFETCH(int, stored);
    auto project = outputProject("<flash><version>" + QByteArray::number(stored) + "</version></flash>");
    DialogObjectOutputFlash dialog(nullptr, project.get(), firstItem(*project));
    dialog.show();
    // Titles are read again on every call, because tabs are added and removed as the format
    // changes.
    auto tabTitles = [&] {
        QStringList titles;
        for (int i = 0; i < dialog.tabs()->count(); ++i)
            titles << dialog.tabs()->tabText(i);
        return titles;
    };
    auto check = [&](int format) {
        QCOMPARE(tabTitles().contains(QStringLiteral("Loading (Flash 8)")), format == 8);
        if (format == 8)
            QCOMPARE(tabTitles().indexOf(QStringLiteral("Loading (Flash 8)")), 1);
        QCOMPARE(withText<QToolButton>(&dialog, QStringLiteral("File..."))->isVisible(), format == 9);
    };
    check(stored);
    QComboBox *format = comboWith(&dialog, QStringLiteral("Flash 8"));
    // The other format is picked by item data, not by index, and then the stored one is picked
    // back.
    format->setCurrentIndex(format->findData(stored == 8 ? 9 : 8));
    check(stored == 8 ? 9 : 8);
    format->setCurrentIndex(format->findData(stored));
    check(stored);
    // After the round trip the Loading tab appears exactly once for Flash 8 and not at all for 9,
    // so switching adds no duplicate.
    QCOMPARE(tabTitles().count(QStringLiteral("Loading (Flash 8)")), stored == 8 ? 1 : 0);
}

void TestDialogObjectOutputFlash::imageScalingOnlyWithWindowScaling()
{
    auto project = outputProject("<flash><scaling>showall</scaling><imagescaling>max</imagescaling></flash>");
    DialogObjectOutputFlash dialog(nullptr, project.get(), firstItem(*project));
    QComboBox *stage = comboWith(&dialog, QStringLiteral("Exact Fit"));
    QComboBox *image = comboWith(&dialog, QStringLiteral("Vertical"));
    // The stored words load as the combos' item data. With this stage scaling the image combo is
    // disabled, and choosing the stage item with data 1 enables it.
    QCOMPARE(stage->currentData().toInt(), 4);
    QCOMPARE(image->currentData().toInt(), 2);
    QVERIFY(!image->isEnabled());
    stage->setCurrentIndex(stage->findData(1));
    QVERIFY(image->isEnabled());
}

QTEST_MAIN(TestDialogObjectOutputFlash)
#include "tst_dialogobjectoutputflash.moc"

#include "publish/flash/flash8template.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"
#include "publish/flash/flashinstallermovie.h"
#include "publish/flash/flashtemplatecheck.h"
#include "testpaths.h"

#include <QTest>

namespace {

QByteArray committed(const char *name, const char *folder = "resources/flash/")
{
    QFile file(TestPaths::source(QLatin1String(folder)) + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFlashTemplateCheck : public QObject
{
    Q_OBJECT

private slots:
    // The committed templates are fit, and the ActionScript 2 one and its
    // controller movie are what their builders write.
    void committedTemplates()
    {
        QCOMPARE(checkFlash9Template(committed("object10_empty.swf")), QStringList());
        QCOMPARE(checkFlash8Template(committed("object8_empty.swf")), QStringList());
        QCOMPARE(committed("object8_empty.swf"), buildFlash8Template());
        QCOMPARE(committed("controller.swf", "resources/Flash8Controller/"), buildFlash8Controller());
        QCOMPARE(committed("expressInstall.swf", "resources/templates/3rdparty/swfobject/"), buildFlashInstallerMovie());
    }

    // The installer movie plays in old players and says what it is for.
    void installerMovie()
    {
        FlashFile swf;
        swf.openData(buildFlashInstallerMovie());
        QVERIFY(!swf.tags.isEmpty());
        QCOMPARE(swf.version, 6);
        bool says = false;
        for (const FTag &tag : std::as_const(swf.tags))
            says = says || (tag.code == FlashFile::DoAction && tag.data.contains("Flash Player is required"));
        QVERIFY(says);
    }

    void unfitTemplates()
    {
        const QByteArray player = committed("object10_empty.swf");
        QVERIFY(!checkFlash9Template(player.left(40)).isEmpty());
        QVERIFY(!checkFlash9Template(committed("object8_empty.swf")).isEmpty());
        QVERIFY(!checkFlash8Template(player).isEmpty());

        // A template whose placeholder string was renamed is named as unfit.
        FlashFile swf;
        swf.openData(player);
        QVERIFY(swf.replaceString9("<skin></skin>", "<skin/>"));
        const QStringList problems = checkFlash9Template(swf.toData(true));
        QCOMPARE(problems, QStringList{QStringLiteral("no string <skin></skin>")});

        // A character id in the assets' range.
        FlashFile high;
        high.openData(player);
        high.tags.insert(1, FTag{FlashFile::DefineBinaryData, fmUInt16(150) + fmUInt32(0)});
        QVERIFY(checkFlash9Template(high.toData(false)).join('\n').contains(QStringLiteral("150")));
    }
};

QTEST_MAIN(TestFlashTemplateCheck)
#include "tst_flashtemplatecheck.moc"

#include "testprogress.h"
#include "flashfixture.h"
#include "project/sfgconfigobjectcontrol.h"
#include "publish/flash/bwflash8object.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"

#include <QtTest>

namespace {

// Export names in tag order.
QStringList exportsOf(const FlashFile &swf)
{
    QStringList names;
    for (const FTag &tag : swf.tags) {
        if (tag.code == FlashFile::ExportAssets)
            names << QString::fromLatin1(tag.data.mid(4).constData());
    }
    return names;
}

} // namespace

class TestBwFlash8Object : public QObject
{
    Q_OBJECT

private slots:
    // Views are written from the start view outwards, one frame each; the
    // variables and calls go into one action block in frame 1.
    void writesMovie()
    {
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 5, 2, 40, 30, 8,
                                                 QStringLiteral("<framerate>20</framerate>"));
        project->config->control->setStartColumn(2);
        project->config->control->setControlType(ObjectControlAbsolute);
        TestProgress progress;
        QCOMPARE(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), &progress), 0);
        QVERIFY2(progress.errors.isEmpty(), qPrintable(progress.errors.join('\n')));
        FlashFile swf;
        QVERIFY(swf.openFile(dir.filePath(QStringLiteral("out/movie.swf"))));
        QVERIFY(swf.error().isEmpty());
        QCOMPARE(swf.frameCount, 3 + 10);
        QCOMPARE(swf.frameRate, 20 * 256);
        QCOMPARE(swf.width, 40);
        const QStringList names = exportsOf(swf);
        QCOMPARE(names.mid(0, 6), (QStringList{"img_0_2", "img_0_1", "img_0_3", "img_0_0", "img_0_4", "img_1_2"}));
        QCOMPARE(names.size(), 10 + 10);
        QCOMPARE(names.mid(10, 2), (QStringList{"hs_0_0", "hs_0_1"}));
        QVERIFY(!names.contains(QStringLiteral("dummy.png")) && !names.contains(QStringLiteral("pre_dummy.png")));

        // The action block before the frame-1 placeholder picture.
        QByteArray block;
        for (const FTag &tag : swf.tags) {
            if (tag.code == FlashFile::DoAction && tag.data.contains("obj.imgMaxX"))
                block = tag.data;
        }
        QVERIFY(block.endsWith('\0'));
        QVERIFY(block.contains(QByteArray("obj.control") + '\0' + QByteArray::fromHex("96050007") + fmUInt32(3)));
        QVERIFY(block.contains(QByteArray("obj.imgStartX") + '\0' + QByteArray::fromHex("96050007") + fmUInt32(2)));
        QVERIFY(block.contains(QByteArray("Left & half") + '\0'));
        QVERIFY(block.contains("addQtHotspot"));
        QVERIFY(!block.contains("obj.zoom"));
        QVERIFY(!block.contains("addController"));
    }

    void cancelLeavesNoMovie()
    {
        QTemporaryDir dir;
        auto project = FlashFixture::makeProject(dir.path(), 3, 1, 40, 30, 8);
        TestProgress progress;
        progress.cancelAfter = 2;
        QVERIFY(createFlash8Object(project.get(), FlashFixture::flashItem(project.get()), &progress) != 0);
        QVERIFY(!progress.errors.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out/movie.swf"))));
    }
};

QTEST_MAIN(TestBwFlash8Object)
#include "tst_bwflash8object.moc"

/*
 * Checks how camera-supplied file names become local file names and how downloaded images are
 * written into a chosen folder. bwCameraFileBaseName reduces any name to its last path part. Both
 * slashes and backslashes count as separators, and a result that is empty or ".." becomes
 * "unknown.jpg". The capture test runs a simulated PTP camera through BwCameraImageSaver and
 * checks what happens when one name repeats. It also checks that no file appears above the target
 * folder.
 */
#include "simulatedcamera.h"

#include "camera/bwcameraimagesaver.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Downloads into a folder under names the camera can't steer outside it.
class TestBwCameraImageSaver : public QObject
{
    Q_OBJECT

private slots:
    void baseNames_data();
    void baseNames();
    void captureIntoFolder();
};

void TestBwCameraImageSaver::baseNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::newRow("plain") << "DSC_0001.JPG" << "DSC_0001.JPG";
    QTest::newRow("parent folders") << "../../etc/passwd" << "passwd";
    QTest::newRow("backslashes") << "C:\\DCIM\\100CAMERA\\IMG.RAW" << "IMG.RAW";
    QTest::newRow("absolute") << "/tmp/x.jpg" << "x.jpg";
    // A bare "..", a name ending in a separator and an empty name all leave no usable last part,
    // so the same fallback name is expected for each.
    QTest::newRow("dot dot") << ".." << "unknown.jpg";
    QTest::newRow("trailing slash") << "DCIM/" << "unknown.jpg";
    QTest::newRow("empty") << "" << "unknown.jpg";
}

void TestBwCameraImageSaver::baseNames()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    QCOMPARE(bwCameraFileBaseName(name), base);
}

void TestBwCameraImageSaver::captureIntoFolder()
{
    QTemporaryDir root;
    QDir folder(root.filePath(QStringLiteral("shots")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    auto device = BwSimulatedPtpCamera::create(Ptp::Generic);
    const QByteArray jpeg = "\xFF\xD8 picture \xFF\xD9";
    // The simulated camera reports a name that climbs one folder up; the saver must keep only
    // "escape.jpg" inside the target folder.
    device->setCaptureObject({QStringLiteral("../escape.jpg"), 0x3801, jpeg});
    SimulatedCamera sim(Ptp::Generic, false, device);
    BwCameraImageSaver saver(sim.driver.get(), folder);
    QSignalSpy saved(&saver, &BwCameraImageSaver::saved);
    QCOMPARE(sim.driver->takeImage(), 0);
    // Saving happens after takeImage returns, so the spy is polled until the saved signal arrives.
    QTRY_COMPARE(saved.size(), 1);
    QCOMPARE(sim.driver->takeImage(), 0);
    QTRY_COMPARE(saved.size(), 2);
    QCOMPARE(saved.at(0).first().toString(), folder.filePath(QStringLiteral("escape.jpg")));
    // The second capture reuses the same camera name, so the saver adds "_1" before the extension
    // instead of overwriting the first file.
    QCOMPARE(saved.at(1).first().toString(), folder.filePath(QStringLiteral("escape_1.jpg")));
    // Nothing may be written into the parent of the target folder.
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("escape.jpg"))));
    QFile file(saved.at(1).first().toString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), jpeg);
}

QTEST_MAIN(TestBwCameraImageSaver)
#include "tst_bwcameraimagesaver.moc"

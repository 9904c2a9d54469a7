/*
 * Tests the base camera driver. A default instance returns fixed answers and no property objects.
 * When queuing is on, newImageRaw collects handles in an image queue. Each download takes one
 * handle, fetches it with getImage and getImageName, and emits newImage. FakeCamera overrides
 * those two lookups so the downloaded bytes and names are known in advance.
 */
#include "camera/bwcameracontrol.h"

#include <QSignalSpy>
#include <QTest>

// The base driver's defaults and image queue.
class TestBwCameraControl : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void queueAndDownload();
    void emptyDownloadEmitsOnlyNotify();
};

namespace {

// Hands out fixed bytes for handles it knows.
class FakeCamera : public BwCameraControl
{
public:
    // Handle 9 gives empty bytes, and every other handle gives its decimal text. The using line
    // that follows keeps the base class's other getImage overloads visible, since an override
    // would otherwise hide them.
    QByteArray getImage(quint64 handle) override { return handle == 9 ? QByteArray() : QByteArray::number(handle); }
    using BwCameraControl::getImage;
    QString getImageName(quint64 handle) override { return QStringLiteral("IMG_%1.JPG").arg(handle); }
};

} // namespace

void TestBwCameraControl::defaults()
{
    BwCameraControl camera;
    // The base driver returns 1 from takeImage.
    QCOMPARE(camera.takeImage(), 1);
    QCOMPARE(camera.getProtocol(), QStringLiteral("Generic"));
    QCOMPARE(camera.getImageName(5), QStringLiteral("unknown.jpg"));
    // Every property accessor of the base driver returns null.
    QVERIFY(!camera.battery() && !camera.aperature() && !camera.shutter() && !camera.iso());
    QVERIFY(!camera.programMode() && !camera.whiteBalance() && !camera.orientation());
    QVERIFY(!camera.focalLength() && !camera.exposureIndicate() && !camera.imageFormat() && !camera.compression());
    QVERIFY(camera.setSaveToRam(true));
    QVERIFY(camera.saveToRam());
}

void TestBwCameraControl::queueAndDownload()
{
    FakeCamera camera;
    QSignalSpy images(&camera, &BwCameraControl::newImage);
    // With queuing off, handle 0 produces no newImage.
    camera.newImageRaw(0);
    QCOMPARE(images.size(), 0);
    camera.setQueueNewImages(true);
    camera.newImageRaw(3);
    camera.newImageRaw(4);
    // Handles are queued in the order they arrive.
    QCOMPARE(camera.imageQueue(), (QList<quint64>{3, 4}));
    // Each download takes one handle and returns true. Once the queue is empty, it returns false.
    QVERIFY(camera.downloadQueuedImage());
    QVERIFY(camera.downloadQueuedImage());
    QVERIFY(!camera.downloadQueuedImage());
    QCOMPARE(images.size(), 2);
    // Argument 0 of newImage is the bytes and argument 1 is the name. The first download was
    // handle 3.
    QCOMPARE(images.at(0).at(1).toString(), QStringLiteral("IMG_3.JPG"));
    QCOMPARE(images.at(1).at(0).toByteArray(), QByteArray("4"));
    camera.newImageRaw(5);
    // clearQueue returns true when a handle is still pending, and it empties the queue.
    QVERIFY(camera.clearQueue());
    QVERIFY(camera.imageQueue().isEmpty());
}

void TestBwCameraControl::emptyDownloadEmitsOnlyNotify()
{
    FakeCamera camera;
    QSignalSpy notify(&camera, &BwCameraControl::newImageNotify);
    QSignalSpy images(&camera, &BwCameraControl::newImage);
    // Handle 9 yields empty bytes, so only the notification is emitted.
    camera.newImageRaw(9);
    QCOMPARE(notify.size(), 1);
    QCOMPARE(images.size(), 0);
}

QTEST_MAIN(TestBwCameraControl)
#include "tst_bwcameracontrol.moc"

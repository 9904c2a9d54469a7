// Prints the download rate of a 30-MB object from the simulated camera,
// through the USB container framing and, for comparison, straight to the
// camera model (no framing), and the live-view frame rate: frames fetched
// from the camera and decoded, and decoding alone.
// usage: bench_camera [megabytes] [rounds]

#include "camera/bwptpcameracontroldevice.h"
#include "camera/bwptpusblink.h"
#include "camera/simulation/bwsimulatedptpcamera.h"
#include "camera/simulation/bwsimulatedusbport.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// Builds a driver over one of two links: a USB link that wraps a simulated USB port, which adds
// the container framing, or a direct simulated PTP link to the camera model. The session is opened
// and the device info read before the driver is returned, so the timed downloads do not include
// that setup.
std::unique_ptr<BwPtpCameraControlDevice> connect(const std::shared_ptr<BwSimulatedPtpCamera> &device, bool usb)
{
    std::unique_ptr<BwPtpLink> link;
    // Each USB connection gets its own newly made Shared object for the simulated port.
    if (usb)
        link = std::make_unique<BwPtpUsbLink>(std::make_unique<BwSimulatedUsbPort>(
            device, std::make_shared<BwSimulatedUsbPort::Shared>()));
    else
        link = std::make_unique<BwSimulatedPtpLink>(device);
    // The driver takes ownership of the link.
    auto driver = std::make_unique<BwPtpCameraControlDevice>(std::move(link), QStringLiteral("bench"), QString());
    driver->openSession();
    driver->getDeviceInfo();
    return driver;
}

// A camera-like frame: gradients and noise, so the JPEG is not trivial.
QByteArray frameJpeg(int width, int height, int seed)
{
    // Each pixel is a gradient plus noise of 0 to 23 that is the same on all three channels. The &
    // 255 wraps values that pass 255. For example, at x = 639 of 640, red is 254 + n, which wraps
    // to a low value when n is 2 or more. With seed 1, blue stays between 40 and 63.
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = int(random.bounded(24));
            line[x] = qRgb((x * 255 / width + n) & 255, (y * 255 / height + n) & 255, (seed * 40 + n) & 255);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The JPEG is encoded at quality 85 into an in-memory buffer.
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

void download(bool usb, int megabytes, int rounds)
{
    auto device = BwSimulatedPtpCamera::create(Ptp::Generic);
    // The size is shifted as qint64 so that large megabyte counts do not overflow int. 30 MB is
    // 31457280 bytes. Only every 4096th byte is nonzero and holds its 4 KiB block number,
    // truncated to char. Byte 8192 holds 2, so blocks delivered out of order fail the comparison
    // below.
    QByteArray object(qint64(megabytes) << 20, '\0');
    for (qint64 i = 0; i < object.size(); i += 4096)
        object[i] = char(i >> 12);
    // The returned handle is what getImage fetches in each round.
    const quint32 handle = device->addObject({QStringLiteral("BIG.RAW"), 0x3000, object}, false);
    auto driver = connect(device, usb);
    double best = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        // Only the transfer is timed. The byte comparison below runs after the timer is read.
        const QByteArray bytes = driver->getImage(quint64(handle));
        const double seconds = timer.nsecsElapsed() / 1e9;
        // A wrong transfer prints one line and ends this mode without a "best" line.
        if (bytes != object) {
            std::printf("download %s: wrong bytes\n", usb ? "usb" : "direct");
            return;
        }
        // The rate is in MB/s. For example, 30 MB in 0.2 s is 150 MB/s. The highest rate over all
        // rounds is kept.
        best = qMax(best, megabytes / seconds);
        std::printf("download %-6s round %d: %d MB in %.3f s = %.0f MB/s\n", usb ? "usb" : "direct", r + 1,
                    megabytes, seconds, megabytes / seconds);
    }
    std::printf("download %-6s best: %.0f MB/s\n", usb ? "usb" : "direct", best);
}

void liveView(int frames)
{
    auto device = BwSimulatedPtpCamera::create(Ptp::Nikon);
    const QByteArray jpeg = frameJpeg(640, 424, 1);
    // The same JPEG is set as the live-view frame and reported as its size below.
    device->setLiveViewFrame(jpeg);
    auto driver = connect(device, true);
    driver->startLiveView();
    int decoded = 0;
    // Only frames that decode as JPEG are counted. The lambda holds decoded by reference, and both
    // it and the driver live in this function.
    QObject::connect(driver.get(), &BwCameraControl::newLiveViewImage, [&decoded](const QByteArray &bytes) {
        if (!QImage::fromData(bytes, "JPEG").isNull())
            ++decoded;
    });
    QElapsedTimer timer;
    timer.start();
    // Each outer pass requests one frame. The inner loop pumps events, waiting up to 5 ms per
    // call, and leaves only once the counter has moved, that is, once a frame arrived and decoded.
    while (decoded < frames) {
        const int before = decoded;
        driver->requestLiveViewImage();
        while (decoded == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    // This time covers the request, the transfer over the USB link and the decoding in the slot.
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("live view fetched and decoded: %d frames of %lld bytes (640x424) in %.3f s = %.0f frames/s\n",
                frames, qlonglong(jpeg.size()), seconds, frames / seconds);

    // Eight larger frames with different seeds are decoded in turn (i % 8), with no camera
    // involved.
    QList<QByteArray> samples;
    for (int i = 0; i < 8; ++i)
        samples.append(frameJpeg(1024, 680, i));
    timer.restart();
    for (int i = 0; i < frames; ++i)
        if (QImage::fromData(samples.at(i % samples.size()), "JPEG").isNull())
            return;
    const double decodeSeconds = timer.nsecsElapsed() / 1e9;
    std::printf("decode only: %d frames (1024x680) in %.3f s = %.0f frames/s (30 needed)\n", frames, decodeSeconds,
                frames / decodeSeconds);
}

} // namespace

int main(int argc, char **argv)
{
    // Without a platform set, the offscreen one is used, so the benchmark runs with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The defaults are 30 MB and 5 rounds. A non-numeric argument reads as 0.
    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    std::printf("memcpy reference: ");
    {
        // Into fresh memory, as every copy of a download is.
        const QByteArray a(qint64(megabytes) << 20, 'x');
        QElapsedTimer timer;
        timer.start();
        // The timed span covers allocating b and copying a into it.
        QByteArray b(a.constData(), a.size());
        std::printf("%d MB in %.3f s = %.0f MB/s\n", megabytes, timer.nsecsElapsed() / 1e9,
                    megabytes / (timer.nsecsElapsed() / 1e9));
    }
    download(false, megabytes, rounds);
    download(true, megabytes, rounds);
    liveView(300);
    return 0;
}

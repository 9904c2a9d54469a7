/*
 * Loads and saves BwImage pictures through the program's own readers and writers. These are chosen
 * by the lower-case file suffix or, for data in memory, by the file's first bytes, with Qt's
 * QImage reading and writing as the fallback when none matches. Each entry point starts and stops
 * the optional progress, and times and logs itself. The suffix lists and file-dialog filters are
 * built from the same choice of readers and writers.
 */
#include "image/bwimage.h"

#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/bwwriteguard.h"
#include "image/bwtiledimage.h"
#include "image/io/bwimagereaderwriter.h"
#include "image/io/bwimagereaderwriterjpeg.h"
#include "image/io/bwimagereaderwritermacosraw.h"
#include "image/io/bwimagereaderwriterpng.h"
#include "image/io/bwimagereaderwriterpsb.h"
#include "image/io/bwimagereaderwriterraw.h"
#include "image/io/bwimagereaderwritertiff.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>

#include <memory>

namespace {

QString lowerSuffix(const QString &fileName)
{
    // The dot must follow the last '/', so 'a.b/c' has no suffix, while a trailing dot gives an
    // empty one.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? fileName.mid(dot + 1).toLower() : QString();
}

// The reader for a suffix, or null when Qt's reader is to be used.
BwImageReaderWriter *createReader(BwImage *image, const QString &suffix)
{
    // Lists are tried in this order, so a suffix found in more than one list goes to the first.
    if (BwImageReaderWriterTiff::supportedFileExt().contains(suffix))
        return new BwImageReaderWriterTiff(image);
    if (BwImageReaderWriterJpeg::supportedFileExt().contains(suffix))
        return new BwImageReaderWriterJpeg(image, 90, true);
    if (suffix == QLatin1String("bin"))
        return new BwImageReaderWriterRaw(image);
    if (suffix == QLatin1String("psd") || suffix == QLatin1String("psb"))
        return new BwImageReaderWriterPsb(image, 1);
    if (suffix == QLatin1String("png"))
        return new BwImageReaderWriterPng(image);
    if (BwImageReaderWriterMacosRaw::supportedFileExt().contains(suffix))
        return new BwImageReaderWriterMacosRaw(image);
    return nullptr;
}

// The writer for a suffix, or null when Qt's writer is to be used.
BwImageReaderWriter *createWriter(BwImage *image, const QString &suffix, int quality, bool subsampling)
{
    if (BwImageReaderWriterTiff::supportedFileExt().contains(suffix))
        return new BwImageReaderWriterTiff(image);
    if (BwImageReaderWriterJpeg::supportedFileExt().contains(suffix))
        return new BwImageReaderWriterJpeg(image, quality, subsampling);
    if (suffix == QLatin1String("png"))
        return new BwImageReaderWriterPng(image);
    if (suffix == QLatin1String("psd") || suffix == QLatin1String("psb"))
        return new BwImageReaderWriterPsb(image, suffix == QLatin1String("psb") ? 2 : 1);
    if (suffix == QLatin1String("bin"))
        return new BwImageReaderWriterRaw(image);
    // Suffixes with no branch here, the macOS RAW ones among them, are saved through QImageWriter.
    return nullptr;
}

// The reader for a file image in memory, chosen by its first bytes.
BwImageReaderWriter *createReaderForData(BwImage *image, const QByteArray &bytes)
{
    // For a TIFF header, little- or big-endian, the picture's current suffix decides between the
    // macOS RAW and TIFF readers.
    if (bytes.startsWith(QByteArray("II*\0", 4)) || bytes.startsWith(QByteArray("MM\0*", 4))) {
        if (BwImageReaderWriterMacosRaw::supportedFileExt().contains(image->suffix))
            return new BwImageReaderWriterMacosRaw(image);
        return new BwImageReaderWriterTiff(image);
    }
    // The PNG signature, then the JPEG start-of-image marker.
    if (bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return new BwImageReaderWriterPng(image);
    if (bytes.startsWith(QByteArray("\xFF\xD8", 2)))
        return new BwImageReaderWriterJpeg(image, 90, true);
    return nullptr;
}

} // namespace

bool BwImage::load(const QString &fileName, BwProgress *progress)
{
    const QString ext = lowerSuffix(fileName);
    QElapsedTimer timer;
    timer.start();
    if (progress)
        progress->start();

    bool result = false;
    if (BwImageReaderWriter *reader = createReader(this, ext)) {
        const QString path = QFileInfo(fileName).absoluteFilePath();
        // fileName and suffix are set only on this path, with the absolute path.
        this->fileName = path;
        suffix = ext;
        result = reader->load(path, progress);
        // A reader that became the lazy source belongs to the tiled picture now.
        const auto *tiled = qobject_cast<BwTiledImage *>(this);
        // The reader is deleted unless it asks to be kept and this tiled picture took it as its
        // lazy source; in that case the picture owns it.
        if (!(reader->keep() && tiled && tiled->lazySource() == reader))
            delete reader;
    } else {
        QImage image;
        result = image.load(fileName);
        // An empty QImage leaves the picture untouched, though result still reports the outcome of
        // the load.
        if (image.width() >= 1 && image.height() >= 1)
            fromQImage(image);
    }
    // Both paths end with a gamma table if none exists.
    if (!gammaTable)
        fillGamma();

    if (progress)
        progress->stop();
    qDebug() << "Loading time " << timer.elapsed() << " ms";
    return result;
}

bool BwImage::save(const QString &fileName, BwProgress *progress, int quality, bool subsampling)
{
    const QString ext = lowerSuffix(fileName);
    const QFileInfo info(fileName);
    // The target folder is created first, for both kinds of writer.
    BwWriteGuard::makeFolder(info.absolutePath());
    QElapsedTimer timer;
    timer.start();
    if (progress)
        progress->start();

    bool result = false;
    if (BwImageReaderWriter *writer = createWriter(this, ext, quality, subsampling)) {
        result = writer->save(info.absoluteFilePath(), progress);
        delete writer;
    } else {
        // Written aside and renamed, so a failed write keeps the old file.
        const QImage image = toQImage();
        BwSafeFile file(info.absoluteFilePath());
        QImageWriter out(&file, ext.toLatin1());
        out.setQuality(quality);
        if (!subsampling)
            out.setCompression(1);
        // Evaluation stops at the first failure: a null image fails without opening the file, and
        // only a successful write is committed over the target.
        result = !image.isNull() && file.open(QIODevice::WriteOnly) && out.write(image) && file.commit();
        if (!result && progress) {
            // The file's error wins when it has one; otherwise the writer's error is used.
            const QString reason = !file.errorString().isEmpty() ? file.errorString() : out.errorString();
            progress->reportError(QCoreApplication::translate("BwImageReader", "Cannot write '%1': %2")
                                      .arg(isolatedPath(fileName), reason));
        }
    }

    if (progress)
        progress->stop();
    qDebug() << "Save image time " << timer.elapsed() << " ms";
    return result;
}

bool BwImage::fromData(QByteArray *data, BwProgress *progress)
{
    if (!data)
        return false;
    QElapsedTimer timer;
    timer.start();
    if (progress)
        progress->start();
    QBuffer buffer(data);
    // The buffer reads the caller's array in place, so the reader sees the data without a copy.
    buffer.open(QIODevice::ReadOnly);

    bool result = false;
    if (BwImageReaderWriter *reader = createReaderForData(this, *data)) {
        // The buffer does not outlive this call, so the reader must not become
        // a lazy source.
        const QVariant lazy = options.take("lazyload");
        result = reader->load(&buffer, progress);
        if (lazy.isValid())
            options.insert("lazyload", lazy);
        delete reader;
    } else {
        QImage image;
        result = image.loadFromData(*data);
        // Unlike load(), this passes the QImage on even when decoding failed.
        fromQImage(image);
    }

    if (progress)
        progress->stop();
    buffer.close();
    qDebug() << "Load from data time " << timer.elapsed() << " ms";
    return result;
}

QString BwImage::imageFileFormatName(const QString &suffix)
{
    static const QMap<QString, QString> names = {
        {QStringLiteral("tif"), QStringLiteral("TIFF")},       {QStringLiteral("btf"), QStringLiteral("TIFF")},
        {QStringLiteral("tiff"), QStringLiteral("TIFF")},      {QStringLiteral("jpg"), QStringLiteral("JPEG")},
        {QStringLiteral("jpeg"), QStringLiteral("JPEG")},      {QStringLiteral("png"), QStringLiteral("PNG")},
        {QStringLiteral("exr"), QStringLiteral("OpenEXR")},    {QStringLiteral("hdr"), QStringLiteral("Radiance HDR")},
        {QStringLiteral("psb"), QStringLiteral("Photoshop")},  {QStringLiteral("psd"), QStringLiteral("Photoshop")},
        {QStringLiteral("nef"), QStringLiteral("Nikon RAW")},  {QStringLiteral("cr2"), QStringLiteral("Canon RAW")},
        {QStringLiteral("crw"), QStringLiteral("Canon RAW")},  {QStringLiteral("mrw"), QStringLiteral("Minolta RAW")},
        {QStringLiteral("raf"), QStringLiteral("Fuji RAW")},   {QStringLiteral("raw"), QStringLiteral("RAW")},
    };
    // Keys are lower case, and an unknown suffix gives an empty name.
    return names.value(suffix);
}

QStringList BwImage::imageFileExtentions()
{
    QStringList list = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("tif"), QStringLiteral("tiff"),
                        QStringLiteral("btf"), QStringLiteral("png"),  QStringLiteral("psd"), QStringLiteral("psb")};
    // The RAW list may repeat suffixes, which removeDuplicates drops before sorting.
    list += BwImageReaderWriterMacosRaw::supportedFileExt();
    list.removeDuplicates();
    list.sort(Qt::CaseSensitive);
    return list;
}

QStringList BwImage::imageFileWriteExtentions()
{
    BwImage probe;
    QStringList list;
    for (const QString &extension : imageFileExtentions()) {
        // A throwaway writer on an empty probe picture tests each suffix and is deleted at once;
        // suffixes for which createWriter has no branch are left out.
        if (std::unique_ptr<BwImageReaderWriter>(createWriter(&probe, extension, 90, true)))
            list.append(extension);
    }
    return list;
}

QString BwImage::imageFileFilterExtentions()
{
    return QStringLiteral("*.") + imageFileExtentions().join(QStringLiteral(" *."));
}

QString BwImage::imageFileFilter()
{
    return QCoreApplication::translate("BwImage", "Images (%1)").arg(imageFileFilterExtentions());
}

QString BwImage::imageFileLoslessExtentions()
{
    return QStringLiteral("*.tif *.tiff") + QStringLiteral(" *.png") + QStringLiteral(" *.psb")
        + QStringLiteral(" *.psd");
}

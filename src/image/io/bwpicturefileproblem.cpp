/*
 * Finds why a picture file can't be read: open errors and empty files first, then JPEG files,
 * chosen by extension, by reading the decoder's header only, and other files by loading them whole
 * through BwImage. When a reader fails without an error text, colourModelProblem reads the file's
 * header to tell greyscale or non-RGB pictures apart from files of no kind the program reads.
 */
#include "image/io/bwpicturefileproblem.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/io/bwimagereaderwriterjpeg.h"
#include "image/io/bwpngheader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The readers fail without a message on pictures of other colour models.
QString colourModelProblem(const QString &path)
{
    const QString grey =
        QCoreApplication::translate("BwPictureFile", "it is a greyscale picture; only colour (RGB) pictures are read");
    const QString unread = QCoreApplication::translate("BwPictureFile", "it is not a picture file the program reads");
    // A PNG file is judged by its header: Qt's reader prints libpng's words.
    const BwPngHeader png = BwPngHeader::read(path);
    // A PNG file never reaches QImageReader: its header decides between greyscale and unreadable.
    if (png.png)
        return png.grey() ? grey : unread;
    // imageFormat() reads only the header; Format_Invalid means Qt can't tell the file's kind.
    const QImage::Format format = QImageReader(path).imageFormat();
    if (format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16)
        return grey;
    if (format != QImage::Format_Invalid)
        return QCoreApplication::translate("BwPictureFile",
                                           "its colours are not stored as RGB; only colour (RGB) pictures are read");
    return unread;
}

} // namespace

QString bwEmptyPictureFileReason()
{
    return QCoreApplication::translate("BwPictureFile", "the file is empty");
}

QString bwCutShortPictureFileReason()
{
    return QCoreApplication::translate("BwPictureFile", "the file is cut short");
}

QString bwPictureFileProblem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() == 0)
        return bwEmptyPictureFileReason();
    // Only the extension picks the JPEG path, not the file's contents.
    if (BwImageReaderWriterJpeg::supportedFileExt().contains(QFileInfo(path).suffix().toLower())) {
        BwJpegDecoder decoder(&file);
        if (decoder.start())
            return QString();
        // start() fails with no message only for a colour model other than RGB.
        return decoder.errorMessage().isEmpty() ? colourModelProblem(path) : decoder.reason();
    }
    // Closed so that BwImage::load opens the file by its path.
    file.close();
    BwImage picture;
    BwErrorCollector errors;
    if (picture.load(path, &errors) && !picture.isNull())
        return QString();
    return errors.errors.isEmpty() ? colourModelProblem(path) : errors.errors.join(QStringLiteral("; "));
}

#include "image/io/bwpicturefileproblem.h"

#include "foundation/bwprogress.h"
#include "image/bwimage.h"
#include "image/io/bwimagereaderwriterjpeg.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// A PNG file's colour type is grey (0) or grey with alpha (4): Qt reads
// the latter as colour.
bool greyPng(QFile *file)
{
    file->seek(0);
    const QByteArray header = file->read(26);
    return header.size() == 26 && header.startsWith("\x89PNG\r\n\x1a\n") && header.mid(12, 4) == "IHDR"
           && (header.at(25) == 0 || header.at(25) == 4);
}

// The readers fail without a message on pictures of other colour models.
QString colourModelProblem(const QString &path)
{
    QFile file(path);
    const QImage::Format format = QImageReader(path).imageFormat();
    if (format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16
        || (file.open(QIODevice::ReadOnly) && greyPng(&file)))
        return QCoreApplication::translate("BwPictureFile",
                                           "it is a greyscale picture; only colour (RGB) pictures are read");
    if (format != QImage::Format_Invalid)
        return QCoreApplication::translate("BwPictureFile",
                                           "its colours are not stored as RGB; only colour (RGB) pictures are read");
    return QCoreApplication::translate("BwPictureFile", "it is not a picture file the program reads");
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
    if (BwImageReaderWriterJpeg::supportedFileExt().contains(QFileInfo(path).suffix().toLower())) {
        BwJpegDecoder decoder(&file);
        if (decoder.start())
            return QString();
        return decoder.errorMessage().isEmpty() ? colourModelProblem(path) : decoder.reason();
    }
    file.close();
    BwImage picture;
    BwErrorCollector errors;
    if (picture.load(path, &errors) && !picture.isNull())
        return QString();
    return errors.errors.isEmpty() ? colourModelProblem(path) : errors.errors.join(QStringLiteral("; "));
}

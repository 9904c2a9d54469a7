#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

#include <memory>

class BwImage;
class BwProgress;
class QIODevice;
class QString;

// A picture file decoded row by row from the top into 8-bit RGBA rows,
// optionally reduced and cut to a region, so that the picture is never held
// whole. Rows come from the top; a caller may stop early and finish().
class BwRowDecoder
{
public:
    virtual ~BwRowDecoder();

    // The decoder for files with `suffix` (any case); null when that format
    // is not decoded row by row.
    static std::unique_ptr<BwRowDecoder> create(const QString &suffix, QIODevice *device);
    static bool decodes(const QString &suffix);
    // The size of the picture in the file at `path`, from its header, also
    // when the program refuses to decode it whole (refused()); invalid when
    // no decoder takes the file or its header does not decode. `heldBytes`,
    // when given, receives the decoder's heldBytes().
    static QSize pictureSize(const QString &path, qint64 *heldBytes = nullptr);
    // What a decoder of the file at `path` holds beside its rows (heldBytes())
    // when it decodes at 1/`reduction` of the size; 0 when none takes it.
    static qint64 heldBytes(const QString &path, int reduction);

    // Before start(): decode at 1/`denominator` of the size (1, 2, 4 or 8).
    virtual void setReduction(int denominator) = 0;
    // Before start(): give only `rect` of the (reduced) picture; its parts
    // beyond the picture are `fill` (four bytes, RGBA). Rows below it are
    // not decoded.
    virtual void setRegion(QRect rect, const uchar fill[4]) = 0;
    // Before start(): fail on data that does not decode to the whole picture
    // where the format could leave the rows it spoils grey instead.
    virtual void setStrict(bool strict) = 0;
    // Reads the header and starts decoding; false on damaged data, an
    // implausible size or (without an error message) a kind of picture the
    // decoder does not take.
    virtual bool start() = 0;
    // Size of the rows readRow() gives: the region's, or the reduced picture's.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Decodes the next row into `rgba` (width() pixels); false on damaged data.
    virtual bool readRow(uchar *rgba) = 0;
    // Ends the read. A read of every row checks the data to its end; a
    // region's read is abandoned below the region.
    virtual bool finish() = 0;
    // After start(): the bytes the decoder holds beyond a row while it
    // decodes (a file that gives no row before all of it is read).
    virtual qint64 heldBytes() const { return 0; }
    // After a call failed: the file may be sound, but the program does not
    // decode it as asked (too much to hold, too many parts); failureText()
    // says why.
    virtual bool refused() const { return false; }
    // After start(): whether every pixel of the file is opaque.
    virtual bool opaque() const = 0;
    // From the header, after start() and still after finish(): the ICC
    // profile, and the EXIF block (a TIFF structure) when there is one.
    virtual QByteArray iccProfile() const = 0;
    virtual QByteArray exif() const = 0;
    // Why the file's profile can't be used, when it has one that can't (and
    // iccProfile() is empty); empty otherwise.
    virtual QString iccProblem() const;
    // After start(): gives `picture` the file's EXIF data and profile, or,
    // without a profile, the Adobe RGB one its EXIF data may name. A file
    // whose profile can't be used gives none: its picture is taken as sRGB.
    void describe(BwImage *picture) const;
    // Reports on `progress` (may be null) why the profile of the file
    // `fileName` can't be used, when it can't.
    void reportIccProblem(BwProgress *progress, const QString &fileName) const;
    // Why the last call failed.
    virtual QByteArray errorMessage() const = 0;
    // The failure as the format's reader reports it to the user.
    virtual QString failureText() const = 0;
};

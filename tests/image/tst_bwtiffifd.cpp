/*
 * Exercises BwTiffIFD, which reads a TIFF header and its directory from a QIODevice into tags and
 * answers typed queries from them. The inputs are literal headers or byte images from TiffBuilder.
 * parse copies them into a buffer that dies when it returns, so every later query also checks that
 * tags keep their own bytes. readTIFFHeader has to run before any directory content exists; the
 * tests that build a BwTiffIFD without it expect no tags and no sub-directory. The cases cover
 * both byte orders, GPS and rational conversions with zero or extreme denominators, ASCII tags
 * with and without a terminator, and sub-directories reached by offset. They also cover truncated
 * and corrupt directories and raw reads at the end of the data.
 */
#include "image/bwtiffifd.h"
#include "image/bwtifftag.h"

#include "tiffbuilder.h"

#include <QBuffer>
#include <QTest>

#include <climits>
#include <memory>

namespace {

// Parses bytes; the directory keeps its values after the buffer is gone.
std::unique_ptr<BwTiffIFD> parse(const QByteArray &bytes, bool *headerOk = nullptr)
{
    // QBuffer needs a non-const array, and this copy is destroyed on return.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    auto ifd = std::make_unique<BwTiffIFD>(&buffer);
    const bool ok = ifd->readTIFFHeader();
    if (headerOk)
        *headerOk = ok;
    return ifd;
}

} // namespace

class TestBwTiffIFD : public QObject
{
    Q_OBJECT

private slots:
    void header_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("littleEndian");
        QTest::newRow("little, empty directory") << QByteArray("II*\0\x08\0\0\0\0\0\0\0\0\0", 14) << true << true;
        QTest::newRow("big, empty directory") << QByteArray("MM\0*\0\0\0\x08\0\0\0\0\0\0", 14) << true << false;
        QTest::newRow("mixed MI") << QByteArray("MI*\0\x08\0\0\0", 8) << false << false;
        QTest::newRow("mixed IM") << QByteArray("IM*\0\x08\0\0\0", 8) << false << false;
        QTest::newRow("43") << QByteArray("II+\0\x08\0\0\0", 8) << false << true;
        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("short") << QByteArray("II*", 3) << false << true;
        // An offset beyond the data still passes the header check; the directory read there is
        // empty.
        QTest::newRow("directory past the end") << QByteArray("II*\0\xFF\xFF\xFF\x7F", 8) << true << true;
        QTest::newRow("no directory bytes") << QByteArray("II*\0\x08\0\0\0", 8) << true << true;
    }

    void header()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QFETCH(bool, littleEndian);
        bool ok = false;
        const auto ifd = parse(bytes, &ok);
        QCOMPARE(ok, valid);
        if (valid)
            QCOMPARE(ifd->littleEndian, littleEndian);
        // The tag list is empty in every row, whether or not the header was accepted.
        QVERIFY(ifd->tags.isEmpty());
    }

    void byteOrder_data()
    {
        QTest::addColumn<bool>("littleEndian");
        QTest::newRow("little") << true;
        QTest::newRow("big") << false;
    }

    void byteOrder()
    {
        QFETCH(bool, littleEndian);
        // The same entries written in either byte order must decode to the same values.
        const auto ifd = parse(TiffBuilder(littleEndian)
                                   .shortValue(274, 6)
                                   .longValue(40961, 0x1234FFFF)
                                   .entry(1, 1, 1, QByteArray("\x07\0\0\0", 4))
                                   .build());
        QCOMPARE(ifd->getOrientation(), 6u);
        // A long in the colourspace tag comes back as its low 16 bits: 0x1234FFFF gives 0xFFFF.
        QCOMPARE(ifd->getColorspace(), quint16(0xFFFF));
        QCOMPARE(ifd->tag(1)->dataUInt32(), 7u);
        // The tag is printed in hex, so 274 appears as 0x0112, followed by the type name, the
        // count and the value.
        QCOMPARE(ifd->tag(274)->asString(), QStringLiteral("Tag: 0x0112, Type: Short, Cnt: 1 -> data: 6"));
    }

    void gps_data()
    {
        QTest::addColumn<QByteArray>("reference");
        QTest::addColumn<quint32>("secondsDenominator");
        QTest::addColumn<double>("latitude");
        QTest::newRow("north") << QByteArray("N") << 1u << 48.5;
        QTest::newRow("south") << QByteArray("S") << 1u << -48.5;
        QTest::newRow("zero denominator skipped") << QByteArray("N") << 0u << 48.5;
    }

    void gps()
    {
        QFETCH(QByteArray, reference);
        QFETCH(quint32, secondsDenominator);
        QFETCH(double, latitude);
        const auto ifd = parse(TiffBuilder()
                                   .ascii(1, reference + QByteArray(1, '\0'))
                                   .rationals(2, {{48, 1}, {30, 1}, {36, secondsDenominator}})
                                   .rationals(7, {{12, 1}, {30, 1}, {0, 1}})
                                   .build());
        // 48 + 30/60 + 36/3600 gives 48.51; with a zero denominator the seconds term is dropped,
        // leaving 48.5.
        const double seconds = secondsDenominator ? 36.0 / 3600.0 : 0.0;
        // A south reference negates the whole value, seconds included.
        QCOMPARE(ifd->getLatitude(), latitude + (latitude < 0 ? -seconds : seconds));
        // 12 + 30/60 + 0/3600 gives 12.5.
        QCOMPARE(ifd->getGpsTimestamp(), 12.5);
        QCOMPARE(ifd->getLongitude(), 0.0); // tags 3 and 4 absent
    }

    void wrongTypesReadAsZero()
    {
        // Each tag carries the wrong type or count for its query, and every query must give zero
        // or empty.
        const auto ifd = parse(TiffBuilder()
                                   .ascii(1, QByteArray("N\0", 2))
                                   .entry(2, 4, 3, QByteArray(12, '\x01'))
                                   .rationals(17, {{1, 2}, {3, 4}})
                                   .rationals(318, {{1, 2}}, 10)
                                   .build());
        // Tag 2 is stored as longs instead of rationals, so no latitude is read.
        QCOMPARE(ifd->getLatitude(), 0.0);
        QCOMPARE(ifd->getDirection(), 0.0); // count 2: 0/1
        QVERIFY(ifd->getWhitepoint().isEmpty()); // signed rationals are not a list
        QVERIFY(ifd->getPrimaryChromaticities().isEmpty()); // absent
    }

    void direction_data()
    {
        QTest::addColumn<quint32>("numerator");
        QTest::addColumn<quint32>("denominator");
        QTest::addColumn<double>("direction");
        // 12345 / 100 is 123.45 and comes back truncated to 123.
        QTest::newRow("truncated") << 12345u << 100u << 123.0;
        // A zero denominator gives -1.
        QTest::newRow("zero denominator") << 5u << 0u << -1.0;
        // The bit patterns of INT_MIN over all-ones must come back as 2147483648.
        QTest::newRow("overflowing quotient") << quint32(INT_MIN) << 0xFFFFFFFFu << 2147483648.0;
    }

    void direction()
    {
        QFETCH(quint32, numerator);
        QFETCH(quint32, denominator);
        QFETCH(double, direction);
        const auto ifd = parse(TiffBuilder(false).rationals(17, {{numerator, denominator}}).build());
        QCOMPARE(ifd->getDirection(), direction);
    }

    void rationals_data()
    {
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("d1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("d2");
        QTest::addColumn<bool>("equal");
        // 640/1000 and 64/100 both reduce to 16/25.
        QTest::newRow("reduced") << 640 << 1000 << 64 << 100 << true;
        QTest::newRow("different") << 3127 << 10000 << 313 << 1000 << false;
        // Zero numerators compare unequal even though both values are zero.
        QTest::newRow("zero numerators") << 0 << 5 << 0 << 7 << false;
        QTest::newRow("unit numerator") << 1 << 2 << 2 << 4 << true;
        // A zero denominator is never equal to anything.
        QTest::newRow("zero denominator") << 313 << 0 << 313 << 1000 << false;
        QTest::newRow("extreme") << INT_MIN << -1 << INT_MIN << 1 << false;
    }

    void rationals()
    {
        QFETCH(int, n1);
        QFETCH(int, d1);
        QFETCH(int, n2);
        QFETCH(int, d2);
        QFETCH(bool, equal);
        QCOMPARE(BwRational(n1, d1) == BwRational(n2, d2), equal);
        // != must always be the negation of ==.
        QCOMPARE(BwRational(n1, d1) != BwRational(n2, d2), !equal);
    }

    void asciiTags()
    {
        const auto ifd = parse(TiffBuilder()
                                   .ascii(269, QByteArray("ab\0", 3))
                                   .ascii(270, QByteArray("a longer description\0", 21))
                                   .ascii(33432, QByteArray("no terminator"))
                                   .build());
        QCOMPARE(ifd->getDocumentName(), QStringLiteral("ab"));
        QCOMPARE(ifd->getImageDescription(), QStringLiteral("a longer description"));
        // Without a terminator the whole byte string is kept; tags that are absent read as empty
        // strings.
        QCOMPARE(ifd->getCopyright(), QStringLiteral("no terminator"));
        QVERIFY(ifd->getArtist().isEmpty());
    }

    void subDirectories()
    {
        // getExifIFD follows the directory nested by buildWith, while getGpsIFD follows
        // 0x7FFFFFFF, which lies past the data.
        QByteArray bytes = TiffBuilder(false).longValue(34853, 0x7FFFFFFF).buildWith(34665, TiffBuilder(false).shortValue(274, 3));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        BwTiffIFD ifd(&buffer);
        QVERIFY(ifd.readTIFFHeader());
        std::unique_ptr<BwTiffIFD> sub(ifd.getExifIFD());
        QVERIFY(sub);
        QCOMPARE(sub->getOrientation(), 3u);
        std::unique_ptr<BwTiffIFD> gps(ifd.getGpsIFD()); // offset past the end
        QVERIFY(gps);
        QVERIFY(gps->tags.isEmpty());
        // No header has been read into this directory, so there is no tag to follow.
        BwTiffIFD none(&buffer);
        QVERIFY(!none.getExifIFD());
    }

    void corruptDirectories_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("tagsKept");
        const QByteArray good = TiffBuilder().shortValue(274, 6).longValue(40961, 1).shortValue(296, 2).build();
        // The header is 8 bytes, then a 2-byte count and 12 bytes per entry, so this cut ends five
        // bytes into the second entry.
        QTest::newRow("cut in the second entry") << good.left(8 + 2 + 12 + 5) << 2;
        QTest::newRow("cut after the first entry") << good.left(8 + 2 + 12) << 1;
        // The count claims 65535 entries but only the first two of the good entries follow.
        QTest::newRow("count claims more entries") << TiffBuilder().build().left(8) + QByteArray("\xFF\xFF", 2)
                + good.mid(10, 24) << 2;
        // A value count of 0xFFFFFFFF cannot be met, but the tag is still kept, with a value no
        // longer than the file.
        QTest::newRow("huge value count") << TiffBuilder().entry(318, 12, 0xFFFFFFFF, QByteArray(8, 'x')).build() << 1;
        QTest::newRow("value offset past the end")
            << TiffBuilder().entry(319, 5, 6, QByteArray("\xFF\xFF\xFF\x7F", 4)).build() << 1;
        // Type 99 is unknown, yet the entry is kept as one tag.
        QTest::newRow("unknown type") << TiffBuilder().entry(700, 99, 0x10000000, QByteArray(4, 'x')).build() << 1;
        // Two entries for tag 274 collapse into one.
        QTest::newRow("duplicate tags") << TiffBuilder().shortValue(274, 1).shortValue(274, 8).build() << 1;
    }

    void corruptDirectories()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, tagsKept);
        const auto ifd = parse(bytes);
        QCOMPARE(ifd->tags.size(), tagsKept);
        // Every query stays in bounds and answers something.
        ifd->getOrientation();
        ifd->getWhitepoint();
        ifd->getPrimaryChromaticities();
        ifd->getLatitude();
        for (BwTiffTag *tag : ifd->tags) {
            // No tag may hold more bytes than the input.
            QVERIFY(tag->value.size() <= bytes.size());
            tag->asString();
        }
        // Of these rows, only the duplicate one has tag 274 as its only tag in more than 30 bytes.
        if (ifd->tag(274) && ifd->tags.size() == 1 && bytes.size() > 30)
            QCOMPARE(ifd->getOrientation(), 8u); // the later duplicate wins
    }

    void shortReads()
    {
        QByteArray bytes("\x01\x02\x03", 3);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        BwTiffIFD ifd(&buffer);
        // Three bytes cannot fill a 32-bit read, and a short read returns all ones.
        QCOMPARE(ifd.readUInt32(), 0xFFFFFFFFu);
        buffer.seek(2);
        // After seeking to 2 only one byte is left, so the 16-bit read is short as well.
        QCOMPARE(ifd.readUInt16(), quint16(0xFFFF));
        QVERIFY(!ifd.readIFD()); // at the end
    }
};

QTEST_GUILESS_MAIN(TestBwTiffIFD)
#include "tst_bwtiffifd.moc"

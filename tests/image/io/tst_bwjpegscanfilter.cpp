#include "image/io/bwjpegcodec.h"
#include "image/io/bwjpegscanfilter.h"

#include <QTest>

#include <vector>

namespace {

// A detailed progressive picture: its scans carry much AC data.
QByteArray progressiveJpeg(bool subsampling)
{
    const int w = 96, h = 64;
    std::vector<uchar> pixels(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uchar *p = &pixels[(size_t(y) * w + x) * 4];
            p[0] = uchar(x * 255 / w);
            p[1] = uchar(((x / 3 + y / 5) % 2) * 180 + 30);
            p[2] = uchar((x * y) % 251);
        }
    BwJpegEncoder::Settings settings;
    settings.quality = 90;
    settings.subsampling = subsampling;
    settings.progressive = true;
    return BwJpegEncoder::encode(w, h, settings, [&](int y) -> const uchar * { return &pixels[size_t(y) * w * 4]; });
}

struct Scan
{
    QByteArray components;
    int spectralStart;
    int spectralEnd;
    int approximation;
    // The SOS marker's offset and the end of its entropy data.
    int from;
    int to;
};

// The scans of a JPEG stream, found from its markers.
QList<Scan> scans(const QByteArray &jpeg)
{
    QList<Scan> found;
    for (int pos = int(jpeg.indexOf("\xff\xda")); pos >= 0 && pos + 4 < jpeg.size();) {
        const int length = uchar(jpeg[pos + 2]) << 8 | uchar(jpeg[pos + 3]);
        const int count = uchar(jpeg[pos + 4]);
        Scan scan{QByteArray(), uchar(jpeg[pos + 5 + 2 * count]), uchar(jpeg[pos + 6 + 2 * count]),
                  uchar(jpeg[pos + 7 + 2 * count]), pos, -1};
        for (int i = 0; i < count; ++i)
            scan.components += jpeg[pos + 5 + 2 * i];
        int end = pos + 2 + length;
        while (end + 1 < jpeg.size()
               && !(uchar(jpeg[end]) == 0xFF && uchar(jpeg[end + 1]) != 0 && (uchar(jpeg[end + 1]) & 0xF8) != 0xD0))
            ++end;
        scan.to = end;
        found << scan;
        pos = int(jpeg.indexOf("\xff\xda", end));
    }
    return found;
}

// Where the first scan's data starts: the filter's input begins there.
int firstScanData(const QByteArray &jpeg)
{
    const int sos = int(jpeg.indexOf("\xff\xda"));
    return sos + 2 + (uchar(jpeg[sos + 2]) << 8 | uchar(jpeg[sos + 3]));
}

// The stream from the first scan's data on, filtered in pieces of `piece`
// bytes, after the first scan was told from the whole stream.
QByteArray filtered(const QByteArray &jpeg, int piece, BwJpegScanFilter *filter)
{
    const Scan first = scans(jpeg).first();
    filter->scan(first.components, first.spectralStart, first.spectralEnd, first.approximation >> 4,
                 first.approximation & 15);
    QByteArray out = jpeg.left(firstScanData(jpeg));
    std::vector<uchar> buffer(size_t(piece) + BwJpegScanFilter::maxHeld);
    for (int pos = int(out.size()); pos < jpeg.size(); pos += piece) {
        const QByteArray in = jpeg.mid(pos, piece);
        const size_t n = filter->filter(reinterpret_cast<const uchar *>(in.constData()), size_t(in.size()), buffer.data());
        out.append(reinterpret_cast<const char *>(buffer.data()), qsizetype(n));
    }
    const size_t n = filter->end(buffer.data());
    return out.append(reinterpret_cast<const char *>(buffer.data()), qsizetype(n));
}

// `jpeg` without the AC scans of the `dcOnly` components.
QByteArray withoutAcScans(QByteArray jpeg, const QByteArray &dcOnly)
{
    const QList<Scan> all = scans(jpeg);
    for (auto scan = all.crbegin(); scan != all.crend(); ++scan) {
        if (scan->spectralStart > 0 && dcOnly.contains(scan->components))
            jpeg.remove(scan->from, scan->to - scan->from);
    }
    return jpeg;
}

const QByteArray frameComponents("\x01\x02\x03", 3);

} // namespace

class TestBwJpegScanFilter : public QObject
{
    Q_OBJECT

private slots:
    // The AC scans of the DC-only components go, every other byte stays,
    // whatever the pieces the stream comes in.
    void dropsAcScansOfDcOnlyComponents_data()
    {
        QTest::addColumn<bool>("subsampling");
        QTest::addColumn<QByteArray>("dcOnly");
        QTest::addColumn<int>("piece");
        for (int piece : {1, 2, 7, 4096}) {
            QTest::addRow("luma, 4:2:0, pieces of %d", piece) << true << QByteArray("\x01") << piece;
            QTest::addRow("all, 4:4:4, pieces of %d", piece) << false << frameComponents << piece;
        }
        QTest::newRow("none") << true << QByteArray() << 4096;
    }

    void dropsAcScansOfDcOnlyComponents()
    {
        QFETCH(bool, subsampling);
        QFETCH(QByteArray, dcOnly);
        QFETCH(int, piece);
        const QByteArray jpeg = progressiveJpeg(subsampling);
        const QByteArray expected = withoutAcScans(jpeg, dcOnly);
        QVERIFY(dcOnly.isEmpty() || expected.size() < jpeg.size() * 2 / 3);
        BwJpegScanFilter filter(frameComponents, dcOnly);
        QCOMPARE(filtered(jpeg, piece, &filter), expected);
        QCOMPARE(filter.bogusComponent(), -1);
    }

    // Marker segments between scans pass whole, even when their payload
    // looks like a scan header.
    void segmentsBetweenScansPass()
    {
        const QByteArray jpeg = progressiveJpeg(false);
        const int at = scans(jpeg).at(1).from;
        const QByteArray comment = QByteArray("\xff\xfe\x00\x0c\xff\xda\x00\x08\x01\x01\x00\x01\x3f\x00", 14);
        BwJpegScanFilter filter(frameComponents, frameComponents);
        QCOMPARE(filtered(QByteArray(jpeg).insert(at, comment), 5, &filter),
                 withoutAcScans(jpeg, frameComponents).insert(at, comment));
    }

    // Scans missing before a refinement show as a bogus progression, in the
    // dropped scans the decoder never sees.
    void missingScansShow_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("component");
        QTest::newRow("nothing") << -1 << -1;
        // The first scan of luma's low AC coefficients: refined later.
        QTest::newRow("a first pass of luma's AC") << 1 << 0;
    }

    void missingScansShow()
    {
        QFETCH(int, removed);
        QFETCH(int, component);
        QByteArray jpeg = progressiveJpeg(false);
        if (removed >= 0) {
            const Scan scan = scans(jpeg).at(removed);
            QCOMPARE(scan.components, QByteArray("\x01"));
            QVERIFY(scan.spectralStart > 0);
            jpeg.remove(scan.from, scan.to - scan.from);
        }
        BwJpegScanFilter filter(frameComponents, frameComponents);
        filtered(jpeg, 4096, &filter);
        QCOMPARE(filter.bogusComponent(), component);
    }

    // A scan header that makes no sense lets the rest through for the
    // decoder to report.
    void damagedStreams()
    {
        const QByteArray jpeg = progressiveJpeg(false);
        const Scan dropped = scans(jpeg).at(1);
        QVERIFY(dropped.spectralStart > 0);
        QByteArray nonsense = jpeg;
        nonsense[dropped.from + 3] = char(0x40);
        BwJpegScanFilter filter(frameComponents, frameComponents);
        const QByteArray out = filtered(nonsense, 4096, &filter);
        QVERIFY(out.endsWith(nonsense.mid(dropped.from)));
    }
};

QTEST_GUILESS_MAIN(TestBwJpegScanFilter)
#include "tst_bwjpegscanfilter.moc"

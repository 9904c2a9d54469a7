/*
 * Table-driven check of the functions that turn camera protocol codes into text. The command,
 * format, event, response and property functions take 16-bit codes, while edsErrorStr takes a full
 * 32-bit error code. Each row pairs a wrapper function with a code and the expected text, and
 * names() calls the function and compares the result.
 */
#include "camera/bwcameracodenames.h"

#include <QTest>

// Code names and the texts of codes without a name.
class TestBwCameraCodeNames : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
};

using NameFn = QString (*)(quint32);
// Registering the function-pointer type lets it be stored in a QTest data column.
Q_DECLARE_METATYPE(NameFn)

void TestBwCameraCodeNames::names_data()
{
    QTest::addColumn<NameFn>("fn");
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("text");
    // Lambdas that capture nothing convert to plain function pointers, so each fits NameFn. The
    // 16-bit wrappers narrow the code with quint16.
    const NameFn command = [](quint32 c) { return commandCodeStr(quint16(c)); };
    const NameFn format = [](quint32 c) { return formatCodeStr(quint16(c)); };
    const NameFn event = [](quint32 c) { return eventCodeStr(quint16(c)); };
    const NameFn response = [](quint32 c) { return responseCodeStr(quint16(c)); };
    const NameFn property = [](quint32 c) { return propertyCodeStr(quint16(c)); };
    const NameFn eds = [](quint32 c) { return edsErrorStr(c); };
    QTest::newRow("command") << command << 0x1001u << "GetDeviceInfo";
    // A code inside a table's range but without an entry gives "Unknown", the kind of code, and
    // the code in hex.
    QTest::newRow("command gap") << command << 0x1010u << "Unknown command 0x1010";
    QTest::newRow("command range") << command << 0x9137u << "?";
    QTest::newRow("format canon range") << format << 0xB103u << "Canon ??";
    QTest::newRow("format gap") << format << 0x3806u << "Unknown format 0x3806";
    // Unknown event codes are padded with spaces to four hex digits, so 0x0001 shows as "0x   1".
    QTest::newRow("event padded") << event << 0x0001u << "Unknown event 0x   1";
    QTest::newRow("event") << event << 0xC101u << "ObjectAddedInSdram";
    QTest::newRow("response") << response << 0x2001u << "OK";
    QTest::newRow("response by format") << response << 0x2014u << "Specification By Format Unsupported";
    QTest::newRow("response destination") << response << 0x2020u << "Specification of Destination Unsupported";
    // Unknown response codes are printed in lowercase hex: 0xA00D becomes "0xa00d".
    QTest::newRow("response gap") << response << 0xA00Du << "Unknown response 0xa00d";
    QTest::newRow("property") << property << 0xD1A4u << "LiveViewProhibitionCondition";
    // Unknown EDS errors are printed in hex without padding, for example "0x2019".
    QTest::newRow("eds unknown") << eds << 0x2019u << "Unknown Error 0x2019";
    QTest::newRow("eds device busy") << eds << 0x81u << "Device busy";
    QTest::newRow("eds sti") << eds << 0xE0u << "Unknown STI";
    QTest::newRow("eds by format") << eds << 0x2014u << "Unsupported format specification";
    QTest::newRow("eds destination") << eds << 0x2020u << "Unsupported destination specification";
    // Zero has no entry of its own and prints as "Unknown Error 0x0".
    QTest::newRow("eds success has no entry") << eds << 0u << "Unknown Error 0x0";
}

void TestBwCameraCodeNames::names()
{
    QFETCH(NameFn, fn);
    QFETCH(quint32, code);
    QFETCH(QString, text);
    QCOMPARE(fn(code), text);
}

QTEST_MAIN(TestBwCameraCodeNames)
#include "tst_bwcameracodenames.moc"

/*
 * Checks the SWF action builders byte for byte. Each push is an ActionPush record: 0x96, a
 * little-endian length, a type byte, then the value. The setter and call helpers follow their
 * pushes with SetVariable, GetVariable, CallMethod, SetMember or Pop. Long strings are checked
 * against the 65535-byte length limit and for splitting into pieces joined by StringAdd.
 */
#include "publish/flash/flashactions.h"

#include <QTest>

class TestFlashActions : public QObject
{
    Q_OBJECT

private slots:
    void records_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("hex");
        // Type 7 is a 32-bit integer written little-endian; the length 5 counts the type byte and
        // the four value bytes.
        QTest::newRow("int 100") << fmPushInt(100) << QByteArray("960500076400 0000");
        QTest::newRow("int -1") << fmPushInt(-1) << QByteArray("96050007ffffffff");
        QTest::newRow("float 1.0") << fmPushFloat(1.0f) << QByteArray("960500010000803f");
        QTest::newRow("bool true is FF") << fmPushBool(true) << QByteArray("96020005ff");
        QTest::newRow("bool false") << fmPushBool(false) << QByteArray("9602000500");
        QTest::newRow("string abc") << fmPushStr(QByteArray("abc")) << QByteArray("9605000061626300");
        QTest::newRow("empty string") << fmPushStr(QByteArray()) << QByteArray("9602000000");
        // A byte string stops at its first zero, since that zero also ends the record.
        QTest::newRow("byte string ends at zero") << fmPushStr(QByteArray("ab\0cd", 5)) << QByteArray("96040000616200");
        QTest::newRow("text is UTF-8") << fmPushStr(QString::fromUtf8("é€")) << QByteArray("96070000c3a9e282ac00");
        QTest::newRow("set int") << fmSetVarInt("x", 1) << QByteArray("96030000780096050007010000001d");
        // Pushes the argument count, then the object name; GetVariable 0x1C fetches the object,
        // the method name is pushed, and CallMethod 0x52 is followed by Pop 0x17.
        QTest::newRow("call method")
            << fmCallMethode("obj", "m", 3)
            << QByteArray("960500070300000096050000 6f626a001c960300006d005217");
        QTest::newRow("array element")
            << fmSetArrVarBool("a", 2, true) << QByteArray("96030000610 01c960500070200000096020005ff4f");
    }

    void records()
    {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, hex);
        // Spaces in the expected strings are only for reading and are stripped before comparing.
        QCOMPARE(record.toHex(), QByteArray(hex).replace(' ', ""));
    }

    // The length field counts the type and zero bytes; a string too long for
    // one record is cut so the record stays valid.
    void longStrings()
    {
        const QByteArray record = fmPushStr(QByteArray(300, 'a'));
        // 300 bytes plus the type and zero bytes make 302, that is 0x012E, stored low byte first.
        QCOMPARE(record.mid(1, 2).toHex(), QByteArray("2e01"));
        const QByteArray huge = fmPushStr(QByteArray(70000, 'a'));
        // The length field tops out at 65535, so the record is the three-byte head plus 65535
        // bytes.
        QCOMPARE(huge.size(), 3 + 65535);
        QCOMPARE(huge.mid(1, 2).toHex(), QByteArray("ffff"));
    }

    // A variable gets a text longer than one record holds whole (a long
    // description): pushed in pieces that StringAdd joins, each cut between
    // two characters.
    void longTextsInPieces()
    {
        // "ab", 40000 two-byte UTF-8 characters and "end" come to 80005 bytes, which need two
        // pieces.
        const QString text = QStringLiteral("ab") + QString(40000, QChar(0xE9)) + QStringLiteral("end");
        const QByteArray actions = fmSetVarStr("v", text);
        QCOMPARE(actions.left(6), fmPushStr(QByteArray("v")));
        QByteArray joined;
        int pieces = 0;
        // The six bytes skipped are the push of the name "v": a three-byte head, the type byte,
        // "v" and its zero.
        qsizetype at = 6;
        while (at < actions.size() && actions.at(at) == char(0x96)) {
            const int size = uchar(actions.at(at + 1)) | uchar(actions.at(at + 2)) << 8;
            QCOMPARE(actions.at(at + 3), char(0));
            QCOMPARE(actions.at(at + 2 + size), char(0));
            // The piece is the record body minus its type byte and closing zero; it must decode
            // and re-encode unchanged, which shows the cut fell between characters.
            const QByteArray piece = actions.mid(at + 4, size - 2);
            QCOMPARE(QString::fromUtf8(piece).toUtf8(), piece);
            joined += piece;
            at += 3 + size;
            if (++pieces > 1) {
                // StringAdd 0x21 follows every piece after the first, joining it onto the text so
                // far.
                QCOMPARE(actions.at(at), char(0x21));
                ++at;
            }
        }
        QCOMPARE(pieces, 2);
        QCOMPARE(actions.mid(at), QByteArray(1, char(0x1D)));
        QCOMPARE(QString::fromUtf8(joined), text);
        // A text that fits in one record gets a single push and no StringAdd.
        QCOMPARE(fmSetVarStr("v", QStringLiteral("short")), fmPushStr(QByteArray("v")) + fmPushStr(QByteArray("short")) + char(0x1D));
    }
};

QTEST_APPLESS_MAIN(TestFlashActions)
#include "tst_flashactions.moc"

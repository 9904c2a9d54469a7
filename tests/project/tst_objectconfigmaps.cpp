/*
 * Checks the keyword and display-name tables that initObjectConfigMaps fills. One test confirms
 * that a second fill leaves them unchanged, that lookups by enum value or by keyword give the
 * expected text or number, and that keywordToValue returns its fallback for a keyword a table
 * lacks. The other installs a translator only around the fill, to show that display names are
 * translated at fill time while keyword maps keep their source text.
 */
#include "project/objectconfigmaps.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QTest>

class TestObjectConfigMaps : public QObject
{
    Q_OBJECT

private slots:
    void tables();
    void translatedOnce();
};

void TestObjectConfigMaps::tables()
{
    // Filling a second time must leave the map equal to the first fill, so several tests may each
    // call the init.
    initObjectConfigMaps();
    const auto input = objectInputTypeMap;
    initObjectConfigMaps();
    QCOMPARE(objectInputTypeMap, input);

    QCOMPARE(objectInputTypeMap.value(ObjectInputSequence), QStringLiteral("sequence"));
    QCOMPARE(objectInputTypeName.value(ObjectInputStrip), QStringLiteral("Image Strip"));
    QCOMPARE(objectControlTypeName.value(ObjectControlGrabber), QStringLiteral("Grabber/Scroller"));
    // Keyword lookups are case sensitive: the keyword is "grabber", so "Grabber" misses and the
    // fallback 0 comes back; "fit" likewise gives its fallback 1.
    QCOMPARE(keywordToValue(objectControlTypeMap, QStringLiteral("Grabber"), 0), 0);
    QCOMPARE(keywordToValue(flashScalingTypeMap, QStringLiteral("fit"), 1), 1);
    // One keyword maps to different numbers in different tables: "horizontal" is 3 for HTML
    // scaling but 2 for hotspot reuse.
    QCOMPARE(keywordToValue(htmlScalingTypeMap, QStringLiteral("horizontal"), 1), 3);
    QCOMPARE(keywordToValue(hotspotReuseTypeMap, QStringLiteral("horizontal"), 0), 2);
    // The polygon mode table holds a negative key, -1 for "disabled", and it is the table's
    // smallest key.
    QCOMPARE(keywordToValue(polygonModeMap, QByteArray("disabled"), 0), -1);
    QCOMPARE(polygonModeMap.firstKey(), -1);
    QCOMPARE(polygonModeName.value(PolygonViewShowOne), QStringLiteral("Show Current"));
    // A value with no entry gives an empty string, not a keyword.
    QCOMPARE(objectInputTypeMap.value(7), QString());
    QCOMPARE(hotspotReuseTypeMap.value(HotspotReuseState), QStringLiteral("state"));
    QCOMPARE(objectGuideUnitName.value(ObjectGuidePercent), QStringLiteral("Percent"));
    QCOMPARE(qtvrAutoPlayTypeName.value(QtvrAutoPlayPingPong), QStringLiteral("Ping-Pong"));
    QCOMPARE(flashScalingTypeName.value(FlashScalingStage), QStringLiteral("With Window"));
}

// A translator that knows one text in one context.
class OneTextTranslator : public QTranslator
{
public:
    // Reports itself non-empty, since a QTranslator with nothing loaded counts as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Only this one context and source text match; every other lookup returns a null string,
        // so Qt falls back to the source text.
        if (QByteArray(context) == "ObjectControlType" && QByteArray(source) == "Grabber/Scroller")
            return QStringLiteral("Greifer");
        return QString();
    }
};

void TestObjectConfigMaps::translatedOnce()
{
    OneTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    initObjectConfigMaps();
    // The translator is gone before the lookups below, yet the name stays translated. The keyword
    // map and names the translator doesn't know keep their source text.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(objectControlTypeName.value(ObjectControlGrabber), QStringLiteral("Greifer"));
    QCOMPARE(objectControlTypeMap.value(ObjectControlGrabber), QStringLiteral("grabber"));
    QCOMPARE(qtvrAutoPlayTypeName.value(QtvrAutoPlayOff), QStringLiteral("Off"));
}

QTEST_GUILESS_MAIN(TestObjectConfigMaps)
#include "tst_objectconfigmaps.moc"

/*
 * Tests the base BwCameraProperty through a small subclass whose value, allowed values and sort
 * flags are set directly by each test. checkChanges compares the current value with the one last
 * seen. It emits changedValue and changedText, plus changedIndex when the value appears in the
 * allowed list. sortEnum orders the allowed values according to the sorted and sortDecending
 * overrides.
 */
#include "camera/bwcameracontrol.h"
#include "camera/bwcameraproperty.h"

#include <QSignalSpy>
#include <QTest>

// The base setting: change signals and sorting.
class TestBwCameraProperty : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void checkChanges();
    void valueOutsideAllowedValues();
    void sorting_data();
    void sorting();
};

namespace {

// A setting whose value and allowed values a test sets directly.
class ScriptedProperty : public BwCameraProperty
{
public:
    using BwCameraProperty::BwCameraProperty;
    QVariant value() override { return current; }
    // The list passes through sortEnum before it is stored, so allowedValues reflects the sort
    // flags in effect at that moment.
    void setAllowed(QList<QVariant> values) { sortEnum(values); m_enum = values; }
    bool sorted() override { return sort; }
    bool sortDecending() override { return descending; }
    QVariant current = 0;
    bool sort = false;
    bool descending = false;
};

} // namespace

void TestBwCameraProperty::defaults()
{
    BwCameraControl camera;
    BwCameraProperty property(&camera);
    // A bare property has value 0 and is read-only, so setValue fails and no index can be found.
    QCOMPARE(property.value(), QVariant(0));
    QCOMPARE(property.strValue(), QStringLiteral("0"));
    QVERIFY(property.isReadOnly());
    QVERIFY(!property.setValue(5));
    QCOMPARE(property.valueIndex(), -1);
}

void TestBwCameraProperty::checkChanges()
{
    BwCameraControl camera;
    ScriptedProperty property(&camera);
    property.setAllowed({10, 20, 30});
    property.current = 20;
    QSignalSpy index(&property, &BwCameraProperty::changedIndex);
    QSignalSpy text(&property, &BwCameraProperty::changedText);
    QSignalSpy value(&property, &BwCameraProperty::changedValue);
    // The first call sees 20 as new and reports a change; the second sees the same value and
    // returns false.
    QVERIFY(property.checkChanges());
    QVERIFY(!property.checkChanges());
    QCOMPARE(index.size(), 1);
    // 20 sits at index 1 of {10, 20, 30}.
    QCOMPARE(index.first().first().toInt(), 1);
    QCOMPARE(text.first().first().toString(), QStringLiteral("20"));
    QCOMPARE(value.size(), 1);
}

void TestBwCameraProperty::valueOutsideAllowedValues()
{
    BwCameraControl camera;
    ScriptedProperty property(&camera);
    property.setAllowed({10, 20});
    property.current = 25;
    QSignalSpy index(&property, &BwCameraProperty::changedIndex);
    QSignalSpy value(&property, &BwCameraProperty::changedValue);
    // 25 is not an allowed value: changedValue is still emitted, but no index signal, and
    // checkChanges returns false.
    QVERIFY(!property.checkChanges());
    QCOMPARE(value.size(), 1);
    QCOMPARE(index.size(), 0);
}

void TestBwCameraProperty::sorting_data()
{
    QTest::addColumn<bool>("sort");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QList<QVariant>>("expected");
    // With sorting off, the order the values were given in is kept.
    QTest::newRow("camera order") << false << false << QList<QVariant>{800, 280, 1100};
    QTest::newRow("ascending") << true << false << QList<QVariant>{280, 800, 1100};
    QTest::newRow("descending") << true << true << QList<QVariant>{1100, 800, 280};
}

void TestBwCameraProperty::sorting()
{
    QFETCH(bool, sort);
    QFETCH(bool, descending);
    QFETCH(QList<QVariant>, expected);
    BwCameraControl camera;
    ScriptedProperty property(&camera);
    property.sort = sort;
    property.descending = descending;
    property.setAllowed({800, 280, 1100});
    QCOMPARE(property.allowedValues(), expected);
}

QTEST_MAIN(TestBwCameraProperty)
#include "tst_bwcameraproperty.moc"

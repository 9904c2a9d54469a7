/*
 * Tests for the image-processing, masks and transform config objects, each built on a parsed DOM
 * root. They check that child elements become typed lists, and that lookups by id, or by row,
 * column and state, return the first match or null. They also check that add, remove and clear
 * keep each list and the DOM in step.
 */
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjecttransform.h"

#include <QTest>

class TestSfgConfigObjectImageProcessing : public QObject
{
    Q_OBJECT

private slots:
    void guides();
    void masks();
    void transforms();
};

void TestSfgConfigObjectImageProcessing::guides()
{
    QDomDocument doc;
    // crop and levels sit between the guides, so only guide elements may become guides.
    QVERIFY(doc.setContent(QByteArray("<imageprocessing><crop/><guide><id>a</id></guide><levels/>"
                                      "<guide><id>b</id></guide></imageprocessing>")));
    SfgConfigObjectImageProcessing processing(doc.documentElement());
    QCOMPARE(processing.guides.size(), 2);
    QCOMPARE(processing.getGuideById(QStringLiteral("b")), processing.guides[1]);
    // Id lookup is case-sensitive, so B finds nothing.
    QCOMPARE(processing.getGuideById(QStringLiteral("B")), nullptr);

    // The new guide's element is appended at the end of the root, after levels.
    SfgConfigObjectGuide *added = processing.addNewGuide();
    added->setId(QStringLiteral("c"));
    QCOMPARE(doc.documentElement().lastChildElement().tagName(), QStringLiteral("guide"));
    // Removing guide a leaves b and c, so two guide elements remain in the DOM and the lookup of a
    // returns null.
    processing.removeGuide(processing.guides[0]);
    QCOMPARE(processing.getGuideById(QStringLiteral("a")), nullptr);
    QCOMPARE(doc.documentElement().elementsByTagName(QStringLiteral("guide")).count(), 2);
    // Fixed children were appended once each, after the elements already there.
    QCOMPARE(doc.documentElement().elementsByTagName(QStringLiteral("crop")).count(), 1);
    // The crop element carries no colour, so bgColor reads back as white.
    QCOMPARE(processing.crop->bgColor(), QColor(255, 255, 255));
}

void TestSfgConfigObjectImageProcessing::masks()
{
    QDomDocument doc;
    // Both masks use the id x, and the lookup returns the first one, at index 0.
    QVERIFY(doc.setContent(QByteArray("<masks><maskpoly><id>x</id></maskpoly><maskpoly><id>x</id></maskpoly>"
                                      "</masks>")));
    SfgConfigObjectMasks masks(doc.documentElement());
    QCOMPARE(masks.getPolygonById(QStringLiteral("x")), masks.maskPolys[0]);
    masks.addNewPolygon()->setId(QStringLiteral("y"));
    QCOMPARE(masks.maskPolys.size(), 3);
    masks.clear();
    QVERIFY(masks.maskPolys.isEmpty());
    // clear removes every maskpoly element, leaving the root with no child nodes at all.
    QVERIFY(!doc.documentElement().hasChildNodes());
}

void TestSfgConfigObjectImageProcessing::transforms()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QByteArray(
        "<transform><individualtransform><row>1</row><column>2</column><offx>5</offx></individualtransform>"
        "<dewobbletransform><row>1</row></dewobbletransform>"
        "<individualtransform><row>1</row><column>2</column><offx>9</offx></individualtransform>"
        "</transform>")));
    SfgConfigObjectTransform transform(doc.documentElement());
    // Individual and dewobble transforms go to separate lists, whatever their order in the
    // document.
    QCOMPARE(transform.individualTransforms.size(), 2);
    QCOMPARE(transform.dewobbleTransforms.size(), 1);

    // A missing state is 0; the first of two equal entries wins.
    SfgConfigObjectTransformIndividual *found = transform.getIndividualTransformByRowColumnState(1, 2, 0);
    QVERIFY(found);
    QCOMPARE(found->offX(), 5);
    QCOMPARE(transform.getIndividualTransformByRowColumnState(2, 1, 0), nullptr);
    QCOMPARE(transform.getDewobbleTransformByRowState(1, 0), transform.dewobbleTransforms[0]);

    // The new element gets row, column and state children in that order, holding 3, 4 and 1, and
    // the lookup then finds it.
    SfgConfigObjectTransformIndividual *added = transform.addNewIndividualTransform(3, 4, 1);
    QStringList tags;
    for (QDomElement e = added->node().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        tags << e.tagName() + QLatin1Char('=') + e.text();
    QCOMPARE(tags, QStringList({"row=3", "column=4", "state=1"}));
    QCOMPARE(transform.getIndividualTransformByRowColumnState(3, 4, 1), added);
    transform.removeIndividualTransform(added);
    QCOMPARE(transform.getIndividualTransformByRowColumnState(3, 4, 1), nullptr);

    // A dewobble transform is found by row 0 and state 2, the values it was created with.
    transform.addNewDewobbleTransform(0, 2);
    QVERIFY(transform.getDewobbleTransformByRowState(0, 2));
    transform.clearDewobbleTransforms();
    transform.clearIndividualTransforms();
    // Clearing both lists empties the root, since it held only transform elements.
    QVERIFY(!doc.documentElement().hasChildNodes());
}

QTEST_GUILESS_MAIN(TestSfgConfigObjectImageProcessing)
#include "tst_sfgconfigobjectimageprocessing.moc"

/*
 * Pushes the mask polygon create, delete and modify commands on a QUndoStack and checks the
 * project's masks after each push, undo and redo. Whole-document checks compare saveConfigToString
 * before and after, so an undo or redo must give back the exact text, flags and point order
 * included. Polygons are looked up by id through getPolygonById.
 */
#include "imageprocessing/maskpolyundocommands.h"

#include "imageprocessingtestsupport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectmasks.h"

#include <QUndoStack>
#include <QTest>

namespace {

// A three-point polygon for the given id and column; no reuse flag is set here.
BwMaskPoly triangle(const QString &id, int column)
{
    BwMaskPoly poly;
    poly.id = id;
    poly.column = column;
    poly.points = QPolygon({QPoint(10, 20), QPoint(30, 40), QPoint(50, 20)});
    return poly;
}

SfgConfigObjectMasks *masks(BwObjectProject *project)
{
    return project->config->imageProcessing->masks;
}

} // namespace

class TestMaskPolyUndoCommands : public QObject
{
    Q_OBJECT

private slots:
    void createWritesEveryValue();
    void createKeepsReuseFlagsOfCopies();
    void deleteUndoRestoresFlags();
    void createDeleteUndoTwice();
    void modifyRestoresPoints();
    void modifyOfUnknownIdDoesNothing();
};

void TestMaskPolyUndoCommands::createWritesEveryValue()
{
    auto project = processingProject(QString());
    BwMaskPoly poly = triangle(QStringLiteral("{p}"), 2);
    QUndoStack stack;
    stack.push(new CreateMaskPolyUndoCommand(project.get(), &poly));
    const SfgConfigObjectMaskPoly *node = masks(project.get())->getPolygonById(QStringLiteral("{p}"));
    QVERIFY(node);
    QCOMPARE(node->column(), 2);
    // Points are written as a run of "(x,y)" pairs in the polygon's order.
    QCOMPARE(node->polygon(), QStringLiteral("(10,20)(30,40)(50,20)"));
    // reuseRow was never set on the triangle, so it must come out false.
    QVERIFY(!node->reuseRow());
    // The text after the push is kept to prove that redo rebuilds the same document.
    const QString after = project->saveConfigToString();
    stack.undo();
    QVERIFY(!masks(project.get())->getPolygonById(QStringLiteral("{p}")));
    stack.redo();
    QCOMPARE(project->saveConfigToString(), after);
    stack.undo();
    // A second undo after the redo still removes the polygon, leaving the list empty.
    QCOMPARE(masks(project.get())->maskPolys.size(), 0);
}

void TestMaskPolyUndoCommands::createKeepsReuseFlagsOfCopies()
{
    auto project = processingProject(QString());
    BwMaskPoly poly = triangle(QStringLiteral("{copy}"), 1);
    // A copy brings its own flag, and the create must write it as given.
    poly.reuseRow = true;
    QUndoStack stack;
    stack.push(new CreateMaskPolyUndoCommand(project.get(), &poly));
    QVERIFY(masks(project.get())->getPolygonById(QStringLiteral("{copy}"))->reuseRow());
}

void TestMaskPolyUndoCommands::deleteUndoRestoresFlags()
{
    auto project = processingProject(QStringLiteral(
        "<masks><maskpoly><id>{a}</id><column>0</column><row>0</row><state>0</state><reuserow>1</reuserow>"
        "<polygon>(1,1)(5,1)(5,5)</polygon></maskpoly><maskpoly><id>{b}</id></maskpoly></masks>"));
    // The polygon passed matches what is stored for {a}, reuse row flag included.
    BwMaskPoly poly = triangle(QStringLiteral("{a}"), 0);
    poly.reuseRow = true;
    poly.points = QPolygon({QPoint(1, 1), QPoint(5, 1), QPoint(5, 5)});
    QUndoStack stack;
    stack.push(new DeleteMaskPolyUndoCommand(project.get(), &poly));
    // Only {b} is left.
    QCOMPARE(masks(project.get())->maskPolys.size(), 1);
    stack.undo();
    const QVector<SfgConfigObjectMaskPoly *> &list = masks(project.get())->maskPolys;
    QCOMPARE(list.size(), 2);
    // The undone delete appends {a} after {b}, with its reuse row flag back.
    QCOMPARE(list.last()->id(), QStringLiteral("{a}"));
    QVERIFY(list.last()->reuseRow());
}

void TestMaskPolyUndoCommands::createDeleteUndoTwice()
{
    auto project = processingProject(QString());
    BwMaskPoly poly = triangle(QStringLiteral("{p}"), 0);
    QUndoStack stack;
    stack.push(new CreateMaskPolyUndoCommand(project.get(), &poly));
    stack.push(new DeleteMaskPolyUndoCommand(project.get(), &poly));
    // The delete's undo makes a new node; the create's undo must remove that one.
    for (int round = 0; round < 2; ++round) {
        stack.undo();
        QCOMPARE(masks(project.get())->maskPolys.size(), 1);
        stack.undo();
        QCOMPARE(masks(project.get())->maskPolys.size(), 0);
        stack.redo();
        stack.redo();
        // Redoing the create and then the delete leaves the list empty again at the end of each
        // round.
        QCOMPARE(masks(project.get())->maskPolys.size(), 0);
    }
}

void TestMaskPolyUndoCommands::modifyRestoresPoints()
{
    auto project = processingProject(QStringLiteral(
        "<masks><maskpoly><id>{a}</id><column>1</column><row>0</row><state>0</state><reusecolumn>1</reusecolumn>"
        "<reuserow>0</reuserow><reusestate>0</reusestate><polygon>(1,1)(5,1)(5,5)</polygon></maskpoly></masks>"));
    const QString before = project->saveConfigToString();
    BwMaskPoly changed = triangle(QStringLiteral("{a}"), 1);
    changed.reuseColumn = true;
    QUndoStack stack;
    // Id and column match the stored node; only the points differ, and reuseColumn stays set.
    stack.push(new ModifyMaskPolyUndoCommand(project.get(), &changed));
    QCOMPARE(masks(project.get())->maskPolys.first()->polygon(), QStringLiteral("(10,20)(30,40)(50,20)"));
    stack.undo();
    // Undo must restore the stored points and leave every other value as it was.
    QCOMPARE(project->saveConfigToString(), before);
}

void TestMaskPolyUndoCommands::modifyOfUnknownIdDoesNothing()
{
    auto project = processingProject(QStringLiteral("<masks><maskpoly><id>{a}</id></maskpoly></masks>"));
    const QString before = project->saveConfigToString();
    BwMaskPoly other = triangle(QStringLiteral("{z}"), 1);
    QUndoStack stack;
    // No node has id {z}, so neither the push nor its undo may change the document.
    stack.push(new ModifyMaskPolyUndoCommand(project.get(), &other));
    QCOMPARE(project->saveConfigToString(), before);
    stack.undo();
    QCOMPARE(project->saveConfigToString(), before);
}

QTEST_MAIN(TestMaskPolyUndoCommands)
#include "tst_maskpolyundocommands.moc"

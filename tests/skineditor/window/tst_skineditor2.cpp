/*
 * Tests the skin editor through EditorDriver: each test builds elements in the driver's model,
 * emits the model's changed signal to redraw, then reads pixels back from a grab of the canvas.
 * They check four things. Clearing guivisible on a container hides its children, while the
 * player's visible flag does not. A button's image follows the chosen display state and falls back
 * when an image is absent. Zooming in doubles both drawing and click mapping. Double-clicking a
 * text element opens an in-place QTextEdit whose typing lands on the undo stack as one step.
 */
#include "editordriver.h"

#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementrectangle.h"
#include "skin/skinelementtext.h"

#include <QTextEdit>

namespace {

QImage solid(QRgb colour)
{
    // A 20x20 fill gives a button a known area, so a probe pixel can be placed inside or outside
    // it.
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

bool near(QRgb a, QRgb b)
{
    // Each colour channel may differ by less than 8, and alpha is not compared.
    return qAbs(qRed(a) - qRed(b)) < 8 && qAbs(qGreen(a) - qGreen(b)) < 8 && qAbs(qBlue(a) - qBlue(b)) < 8;
}

} // namespace

// What the canvas draws, read back as pixels well inside the shapes.
class TestSkinEditor2 : public QObject
{
    Q_OBJECT

private slots:
    void hiddenSubtreeIsNotDrawn();
    void buttonLookFollowsDisplayState_data();
    void buttonLookFollowsDisplayState();
    void zoomScalesDrawing();
    void inPlaceTextEdit();
};

void TestSkinEditor2::hiddenSubtreeIsNotDrawn()
{
    EditorDriver d;
    auto *group = new SkinElementContainer(d.model());
    group->width = 200;
    group->height = 100;
    d.model()->root->addElement(group);
    auto *rect = new SkinElementRectangle(d.model());
    rect->backgroundcolor = QColor(200, 0, 0);
    rect->relX = 20;
    rect->relY = 20;
    rect->width = 60;
    rect->height = 40;
    rect->visible = false;      // the player's flag plays no part here
    group->addElement(rect);
    emit d.model()->changed();
    // The rectangle spans x 20–80 and y 20–60, so (52, 42) lies well inside it.
    QVERIFY(near(d.canvas()->grab().toImage().pixel(52, 42), qRgb(200, 0, 0)));
    // Only the parent's guivisible changes, so the expected white shows that the hidden state
    // reaches the child.
    group->guivisible = false;
    emit d.model()->changed();
    QVERIFY(near(d.canvas()->grab().toImage().pixel(52, 42), qRgb(255, 255, 255)));
}

void TestSkinEditor2::buttonLookFollowsDisplayState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("withOver");
    QTest::addColumn<QRgb>("seen");
    QTest::newRow("normal") << "Normal" << true << qRgb(0, 0, 200);
    QTest::newRow("mouse over") << "Mouse over" << true << qRgb(0, 200, 0);
    // A selected button without its own image shows the mouse-over image when one is set, and
    // otherwise the normal image, as the next row checks.
    QTest::newRow("selected falls back to over") << "Selected" << true << qRgb(0, 200, 0);
    QTest::newRow("selected falls back to normal") << "Selected" << false << qRgb(0, 0, 200);
}

void TestSkinEditor2::buttonLookFollowsDisplayState()
{
    QFETCH(QString, state);
    QFETCH(bool, withOver);
    QFETCH(QRgb, seen);
    EditorDriver d;
    auto *button = new SkinElementButton(d.model());
    button->image = solid(qRgb(0, 0, 200));
    if (withOver)
        button->imageover = solid(qRgb(0, 200, 0));
    button->relX = 100;
    button->relY = 100;
    d.model()->root->addElement(button);
    d.trigger(state);
    emit d.model()->changed();
    // The button starts at (100, 100) and takes its 20x20 image, so (110, 110) is its middle.
    QVERIFY(near(d.canvas()->grab().toImage().pixel(110, 110), seen));
}

void TestSkinEditor2::zoomScalesDrawing()
{
    EditorDriver d;
    auto *button = new SkinElementButton(d.model());
    button->image = solid(qRgb(0, 0, 200));
    button->relX = 10;
    button->relY = 10;
    d.model()->root->addElement(button);
    d.trigger("Zoom In");
    const QImage shown = d.canvas()->grab().toImage();
    // Skin point (10, 10) at double scale is widget (20, 20), and the 20-point button then reaches
    // to 60. So (55, 55) falls on it and (75, 75) falls past it.
    QCOMPARE(shown.size(), QSize(1280, 960));
    QVERIFY(near(shown.pixel(55, 55), qRgb(0, 0, 200)));
    QVERIFY(!near(shown.pixel(75, 75), qRgb(0, 0, 200)));
    // A click at widget (40, 40) is skin point (20, 20): on the button.
    EditorDriver::click(d.canvas(), QPoint(40, 40));
    QCOMPARE(d.model()->activeElement(), button);
}

void TestSkinEditor2::inPlaceTextEdit()
{
    EditorDriver d;
    auto *text = static_cast<SkinElementText *>(d.draw("&Text", QRect(40, 40, 1, 1)));
    text->text = "<b>$p</b>";
    const QPoint inside(60, 50);
    EditorDriver::send(d.canvas(), QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton, {});
    auto *box = d.canvas()->findChild<QTextEdit *>();
    QVERIFY(box);
    QCOMPARE(box->toPlainText(), QString("<b>$p</b>"));
    // Counted after the box opens, so only the typing is measured.
    const int steps = d.stack()->count();
    QTest::keyClicks(box, "ab");
    QCOMPARE(text->text, QString("<b>$p</b>ab"));
    // Two keystrokes add a single undo step, so one undo below restores the text as it was before
    // both.
    QCOMPARE(d.stack()->count(), steps + 1);
    d.stack()->undo();
    QCOMPARE(text->text, QString("<b>$p</b>"));
}

QTEST_MAIN(TestSkinEditor2)
#include "tst_skineditor2.moc"

/*
 * Tests BwTagsWidget, which shows each tag as a BwTagLabel chip placed before an editable combo
 * box used for entry. getTags returns the tags as one string joined with '|'. The tests cover
 * setTags replacing and de-duplicating, separators that end a typed tag, the free-tags flag
 * limiting entry to the combo's items, removing a chip by clicking its icon, chip sizes, and
 * leftover text becoming a tag when focus leaves.
 */
#include "foundation/widgets/bwtaglabel.h"
#include "foundation/widgets/bwtagscombobox.h"
#include "foundation/widgets/bwtagswidget.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class TestBwTagsWidget : public QObject
{
    Q_OBJECT

private:
    static QStringList chipTexts(const BwTagsWidget &widget)
    {
        QStringList texts;
        // findChildren also returns hidden chips, so only chips not hidden are counted.
        for (BwTagLabel *chip : widget.findChildren<BwTagLabel *>()) {
            if (!chip->isHidden())
                texts << chip->text();
        }
        return texts;
    }

private slots:
    void setTags_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("expected");

        // Empty parts and repeats are dropped with a case-sensitive comparison, and the tags set
        // before are replaced rather than kept.
        QTest::newRow("empty and repeated parts dropped") << QStringList{"a", "b", "", "a"} << "a|b";
        QTest::newRow("case matters") << QStringList{"Red", "red"} << "Red|red";
        QTest::newRow("nothing") << QStringList{""} << "";
    }

    void setTags()
    {
        QFETCH(QStringList, input);
        QFETCH(QString, expected);

        BwTagsWidget widget(true);
        // Tags set first show that the second setTags replaces them.
        widget.setTags({"old", "older"});
        widget.setTags(input);
        QCOMPARE(widget.getTags(), expected);
        QCOMPARE(chipTexts(widget).join('|'), expected);
        QCOMPARE(widget.entryBox()->currentText(), QString());
    }

    void typing_data()
    {
        QTest::addColumn<bool>("freeTags");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        // The first column allows free tags; space, comma, semicolon and colon each end a tag, and
        // without free tags "blue", not among the items, is dropped.
        QTest::newRow("space and comma end tags") << true << "red green," << "red|green";
        QTest::newRow("semicolon and colon end tags") << true << "a;b:" << "a|b";
        QTest::newRow("repeated tag once") << true << "a a " << "a";
        QTest::newRow("known items only") << false << "red blue green " << "red|green";
    }

    void typing()
    {
        QFETCH(bool, freeTags);
        QFETCH(QString, typed);
        QFETCH(QString, expected);

        BwTagsWidget widget(freeTags);
        widget.entryBox()->addItems({"red", "green"});
        widget.setTags({});
        QSignalSpy changed(&widget, &BwTagsWidget::tagsChanged);
        QTest::keyClicks(widget.entryBox(), typed);
        QCOMPARE(widget.getTags(), expected);
        QCOMPARE(widget.entryBox()->currentText(), QString());
        // One tagsChanged comes for each tag added: "red|green" gives two signals, the last
        // carrying the whole list.
        QCOMPARE(changed.count(), expected.split('|').size());
        QCOMPARE(changed.last().first().toStringList().join('|'), expected);
    }

    void returnOnlyTakesKnownItems()
    {
        BwTagsWidget widget(false);
        widget.entryBox()->addItems({"red"});
        widget.setTags({});
        widget.show();
        QTest::keyClicks(widget.entryBox(), "blue");
        // Without free tags, Return on an unknown text adds neither a tag nor a combo item and
        // still clears the text.
        QTest::keyClick(widget.entryBox()->lineEdit(), Qt::Key_Return);
        QCOMPARE(widget.getTags(), QString());
        QCOMPARE(widget.entryBox()->count(), 1);
        QCOMPARE(widget.entryBox()->currentText(), QString());
        QTest::keyClicks(widget.entryBox(), "red");
        QTest::keyClick(widget.entryBox()->lineEdit(), Qt::Key_Return);
        QCOMPARE(widget.getTags(), QString("red"));
    }

    void freeTagJoinsItems()
    {
        BwTagsWidget widget(true);
        QVERIFY(widget.isEmpty());
        // With free tags a new tag becomes the combo's first item.
        widget.tagAdded("new");
        QCOMPARE(widget.entryBox()->findText("new"), 0);
        QVERIFY(!widget.isEmpty());
    }

    void removeIconClick()
    {
        BwTagsWidget widget(true);
        widget.setTags({"one", "two", "three"});
        widget.show();
        QSignalSpy resized(&widget, &BwTagsWidget::doResize);
        BwTagLabel *two = widget.findChildren<BwTagLabel *>().at(1);
        // A click one pixel left of iconX leaves the chip; a click at iconX + 6 removes its tag
        // and emits doResize once.
        QTest::mouseClick(two, Qt::LeftButton, {}, QPoint(two->iconX() - 1, 5));
        QCOMPARE(widget.getTags(), QString("one|two|three"));
        QTest::mouseClick(two, Qt::LeftButton, {}, QPoint(two->iconX() + 6, 5));
        QCOMPARE(widget.getTags(), QString("one|three"));
        QCOMPARE(resized.count(), 1);
        // The removed chip is deleted later, so deferred deletions are run before the remaining
        // chips are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(chipTexts(widget), QStringList({"one", "three"}));
        // Removing a tag that is not there changes nothing.
        widget.tagRemoved("missing");
        QCOMPARE(widget.getTags(), QString("one|three"));
    }

    void chipMatchesEntryHeight()
    {
        BwTagsWidget widget(true);
        widget.setTags({"tag"});
        BwTagLabel *chip = widget.findChild<BwTagLabel *>();
        QComboBox combo;
        // A chip is as tall as a plain combo box's size hint and one pixel wider than its
        // chipWidth, with a 12 px icon.
        QCOMPARE(chip->height(), combo.sizeHint().height());
        QCOMPARE(chip->width(), chip->chipWidth() + 1);
        QCOMPARE(chip->iconWidth(), 12);
    }

    void leavingWithTextAddsTag()
    {
        BwTagsWidget widget(true);
        QTest::keyClicks(widget.entryBox(), "draft");
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(widget.entryBox(), &out);
        QCOMPARE(widget.getTags(), QString("draft"));
        QCOMPARE(widget.entryBox()->currentText(), QString());
        // The focus-out event is left unaccepted; a second one with no text left adds nothing.
        QVERIFY(!out.isAccepted());
        QFocusEvent again(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(widget.entryBox(), &again);
        QCOMPARE(widget.getTags(), QString("draft"));
    }

    void entryStaysLast()
    {
        BwTagsWidget widget(true);
        widget.setTags({"a", "b"});
        QLayout *layout = widget.layout();
        // Two chips come first and the entry box last, at index 2.
        QCOMPARE(layout->count(), 3);
        QCOMPARE(layout->itemAt(2)->widget(), widget.entryBox());
    }
};

QTEST_MAIN(TestBwTagsWidget)
#include "tst_bwtagswidget.moc"

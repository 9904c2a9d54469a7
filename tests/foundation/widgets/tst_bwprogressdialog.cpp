/*
 * Tests BwProgressDialog, a window of stacked BwProgressDialogSub levels reached through the
 * BwProgress interface. getProgress returns the sub of the window's current level, so level()
 * reaches any level by switching the current level briefly and restoring it. The tests cover which
 * level getSubProgress hands out, when bars and text lines show or hide, Cancel reaching every
 * level while the window stays open, event processing during updates, error boxes and the window's
 * modality.
 */
#include "foundation/widgets/bwprogressdialog.h"
#include "foundation/widgets/bwprogressdialogsub.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

class TestBwProgressDialog : public QObject
{
    Q_OBJECT

private:
    static BwProgressDialogSub *level(BwProgressDialog &window, int index)
    {
        // Restoring the saved level means taking a level leaves the window's current level as it
        // was.
        const int saved = window.currentLevel();
        window.setCurrentLevel(index);
        auto *sub = static_cast<BwProgressDialogSub *>(window.getProgress());
        window.setCurrentLevel(saved);
        return sub;
    }

    static void clickCancel(BwProgressDialog &window)
    {
        auto *buttons = window.findChild<QDialogButtonBox *>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    }

private slots:
    void subProgressFollowsWindowLevel_data()
    {
        QTest::addColumn<int>("currentLevel");
        QTest::addColumn<int>("askingLevel");
        // expected holds the level of the sub handed out, or -1 when none is.
        QTest::addColumn<int>("expected"); // -1: null

        // The sub handed out is the level after the window's current level, whichever level asks:
        // current 1 gives level 2 to both 0 and 1, and current 4, the last, gives none.
        QTest::newRow("level 0 gives 1") << 0 << 0 << 1;
        QTest::newRow("level 1 below level 0 gives itself") << 0 << 1 << 1;
        QTest::newRow("raised window gives 2 to level 0") << 1 << 0 << 2;
        QTest::newRow("raised window gives 2 to level 1") << 1 << 1 << 2;
        QTest::newRow("last level has none below") << 4 << 4 << -1;
    }

    void subProgressFollowsWindowLevel()
    {
        QFETCH(int, currentLevel);
        QFETCH(int, askingLevel);
        QFETCH(int, expected);

        BwProgressDialog window(nullptr);
        // The asking level is taken before the current level is changed, so it asks from a level
        // that may lie below or at the current one.
        BwProgressDialogSub *asking = level(window, askingLevel);
        window.setCurrentLevel(currentLevel);
        auto *sub = static_cast<BwProgressDialogSub *>(asking->getSubProgress());
        QCOMPARE(sub ? sub->level() : -1, expected);
        // Asking for a sub progress leaves the window's current level unchanged.
        QCOMPARE(window.currentLevel(), currentLevel);
    }

    void getProgressPastLastLevel()
    {
        BwProgressDialog window(nullptr);
        QVERIFY(window.getProgress());
        // LevelCount is one past the last level, where getProgress returns null.
        window.setCurrentLevel(BwProgressDialog::LevelCount);
        QCOMPARE(window.getProgress(), nullptr);
    }

    void nestedLevelsShown()
    {
        BwProgressDialog window(nullptr);
        // The constructor already shows the window.
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QString("Progress"));
        BwProgressDialogSub *top = level(window, 0);
        auto *inner = static_cast<BwProgressDialogSub *>(top->getSubProgress());
        // A level not yet started keeps its bar hidden.
        QVERIFY(inner->bar()->isHidden());

        top->setLabel("Export");
        top->setMaximum(3);
        top->start();
        // One step after start gives the value 1 checked below.
        top->step();
        inner->setLabel("Writing");
        inner->setMaximum(10);
        inner->start();
        QVERIFY(!inner->bar()->isHidden());
        inner->setValue(4);

        QCOMPARE(top->textLine()->text(), QString("Export"));
        QCOMPARE(top->bar()->value(), 1);
        QCOMPARE(top->bar()->maximum(), 3);
        QCOMPARE(inner->textLine()->text(), QString("Writing"));
        QCOMPARE(inner->bar()->value(), 4);
        QCOMPARE(inner->bar()->maximum(), 10);

        // Stopping the inner level hides both its bar and its line, while the stopped top level
        // keeps its bar shown.
        inner->stop();
        top->stop();
        QVERIFY(inner->bar()->isHidden());
        QVERIFY(inner->textLine()->isHidden());
        QVERIFY(!top->bar()->isHidden());

        // Starting again resets the value from 4 to 0.
        inner->start();
        QVERIFY(!inner->bar()->isHidden());
        QCOMPARE(inner->bar()->value(), 0);
    }

    // Opened before its operation names itself, the window is wide enough
    // for a title bar's title and buttons and for a line of the operation:
    // it neither cuts its title nor changes width when the line comes.
    void wideFromTheStart()
    {
        BwProgressDialog window(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The width is taken before any label is set and compared once the long label is shown.
        const int width = window.width();
        BwProgressDialogSub *top = level(window, 0);
        top->setLabel("Creating output 'turntable_sample_box_out.xml'");
        top->start();
        // Lets any posted layout change run before the width is compared.
        QCoreApplication::processEvents();
        QCOMPARE(window.width(), width);
        QVERIFY(top->textLine()->width() >= top->textLine()->sizeHint().width());
    }

    void headerPrecedesLabel()
    {
        BwProgressDialog window(nullptr);
        BwProgressDialogSub *top = level(window, 0);
        top->setHeader("Export");
        top->setLabel("Writing");
        // The text line joins header and label with "</br>", while label() returns the label
        // alone.
        QCOMPARE(top->textLine()->text(), QString("Export</br>Writing"));
        QCOMPARE(top->label(), QString("Writing"));
    }

    void cancelReachesEveryLevel()
    {
        BwProgressDialog window(nullptr);
        BwProgress *top = window.getProgress();
        BwProgress *inner = top->getSubProgress();
        QVERIFY(!inner->canceled());
        // One click marks every level canceled, including level 4 that was never asked for, and
        // the window stays open.
        clickCancel(window);
        QVERIFY(top->canceled());
        QVERIFY(inner->canceled());
        QVERIFY(level(window, 4)->canceled());
        QVERIFY(window.isVisible());
    }

    void cancelDuringOperation()
    {
        // The operation polls canceled(); Cancel is pressed while it runs.
        BwProgressDialog window(nullptr);
        BwProgress *progress = window.getProgress();
        // The zero-delay timer fires only once the operation processes events; done staying 0
        // shows the first step processed them and canceled() was true right after it.
        QTimer::singleShot(0, &window, [&window] { clickCancel(window); });
        progress->setMaximum(1000);
        progress->start();
        int done = 0;
        for (; done < 1000; ++done) {
            progress->step();
            if (progress->canceled())
                break;
        }
        QCOMPARE(done, 0);
        QVERIFY(window.isVisible());
    }

    void escapeAndCloseKeepWindow()
    {
        BwProgressDialog window(nullptr);
        // Escape cancels but does not close, and a later close() is refused as well.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QVERIFY(window.canceled());
        window.close();
        QVERIFY(window.isVisible());
    }

    void valueUpdatesProcessEventsAfterPause()
    {
        BwProgressDialog window(nullptr);
        BwProgress *progress = window.getProgress();
        progress->start();
        bool fired = false;
        QTimer::singleShot(0, &window, [&fired] { fired = true; });
        // After a pause of 120 ms, setValue processes pending events, so the zero-delay timer has
        // fired by the time it returns.
        QTest::qSleep(120);
        progress->setValue(1);
        QVERIFY(fired);
    }

    void errorShownInWarningBox()
    {
        BwProgressDialog window(nullptr);
        QString shownText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The warning box is modal, so the timer reads it from inside its loop and ends it with
        // its default button.
        QTimer::singleShot(0, &window, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shownText = box->text();
            icon = box->icon();
            box->defaultButton()->click();
        });
        window.getProgress()->getSubProgress()->reportError("Cannot write out.jpg");
        QCOMPARE(shownText, QString("Cannot write out.jpg"));
        QCOMPARE(icon, QMessageBox::Warning);
        // Reporting an error does not cancel the window.
        QVERIFY(!window.canceled());
    }

    void modality_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<bool>("parentVisible");
        QTest::addColumn<Qt::WindowModality>("expected");

        // The window is window-modal only under a visible parent; with no parent or a hidden one
        // it is application-modal.
        QTest::newRow("no parent") << false << false << Qt::ApplicationModal;
        QTest::newRow("hidden parent") << true << false << Qt::ApplicationModal;
        QTest::newRow("visible parent") << true << true << Qt::WindowModal;
    }

    void modality()
    {
        QFETCH(bool, withParent);
        QFETCH(bool, parentVisible);
        QFETCH(Qt::WindowModality, expected);

        QWidget parent;
        parent.setVisible(parentVisible);
        BwProgressDialog window(withParent ? &parent : nullptr);
        QCOMPARE(window.windowModality(), expected);
    }
};

QTEST_MAIN(TestBwProgressDialog)
#include "tst_bwprogressdialog.moc"

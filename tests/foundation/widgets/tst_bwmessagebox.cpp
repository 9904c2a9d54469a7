/*
 * Tests BwMessageBox's "don't show again" choice. showAndAnswer arms a zero-delay timer that can
 * only fire inside the modal loop of the box that showMessage opens; there it reads, ticks and
 * ends the box. Settings run in test mode under a fixed organization and application name and are
 * cleared before each test, so every test starts with nothing remembered. A remembered choice is
 * read as a bool under "ignoremessage/" plus the message id, or plus an id made from the text when
 * the id is empty.
 */
#include "foundation/widgets/bwmessagebox.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class TestBwMessageBox : public QObject
{
    Q_OBJECT

private:
    // Shows the message and answers the box, if one appears: ticks the check
    // box when asked, then ends it with "ok", "close" or "escape". Returns
    // whether a box was shown, and the text it showed.
    static bool showAndAnswer(const QString &text, const QString &id, bool tick,
                              const QString &how, QString *shownText = nullptr)
    {
        // Stays false when no modal BwMessageBox is active as the timer fires.
        bool shown = false;
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<BwMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = true;
            if (shownText)
                *shownText = box->findChild<QLabel *>("qt_msgbox_label")->text();
            if (tick)
                box->findChild<QCheckBox *>()->setChecked(true);
            if (how == "ok")
                box->findChild<QDialogButtonBox *>("qt_msgbox_buttonbox")->button(QDialogButtonBox::Ok)->click();
            else if (how == "close")
                box->close();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        // If showMessage opens no box it returns without running an event loop, the local timer is
        // destroyed unfired, and shown stays false.
        answer.start(0);
        BwMessageBox::showMessage(text, id);
        return shown;
    }

private slots:
    void initTestCase()
    {
        // Test mode points the settings at test locations, so the user's own settings are neither
        // read nor changed.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("DrVerhoek");
        QCoreApplication::setApplicationName("Wheelcraft");
    }

    void init()
    {
        // Clearing before each row keeps a choice stored by an earlier row from hiding the box.
        QSettings().clear();
    }

    void choiceRemembered_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("shownAgain");

        // Only a ticked box ended with OK stores the choice; closing the window or pressing Escape
        // leaves it unstored even when ticked.
        QTest::newRow("ticked, OK") << true << "ok" << false;
        QTest::newRow("not ticked, OK") << false << "ok" << true;
        QTest::newRow("ticked, window closed") << true << "close" << true;
        QTest::newRow("ticked, escape") << true << "escape" << true;
    }

    void choiceRemembered()
    {
        QFETCH(bool, tick);
        QFETCH(QString, how);
        QFETCH(bool, shownAgain);

        QString text;
        QVERIFY(showAndAnswer("Save the project first.", "projectsaved", tick, how, &text));
        QCOMPARE(text, QString("Save the project first."));
        // The stored value is the opposite of shownAgain: "ticked, OK" stores true, and the next
        // call with the same id opens no box.
        QCOMPARE(QSettings().value("ignoremessage/projectsaved", false).toBool(), !shownAgain);
        QCOMPARE(showAndAnswer("Save the project first.", "projectsaved", false, "ok"), shownAgain);
        // Other messages are not affected.
        QVERIFY(showAndAnswer("Another hint.", "quickshoottrigger", false, "ok"));
    }

    void resetWarningsShowsAgain()
    {
        QVERIFY(showAndAnswer("Hint", "projectsaved", true, "ok"));
        QVERIFY(!showAndAnswer("Hint", "projectsaved", false, "ok"));
        // Removing the whole group forgets every remembered message at once.
        QSettings().remove("ignoremessage");
        QVERIFY(showAndAnswer("Hint", "projectsaved", false, "ok"));
    }

    void idDerivedFromText()
    {
        // An empty id makes the box use one made from the text, so the same text is remembered and
        // a different text is not.
        QVERIFY(showAndAnswer("Same text", "", true, "ok"));
        QVERIFY(!showAndAnswer("Same text", "", false, "ok"));
        QVERIFY(showAndAnswer("Other text", "", false, "ok"));
        const QString id = BwMessageBox::idForText("Same text");
        QVERIFY(!id.isEmpty());
        QVERIFY(QSettings().value("ignoremessage/" + id).toBool());
    }

    // The text keeps its distance from the icon whichever side the icon is on.
    void textClearOfIcon_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void textClearOfIcon()
    {
        QFETCH(Qt::LayoutDirection, direction);
        BwMessageBox box;
        box.setLayoutDirection(direction);
        box.setText(QStringLiteral("The project must be saved before exporting the first file."));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *icon = box.findChild<QLabel *>("qt_msgboxex_icon_label");
        auto *text = box.findChild<QLabel *>("qt_msgbox_label");
        QVERIFY(!icon->pixmap().isNull());
        const QRect iconRect = icon->geometry();
        // contentsRect leaves out the label's margins; moving it by the label's position puts it
        // in the same coordinates as the icon's geometry.
        const QRect textRect = text->contentsRect().translated(text->pos());
        // The gap runs from the icon to the facing edge of the text: the text's left edge in
        // left-to-right, its right edge in right-to-left.
        const int gap = direction == Qt::LeftToRight ? textRect.left() - iconRect.right()
                                                     : iconRect.left() - textRect.right();
        QVERIFY2(gap >= 12, qPrintable(QString::number(gap)));
    }

    void digestStartingWithZeroIsNeverStored()
    {
        QString text;
        // Tries "message 0", "message 1" and so on until one has an MD5 digest whose first byte is
        // zero; idForText returns an empty id for it, so even a ticked box is not remembered and
        // shows again.
        for (int i = 0; text.isEmpty(); ++i) {
            const QString candidate = QString("message %1").arg(i);
            if (QCryptographicHash::hash(candidate.toUtf8(), QCryptographicHash::Md5).at(0) == 0)
                text = candidate;
        }
        QCOMPARE(BwMessageBox::idForText(text), QString());
        QVERIFY(showAndAnswer(text, "", true, "ok"));
        QVERIFY(showAndAnswer(text, "", false, "ok"));
    }
};

QTEST_MAIN(TestBwMessageBox)
#include "tst_bwmessagebox.moc"

/*
 * Tests that message boxes opened through appPrompts and by a progress dialog's reportError show
 * their text as written, with tag-like parts left as text, and are wide enough for their title.
 * answer runs a call that opens a modal box; a ModalBoxReader copies the box's title, shown text,
 * width and titleWidth into a Seen and ends it with Escape. init resets appPrompts so every test
 * uses the default prompts.
 */
#include "foundation/widgets/appprompts.h"
#include "foundation/bwprogress.h"
#include "foundation/widgets/bwprogressdialog.h"
#include "foundation/widgets/textmessagebox.h"
#include "modalboxreader.h"

#include <QTest>

#include <functional>

// Message boxes show file contents, paths and names as written, and leave
// room for their titles.
class TestTextMessageBox : public QObject
{
    Q_OBJECT

private:
    struct Seen
    {
        QString title;
        QString text;
        int width = 0;
        // Stays -1 when the box is not a TextMessageBox.
        int titleWidth = 0;
    };

    // Runs show, which opens a modal box, reads the box once it is active
    // and closes it with Escape.
    static Seen answer(const std::function<void()> &show)
    {
        Seen seen;
        const ModalBoxReader reader([&](QMessageBox *box) {
            auto *textBox = qobject_cast<TextMessageBox *>(box);
            seen = {box->windowTitle(), ModalBoxReader::shownText(box), box->width(),
                    textBox ? textBox->titleWidth() : -1};
            QTest::keyClick(box, Qt::Key_Escape);
        });
        show();
        // QTRY_VERIFY returns from the function it is in when it fails, so it runs in a lambda
        // returning void rather than in answer, which returns a Seen.
        [&] { QTRY_VERIFY(reader.answered()); }();
        return seen;
    }

private slots:
    void init() { appPrompts() = AppPrompts(); }

    void textShownAsWritten_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        // Texts with tags, a line break, a "<br>" and a whole page, each of which must come back
        // unchanged.
        const QStringList texts{
            QStringLiteral("The file is not a project: it holds <head> where a project holds <object>."),
            QStringLiteral("File '/tmp/<b>bold</b>/cup.sfgr' not found!"),
            QStringLiteral("first line\n<i>second</i> line <br> third"),
            QStringLiteral("<html><body>a page</body></html>"),
        };
        // Every way is paired with every text, giving 16 rows named like "warning 2".
        for (const char *way : {"message", "warning", "question", "progress"}) {
            for (int i = 0; i < texts.size(); ++i)
                QTest::addRow("%s %d", way, i) << QString::fromLatin1(way) << texts[i];
        }
    }

    void textShownAsWritten()
    {
        QFETCH(QString, way);
        QFETCH(QString, text);
        const Seen seen = answer([&] {
            if (way == QLatin1String("message"))
                appPrompts().message(nullptr, QMessageBox::Warning, QStringLiteral("T"), text, QMessageBox::Ok,
                                     QMessageBox::Ok);
            else if (way == QLatin1String("warning"))
                appPrompts().warning(nullptr, QStringLiteral("T"), text);
            else if (way == QLatin1String("question"))
                appPrompts().question(nullptr, QStringLiteral("T"), text, QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::NoButton);
            else
                BwProgressDialog().getProgress()->reportError(text);
        });
        QCOMPARE(seen.text, text);
    }

    void titleNotCut_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("long title, short text")
            << "Skin Editor: Unsaved changes in the skin of the silver cup" << "Save?";
        QTest::newRow("editor's question") << "Skin Editor: Unsaved changes" << "Save changes in the skin?";
        // A right-to-left title, measured the same way.
        QTest::newRow("right to left") << QString::fromUtf8("محرر المظاهر: تغييرات غير محفوظة") << "?";
    }

    // A title bar draws the title, commonly in bold, beside its icon and
    // buttons: the box leaves room for both.
    void titleNotCut()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        const Seen seen = answer([&] {
            appPrompts().question(nullptr, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                  QMessageBox::NoButton);
        });
        QCOMPARE(seen.title, title);
        // The title is measured in the bold title-bar font, and room for the icon and buttons is
        // taken as four line heights: with a 16 px line that is 64 px beyond the title.
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int buttons = 4 * metrics.height();
        QVERIFY2(seen.width >= metrics.horizontalAdvance(title) + buttons,
                 qPrintable(QStringLiteral("%1 px for a title of %2 px").arg(seen.width).arg(metrics.horizontalAdvance(title))));
        // The box is also no narrower than the title width it works out for itself.
        QVERIFY(seen.width >= seen.titleWidth);
    }
};

QTEST_MAIN(TestTextMessageBox)
#include "tst_textmessagebox.moc"

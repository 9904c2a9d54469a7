/*
 * Tests the about dialog: the HTML that getAboutText builds in both layout directions, the licence
 * texts that the static getLegal returns, the width of the Legal tab on screen, and the translator
 * credit under each shipped catalogue. Each test builds its own DlgObjectAbout, so no dialog state
 * carries between tests. The language is shared, though: translatorCredit switches it through
 * AppFixture::startIn, and cleanupTestCase puts English back.
 */
#include "appfixture.h"

#include "app/dlgobjectabout.h"

#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

class TestDlgObjectAbout : public QObject
{
    Q_OBJECT

private slots:
    // Runs the shared fixture setup once, before the first dialog is made.
    void initTestCase() { AppFixture::initTestCase(); }
    void aboutText_data();
    void aboutText();
    void legal_data();
    void legal();
    void legalFitsTheWindow();
    void translatorCredit_data();
    void translatorCredit();
    // translatorCredit leaves its last catalogue installed, so English is reloaded from the
    // resource folder for whatever runs after this test case.
    void cleanupTestCase() { installTranslations(QStringLiteral("en"), QStringLiteral(":/translations")); }
};

// Each row gives the layout direction, the table rows that must appear in this order, and the
// revision fragment. In right-to-left the caption cell moves after the link cell. The help row is
// matched only by a fragment because its file link is checked separately below.
void TestDlgObjectAbout::aboutText_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("revision");
    // The caption stays on the reading side.
    QTest::newRow("left to right")
        << false
        << QStringList{"<tr><td>Web:</td><td><a href=\"https://spinforge.example.org/\">https://spinforge.example.org/</a></td></tr>",
                       "<tr><td>email:</td><td><a href=\"mailto:support@spinforge.example.org\">support@spinforge.example.org</a></td></tr>",
                       "<tr><td>Help:</td><td><a href="}
        << "Revision&nbsp;10618/";
    // The right-to-left revision expects QChar(0x202D) between the prefix and the number, while
    // the left-to-right one expects none.
    QTest::newRow("right to left")
        << true
        << QStringList{"<tr><td><a href=\"https://spinforge.example.org/\">https://spinforge.example.org/</a></td><td>Web:</td></tr>",
                       "<tr><td><a href=\"mailto:support@spinforge.example.org\">support@spinforge.example.org</a></td><td>email:</td></tr>",
                       "</a></td><td>Help:</td></tr>"}
        << QStringLiteral("Revision&nbsp;") + QChar(0x202D) + QStringLiteral("10618/");
}

void TestDlgObjectAbout::aboutText()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QStringList, rows);
    QFETCH(QString, revision);
    DlgObjectAbout about;
    // The direction is set before getAboutText is called, because the expected rows differ by
    // direction.
    about.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const QString text = about.getAboutText();
    QCOMPARE(about.windowTitle(), QStringLiteral("About KARVEL Wheelcraft"));
    QVERIFY(text.startsWith(QStringLiteral("<table height=\"100%\" width=\"100%\"><tr><td align=\"center\">"
                                           "<img src=\":/images/wheelcraft_icon_128.png\"")));
    QVERIFY(text.contains(QStringLiteral("<h1>KARVEL Wheelcraft</h1><br>")));
    QVERIFY(text.contains(QStringLiteral("Version 1.3.0 64bit Linux Canon ICC<br>")));
    // The web site and the support address, then the help page that ships,
    // copied where a browser reads it.
    int at = 0;
    // at carries over from one search to the next, so each row must follow the one before it. The
    // check is at > 0 rather than >= 0 because the text starts with the table prefix, so no row
    // can sit at index 0, and a miss gives -1.
    for (const QString &row : rows) {
        at = text.indexOf(row, at);
        QVERIFY2(at > 0, qPrintable(row + QLatin1Char('\n') + text));
    }
    // The first file: link in the text must be a local file whose contents hold the
    // sequence-pattern anchor, which proves the help link reaches a real page rather than just a
    // well-formed URL.
    const QRegularExpression link(QStringLiteral("href=\"(file:[^\"]*)\""));
    const QRegularExpressionMatch match = link.match(text);
    QVERIFY(match.hasMatch());
    const QUrl help(match.captured(1));
    QVERIFY2(help.isLocalFile(), qPrintable(help.toString()));
    QVERIFY(AppFixture::readFile(help.toLocalFile()).contains("id=\"sequence-pattern\""));
    QVERIFY(text.contains(revision));
    // The build date never wraps, and no placeholder credit or commit line shows.
    const int date = text.indexOf(QStringLiteral("Build&nbsp;date:"));
    QVERIFY(date > 0);
    // The slice runs from the build-date label up to the next <br>. It must hold no plain space,
    // so only &nbsp; entities can separate its words.
    QVERIFY(!text.mid(date, text.indexOf(QStringLiteral("<br>"), date) - date).contains(QLatin1Char(' ')));
    QVERIFY(!text.contains(QStringLiteral("Your Name")));
    QVERIFY(!text.contains(QStringLiteral("Commit:")));
    // The icon named in the img tag must load from resources, not merely be referenced.
    QVERIFY(!QPixmap(QStringLiteral(":/images/wheelcraft_icon_128.png")).isNull());
}

void TestDlgObjectAbout::legal_data()
{
    // Each row names a library as its heading spells it, plus strings that must lie in its
    // section. The last string is usually the closing words of the licence.
    QTest::addColumn<QString>("library");
    QTest::addColumn<QStringList>("endings");
    // Each section ends as its licence does: the texts are whole.
    const QString lgpl21 = QStringLiteral("Ty Coon, President of Vice");
    const QString gpl3 = QStringLiteral("Public License instead of this License.  But first, please read");
    QTest::newRow("libPNG") << "libPNG" << QStringList{"3. This Copyright notice may not be removed or altered from any",
                                                       "supporting the PNG file format in commercial products"};
    QTest::newRow("zlib") << "zlib" << QStringList{"3. This notice may not be removed or altered from any source distribution."};
    QTest::newRow("libJPEG") << "libJPEG" << QStringList{"may be referred to only as", "POSSIBILITY OF SUCH DAMAGE",
                                                         "misrepresented as being the original software."};
    QTest::newRow("libTIFF") << "libTIFF" << QStringList{"OR PERFORMANCE OF THIS SOFTWARE."};
    QTest::newRow("Little CMS") << "Little CMS" << QStringList{"copies or substantial portions of the Software."};
    QTest::newRow("LibRaw") << "LibRaw" << QStringList{"LibRaw LLC", "GNU LESSER GENERAL PUBLIC LICENSE", lgpl21};
    QTest::newRow("libusb") << "libusb" << QStringList{"Daniel Drake", "GNU LESSER GENERAL PUBLIC LICENSE", lgpl21};
    QTest::newRow("XCB") << "XCB" << QStringList{"Software without prior written authorization from the"};
    QTest::newRow("Qt") << "Qt" << QStringList{"4. Combined Works.", "GNU GENERAL PUBLIC LICENSE", gpl3};
}

void TestDlgObjectAbout::legal()
{
    QFETCH(QString, library);
    QFETCH(QStringList, endings);
    const QString legal = DlgObjectAbout::getLegal();
    QVERIFY(legal.contains(QStringLiteral("Acknowledgments:")));
    QVERIFY(legal.contains(QStringLiteral("Wheelcraft uses")));
    // This name must not appear anywhere in the legal text.
    QVERIFY(!legal.contains(QStringLiteral("Spinforge")));
    // The section whose heading names the library.
    const QRegularExpression heading(QStringLiteral("<h4>([^<]*, )?%1(, [^<]*)?</h4>").arg(QRegularExpression::escape(library)));
    const int start = legal.indexOf(heading);
    QVERIFY2(start >= 0, qPrintable(library));
    // The section ends at the first </pre> after the heading, so every ending must lie within that
    // first preformatted block.
    const QString section = legal.mid(start, legal.indexOf(QStringLiteral("</pre>"), start) - start);
    for (const QString &ending : endings)
        QVERIFY2(section.contains(ending), qPrintable(ending));
}

// The Legal page is no wider than its window: the prose wraps within it and
// no licence text pushes it wider.
void TestDlgObjectAbout::legalFitsTheWindow()
{
    DlgObjectAbout dialog;
    dialog.resize(640, 480);
    // This takes the first QTabWidget in the dialog, and index 1 is taken to be the Legal tab.
    auto *tabs = dialog.findChild<QTabWidget *>();
    QVERIFY(tabs);
    // The tab is selected before show, so it gets laid out at the window's real size.
    tabs->setCurrentIndex(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *area = qobject_cast<QScrollArea *>(tabs->currentWidget());
    QVERIFY(area);
    // Layout happens after the window is exposed, so the test polls until the viewport has a
    // width.
    QTRY_VERIFY(area->viewport()->width() > 0);
    // The inner widget must be exactly as wide as the viewport. A zero horizontal scroll range
    // then confirms nothing overflows it.
    QTRY_COMPARE(area->widget()->width(), area->viewport()->width());
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
}

void TestDlgObjectAbout::translatorCredit_data()
{
    QTest::addColumn<QString>("code");
    // One row for each catalogue code, passed to AppFixture::startIn as written.
    for (const char *code : {"ar", "de", "el", "es", "fa", "fr", "it", "nl", "pl", "pt", "pt_BR", "ru", "sv", "uk",
                             "zh_CN", "zh_TW"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// A catalogue's credit names the real translators (the Spinforge team) or is
// left out; a translated placeholder ("Vertaling door uw naam.") never shows.
void TestDlgObjectAbout::translatorCredit()
{
    QFETCH(QString, code);
    // Switches the application to this catalogue before the dialog is built, so getAboutText sees
    // the translated strings.
    QVERIFY(AppFixture::startIn(code));
    DlgObjectAbout about;
    const QString text = about.getAboutText();
    const QString marker = QStringLiteral("<p style='white-space:pre'>");
    // The credit paragraph is found by its marker. If there is none, the test passes, because
    // leaving the credit out is allowed.
    const int credit = text.indexOf(marker);
    if (credit >= 0) {
        // The line starts just after the marker and runs to the next </p>. The marker is 27
        // characters long, so with the marker at 100 and </p> at 140, mid(127, 13) is taken.
        const QString line = text.mid(credit + marker.size(), text.indexOf(QStringLiteral("</p>"), credit) - credit - marker.size());
        QVERIFY2(line.contains(QStringLiteral("Spinforge")), qPrintable(line));
    }
}

QTEST_MAIN(TestDlgObjectAbout)
#include "tst_dlgobjectabout.moc"

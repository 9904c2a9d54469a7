/*
 * Builds the About window from two tabs: rich text about the program and its build, and a
 * scrollable page of licences read from the resources. Both tabs use labels from textLabel().
 * These labels do not open links themselves and pass every activated link to appPrompts().
 * getAboutText() reads this dialog's layout direction to lay out its text and tables, so it needs
 * a constructed window. getLegal() is static and needs none.
 */
#include "app/dlgobjectabout.h"

#include "foundation/widgets/appprompts.h"
#include "foundation/bwappversion.h"
#include "foundation/bwhelppage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char webAddress[] = "https://spinforge.example.org/";
const char supportAddress[] = "support@spinforge.example.org";

// Makes a rich-text label that does not wrap unless the caller turns wrapping on, as the Legal tab
// does.
QLabel *textLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::RichText);
    label->setMargin(10);
    label->setWordWrap(false);
    // Links go to the desktop's browser, never inside the program.
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external opening off, a clicked or keyboard-activated link only emits linkActivated,
    // and this handler passes its URL to appPrompts().openUrl().
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString &link) { appPrompts().openUrl(QUrl(link)); });
    return label;
}

} // namespace

DlgObjectAbout::DlgObjectAbout(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About %1").arg(appDisplayName()));
    auto *column = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);

    QLabel *about = textLabel(getAboutText(), tabs);
    about->setAutoFillBackground(false);
    tabs->addTab(about, tr("About"));

    auto *legalArea = new QScrollArea(tabs);
    QLabel *legal = textLabel(getLegal(), legalArea);
    legal->setWordWrap(true);
    legal->setAutoFillBackground(true);
    legal->setBackgroundRole(QPalette::Base);
    // The Legal label wraps, and the scroll area keeps it at the area's width, so long licence
    // text scrolls down instead of widening the window.
    legalArea->setWidget(legal);
    legalArea->setWidgetResizable(true);
    tabs->addTab(legalArea, tr("Legal"));
    column->addWidget(tabs, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    // The only button is Close, which emits rejected, so the dialog ends through reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

QString DlgObjectAbout::getAboutText()
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // In a right-to-left layout, U+202D (the left-to-right override) goes before the revision so
    // its digits and slash are not reordered.
    const QString leftToRight = rightToLeft ? QString(QChar(0x202D)) : QString();

    // The platform, then the compiled-in camera control and colour management.
    const QString version = appVersionText() + QLatin1Char(' ') + appPlatformText() + QStringLiteral(" Canon ICC");

    QString text = QStringLiteral("<h1>%1</h1><br>").arg(appDisplayName());
    text += QStringLiteral("<b>") + tr("Redide Doduv Ezeroza") + QStringLiteral("</b><br>");
    text += tr("Version %1").arg(version) + QStringLiteral("<br>");
    text += tr("Revision") + QStringLiteral("&nbsp;") + leftToRight + getSvnRevision() + QLatin1Char('/')
        + QStringLiteral(QT_VERSION_STR) + QStringLiteral("<br>");
    // Holding Shift while the text is built adds a Commit line that repeats the revision.
    if (QApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
        text += tr("Commit:") + QStringLiteral("&nbsp;") + leftToRight + getSvnRevision()
            + QStringLiteral("<br>");
    QString buildDate = QStringLiteral("Build date: %1, %2<br>").arg(QStringLiteral(__DATE__), QStringLiteral(__TIME__));
    // Non-breaking spaces keep the build date and time on one line.
    buildDate.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    text += buildDate;

    // In a right-to-left layout the two cells swap places in each row.
    const QString row = rightToLeft ? QStringLiteral("<tr><td>%2</td><td>%1</td></tr>")
                                    : QStringLiteral("<tr><td>%1</td><td>%2</td></tr>");
    const auto link = [](const QString &target, const QString &text) {
        // The target and the shown text are both HTML-escaped, so an ampersand or quote in either
        // cannot break the anchor markup.
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
    };
    text += QStringLiteral("&copy; 2009-2026 Spinforge");
    text += QStringLiteral("<table>");
    text += row.arg(tr("Web:"), link(QLatin1String(webAddress), QLatin1String(webAddress)));
    text += row.arg(tr("email:"), link(QStringLiteral("mailto:") + QLatin1String(supportAddress),
                                       QLatin1String(supportAddress)));
    // The help page is linked only where it could be written.
    const QUrl help = helpPageUrl();
    if (!help.isEmpty())
        text += row.arg(tr("Help:"), link(help.toString(QUrl::FullyEncoded), tr("Help page")));
    text += QStringLiteral("</table>");

    //: Put your name (and a link to your page) here. This will appear in the 'About' dialog
    const QString credit = QCoreApplication::translate("CurrentLanguage", "Translation by Your Name.");
    // Shown only by a catalogue that names its translator.
    if (!credit.contains(QLatin1String("Your Name")))
        text += QStringLiteral("<p style='white-space:pre'>") + credit + QStringLiteral("</p>");

    // The text goes in the right cell of an outer table whose left cell holds the program icon
    // from the resources.
    return QStringLiteral("<table height=\"100%\" width=\"100%\"><tr><td align=\"center\">"
                          "<img src=\":/images/wheelcraft_icon_128.png\" hspace=\"20\"></td><td>")
        + text + QStringLiteral("</td></tr></table>");
}

// Reads the licence page from the resources. If the file cannot be opened, the Legal tab stays
// empty.
QString DlgObjectAbout::getLegal()
{
    QFile file(QStringLiteral(":/resources/legal.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int marker = bytes.indexOf("<!-- MACAPPSTORE -->");
    // When the marker appears after the first byte, everything from the marker onward is cut off.
    if (marker > 0)
        bytes.truncate(marker);
    // Every occurrence of the one name in the page is replaced by the other.
    bytes.replace("Spinforge", "Wheelcraft");
    // Licence texts wrap too, so that none widens the page past the window.
    bytes.replace("<pre>", "<pre style=\"white-space: pre-wrap\">");
    // Each byte becomes one character, read as Latin-1.
    return QString::fromLatin1(bytes.constData());
}

void DlgObjectAbout::aboutQt()
{
    // Shows the toolkit's standard About Qt box with this window as its parent.
    QMessageBox::aboutQt(this);
}

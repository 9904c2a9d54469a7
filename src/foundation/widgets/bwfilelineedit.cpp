/*
 * Line edit for a file or folder name: names from a file dialog or a drop are stored as
 * base-relative text, and the text is turned back into a full path to start the dialog or reveal
 * the file. The dialog path ends by emitting editingFinished, a drop by emitting fileDropped. Base
 * path, filter, caption and modes are read afresh on every action.
 */
#include "foundation/widgets/bwfilelineedit.h"

#include "foundation/bwsystemhelpers.h"
#include "foundation/widgets/bwrevealmenu.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

QStringList bw_clean_filter_list(const QString &filter)
{
    // Captures the text inside the trailing parentheses; being static, it is compiled only once.
    static const QRegularExpression group(
        QStringLiteral(R"(^(.*)\(([a-zA-Z0-9_.*? +;#\-\[\]@\{\}/!<>\$%&=^~:\|]*)\)$)"));
    QString patterns = filter;
    const QRegularExpressionMatch match = group.match(filter);
    // Without parentheses the whole string is the pattern list, so "*.txt" gives just *.txt.
    if (match.hasMatch())
        patterns = match.captured(2);
    return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

BwFileLineEdit::BwFileLineEdit()
{
    // The button gets no parent here; it stays owned by this edit until the owner puts it in a
    // layout.
    m_openButton = new QPushButton(tr("Open..."));
    // Neither default nor auto-default, so Return in a dialog does not open the file dialog.
    m_openButton->setDefault(false);
    m_openButton->setAutoDefault(false);
    setAcceptDrops(true);
    connect(m_openButton, &QPushButton::clicked, this, &BwFileLineEdit::openFileDialog);
    connect(this, &QLineEdit::textChanged, this, &BwFileLineEdit::updateToolTip);
}

BwFileLineEdit::~BwFileLineEdit()
{
    // Once placed, the button belongs to the owner's widget; otherwise to us.
    if (m_openButton && !m_openButton->parent())
        delete m_openButton;
}

QString BwFileLineEdit::relativeName(const QString &name) const
{
    // Names stay as given when the base is empty, a resource path or itself relative.
    if (m_basePath.isEmpty() || m_basePath.startsWith(QLatin1Char(':'))
        || QDir::isRelativePath(m_basePath))
        return name;
    const QString candidate = QDir(m_basePath).relativeFilePath(name);
    // Base /a/b with /a/c/f gives ../c/f, which is kept; /x/f gives ../../x/f, so the absolute
    // name is kept instead.
    if (candidate.startsWith(QLatin1String("../..")))
        return name;
    return candidate;
}

void BwFileLineEdit::setRawFilename(const QString &name)
{
    setText(QDir::toNativeSeparators(relativeName(name)));
}

QString BwFileLineEdit::withBase(const QString &name) const
{
    if (m_basePath.isEmpty() || !QDir::isRelativePath(name))
        return name;
    // Joins with exactly one slash: base /p and name f give /p/f.
    return m_basePath.endsWith(QLatin1Char('/')) ? m_basePath + name
                                                 : m_basePath + QLatin1Char('/') + name;
}

QString BwFileLineEdit::startPath() const
{
    QString start = QDir::fromNativeSeparators(text());
    start = start.isEmpty() ? m_basePath : withBase(start);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (start.isEmpty())
        return documents;
    // Reached when the base is relative or empty and the text relative: the path is resolved
    // against the documents folder.
    if (QDir::isRelativePath(start))
        return QDir::cleanPath(QDir(documents).absoluteFilePath(start));
    return start;
}

void BwFileLineEdit::openFileDialog()
{
    const QString start = startPath();
    if (m_folderMode) {
        const QString folder = QFileDialog::getExistingDirectory(this, m_caption, start,
                                                                 QFileDialog::ShowDirsOnly);
        if (folder.isEmpty())
            return;
        QString path = folder;
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        // The appended file name lets relativeName treat the folder like a file; path() then
        // strips it again, so folder /a/b/c under base /a/b is shown as c.
        path += QLatin1String("dummy.xml");
        setText(QDir::toNativeSeparators(QFileInfo(relativeName(path)).path()));
    } else {
        const QString name = m_openMode
            ? QFileDialog::getOpenFileName(this, m_caption, start, m_filter)
            : QFileDialog::getSaveFileName(this, m_caption, start, m_filter);
        // A cancelled dialog returns an empty name, leaving the text unchanged and emitting
        // nothing.
        if (name.isEmpty())
            return;
        setRawFilename(name);
    }
    // setText does not emit editingFinished, so it is emitted here for whoever reads the value on
    // that signal.
    emit editingFinished();
}

void BwFileLineEdit::updateToolTip()
{
    setToolTip(text());
}

void BwFileLineEdit::openInFinder()
{
    const QString name = QDir::fromNativeSeparators(text());
    if (name.isEmpty())
        return;
    showInFinder(this, withBase(name));
}

void BwFileLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (text().isEmpty()) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    execRevealMenu(event->globalPos(), this, [this] { openInFinder(); });
}

void BwFileLineEdit::dragEnterEvent(QDragEnterEvent *event)
{
    QStringList patterns;
    // Patterns are gathered from every ";;" group; an empty filter yields none, so no drop is ever
    // accepted.
    for (const QString &group : m_filter.split(QLatin1String(";;")))
        patterns += bw_clean_filter_list(group);
    patterns.removeDuplicates();

    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Only the first URL's file name is tested, case-insensitively; without a match the drag is
    // left unaccepted and refused.
    const QString fileName = QFileInfo(urls.first().toLocalFile()).fileName();
    for (const QString &pattern : std::as_const(patterns)) {
        const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                          QRegularExpression::CaseInsensitiveOption);
        if (wildcard.match(fileName).hasMatch()) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
            return;
        }
    }
}

void BwFileLineEdit::dragMoveEvent(QDragMoveEvent *event)
{
    // Only drags accepted in dragEnterEvent get here.
    event->acceptProposedAction();
}

void BwFileLineEdit::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Drops emit fileDropped rather than editingFinished.
    setRawFilename(urls.first().toLocalFile());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit fileDropped();
}

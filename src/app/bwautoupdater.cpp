/*
 * Checks an RSS update feed for a newer release and offers it in a dialog. checkForUpdates()
 * fetches the feed, its finished handler hands the bytes to checkUpdateDone(), which picks a
 * release with parseFeed() and readItem() and then shows the dialog, tells the user nothing is
 * new, or stays silent; checkFinished is emitted once each check ends. m_newest carries the chosen
 * release to the dialog's buttons: download opens its address, skip stores its version in the
 * settings, later only rejects the dialog. The interactive flag decides whether failures and "no
 * update" get a message box and whether a skipped version is respected.
 */
#include "app/bwautoupdater.h"

#include "foundation/bwappversion.h"
#include "foundation/widgets/appprompts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Releases are offered for download only over a secure connection.
bool isSecureDownload(const QString &address)
{
    // The address must parse, use https and name a host; a download address failing this keeps its
    // item out of parseFeed()'s choice.
    const QUrl url(address);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool isWebLink(const QUrl &url)
{
    return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
}

// The feed is parsed without namespace processing, so sparkle elements and attributes are matched
// by their literal prefixed names. Only an enclosure without a sparkle:os attribute is read, and
// if several qualify the last one wins; a missing or non-numeric sparkle:version gives 0.
UpdateRelease readItem(const QDomElement &item)
{
    UpdateRelease release;
    for (QDomElement child = item.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("title")) {
            release.title = child.text().trimmed();
        } else if (tag == QLatin1String("description")) {
            release.description = child.text().trimmed();
        } else if (tag == QLatin1String("sparkle:releaseNotesLink")) {
            release.releaseNotesLink = child.text().trimmed();
        } else if (tag == QLatin1String("enclosure") && child.attribute(QStringLiteral("sparkle:os")).isEmpty()) {
            release.version = child.attribute(QStringLiteral("sparkle:version")).toInt();
            release.displayVersion = child.attribute(QStringLiteral("sparkle:shortVersionString"));
            release.downloadUrl = child.attribute(QStringLiteral("url"));
        }
    }
    // Without sparkle:shortVersionString the number itself is shown, e.g. version 1400 displays as
    // "1400".
    if (release.displayVersion.isEmpty())
        release.displayVersion = QString::number(release.version);
    return release;
}

} // namespace

AutoUpdater::~AutoUpdater() = default;

BwAutoUpdater::BwAutoUpdater(const QString &feedUrl, const QString &currentVersion, QObject *parent)
    : QObject(parent)
    , m_feedUrl(feedUrl)
    , m_network(new QNetworkAccessManager(this))
{
    // Every 'm' and 's' is dropped before conversion, so "1234M" gives 1234; any other text that
    // is not a plain number, such as "1234:1240", makes toUInt() return 0, and then every release
    // above 0 counts as newer.
    QString digits = currentVersion.toLower();
    digits.remove(QLatin1Char('m')).remove(QLatin1Char('s'));
    m_currentVersion = int(digits.toUInt());
}

QString BwAutoUpdater::getOsString()
{
    return QStringLiteral("linux64");
}

bool BwAutoUpdater::isAllowedFeedUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QString host = url.host();
    return url.scheme() == QLatin1String("http")
           && (host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost"));
}

UpdateRelease BwAutoUpdater::parseFeed(const QByteArray &feed, int currentVersion)
{
    UpdateRelease best;
    QDomDocument document;
    if (!document.setContent(feed, false))
        return best;
    const QDomElement root = document.documentElement();
    // A document whose root is not rss yields the default release; an item counts only when its
    // version is above both the running one and the best so far and its download address passes
    // isSecureDownload().
    if (root.tagName() != QLatin1String("rss"))
        return best;
    const QDomElement channel = root.firstChildElement(QStringLiteral("channel"));
    for (QDomElement item = channel.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        const UpdateRelease release = readItem(item);
        // Of equal versions the first one wins.
        if (release.version > currentVersion && release.version > best.version
            && isSecureDownload(release.downloadUrl))
            best = release;
    }
    return best;
}

void BwAutoUpdater::checkForUpdates()
{
    // A check still running is aborted; its finished handler then finds that m_reply no longer
    // points to it and returns without reporting.
    if (m_reply)
        m_reply->abort();
    if (!isAllowedFeedUrl(m_feedUrl)) {
        if (interactive)
            informUser(QCoreApplication::translate("BwAutoUpdater", "The update address must use HTTPS."));
        emit checkFinished();
        return;
    }
    QUrl url = m_feedUrl;
    // The query replaces any query the feed address had, giving "?os=linux64&".
    url.setQuery(QStringLiteral("os=%1&").arg(getOsString()));
    QNetworkRequest request(url);
    // Redirects are followed only when they do not lead from https to http; a transfer that stalls
    // for 30 seconds is aborted and arrives as an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    m_reply = m_network->get(request);
    QNetworkReply *reply = m_reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        m_pendingFeed = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        checkUpdateDone(reply->error() != QNetworkReply::NoError);
    });
}

void BwAutoUpdater::checkUpdateDone(bool error)
{
    if (error) {
        if (interactive)
            informUser(QCoreApplication::translate("BwAutoUpdater", "Connection Error"));
        emit checkFinished();
        return;
    }
    QDomDocument document;
    // A feed that is not well-formed XML ends the check without any message, even an interactive
    // one.
    if (!document.setContent(m_pendingFeed, false)) {
        emit checkFinished();
        return;
    }
    const UpdateRelease release = parseFeed(m_pendingFeed, m_currentVersion);
    m_newest = release;
    // Skipping applies only to automatic checks: with 1300 skipped, a feed whose best is 1300
    // shows nothing while one offering 1310 shows the dialog; an interactive check compares with
    // 0, so any release found is shown.
    const int skipped = interactive ? 0 : QSettings().value(QStringLiteral("versioncheck/skipversion"), 0).toInt();
    if (release.version > 0 && skipped < release.version)
        showDialog();
    else if (interactive)
        informUser(QCoreApplication::translate("BwAutoUpdater", "No updates available."));
    emit checkFinished();
}

void BwAutoUpdater::informUser(const QString &text)
{
    QMessageBox::information(nullptr, QCoreApplication::translate("BwAutoUpdater", "Software Update"), text, QMessageBox::Ok);
}

void BwAutoUpdater::showDialog()
{
    // Only one update dialog at a time: an earlier one still recorded is closed, and
    // WA_DeleteOnClose deletes each dialog once it is closed.
    if (m_window)
        m_window->close();
    auto *window = new QDialog;
    m_window = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QCoreApplication::translate("BwAutoUpdater", "Software Update"));
    window->resize(600, 400);

    auto *icon = new QLabel(window);
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    auto *iconColumn = new QVBoxLayout;
    iconColumn->addWidget(icon);
    iconColumn->addStretch(10);

    const QString name = appDisplayName();
    // The name is escaped because the headline is rich text; the version line is plain text, so
    // the feed's displayVersion appears literally.
    auto *headline = new QLabel(QCoreApplication::translate("BwAutoUpdater", "<b>There is a new version of %1 available!</b>").arg(name.toHtmlEscaped()), window);
    auto *versionLine = new QLabel(QCoreApplication::translate("BwAutoUpdater", "%1 Version %2 is now available.").arg(name, m_newest.displayVersion), window);
    versionLine->setTextFormat(Qt::PlainText);

    // Rich text only: no scripts run and nothing is fetched.
    auto *notes = new QTextBrowser(window);
    // The browser opens no link itself: each click goes to linkClicked(). Relative release-notes
    // links are resolved against the feed address, which is also the document's base URL.
    notes->setOpenLinks(false);
    notes->setSearchPaths({});
    connect(notes, &QTextBrowser::anchorClicked, this, &BwAutoUpdater::linkClicked);
    QString html = QStringLiteral("<span style=\"font-family: helvetica, arial, sans-serif;\">%1</span>").arg(m_newest.description);
    if (!m_newest.releaseNotesLink.isEmpty()) {
        const QUrl link = m_feedUrl.resolved(QUrl(m_newest.releaseNotesLink));
        html += QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                    .arg(link.toString(QUrl::FullyEncoded).toHtmlEscaped(), QCoreApplication::translate("BwAutoUpdater", "Release notes"));
    }
    notes->document()->setBaseUrl(m_feedUrl);
    notes->setHtml(html);

    auto *buttons = new QDialogButtonBox(window);
    QPushButton *download = buttons->addButton(QCoreApplication::translate("BwAutoUpdater", "Download Update"), QDialogButtonBox::YesRole);
    QPushButton *skip = buttons->addButton(QCoreApplication::translate("BwAutoUpdater", "Skip This Version"), QDialogButtonBox::DestructiveRole);
    QPushButton *later = buttons->addButton(QCoreApplication::translate("BwAutoUpdater", "Remind Me Later"), QDialogButtonBox::RejectRole);
    // Only "Remind Me Later" is the default button, so pressing Enter postpones instead of
    // downloading or skipping.
    for (QPushButton *button : {download, skip, later})
        button->setAutoDefault(false);
    later->setDefault(true);
    connect(download, &QPushButton::clicked, this, &BwAutoUpdater::downloadVersion);
    connect(skip, &QPushButton::clicked, this, &BwAutoUpdater::skipVersion);
    connect(later, &QPushButton::clicked, window, &QDialog::reject);

    auto *textColumn = new QVBoxLayout;
    textColumn->addWidget(headline);
    textColumn->addWidget(versionLine);
    textColumn->addWidget(notes, 1);
    textColumn->addWidget(buttons);
    auto *layout = new QHBoxLayout(window);
    layout->addLayout(iconColumn);
    layout->addLayout(textColumn, 1);
    window->show();
}

void BwAutoUpdater::downloadVersion()
{
    appPrompts().openUrl(QUrl(m_newest.downloadUrl));
    if (m_window)
        m_window->close();
    // After the download address is opened, every top-level window of the application is asked to
    // close.
    QApplication::closeAllWindows();
}

void BwAutoUpdater::skipVersion()
{
    if (m_window)
        m_window->reject();
    // Later automatic checks stay silent until the feed offers a version above this one.
    QSettings().setValue(QStringLiteral("versioncheck/skipversion"), m_newest.version);
}

void BwAutoUpdater::linkClicked(const QUrl &url)
{
    // Links of any other scheme are ignored.
    if (isWebLink(url))
        appPrompts().openUrl(url);
}

#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// An update check: finds out whether a newer version was published and
// offers it to the user.
class AutoUpdater
{
public:
    virtual ~AutoUpdater();
    // Starts a check and returns at once; the outcome is shown to the user.
    virtual void checkForUpdates() = 0;

    // Asked for by the user: failures and "no update" are shown too, and a
    // skipped version is offered again.
    bool interactive = true;
};

// One release offered by the feed.
struct UpdateRelease
{
    int version = 0;
    QString displayVersion;
    QString title;
    QString description;
    QString releaseNotesLink;
    QString downloadUrl;
};

// Reads an appcast feed over HTTPS, picks the newest release above the
// running version and shows the update window. Nothing is downloaded or run:
// "Download Update" opens the download address in the web browser.
class BwAutoUpdater : public QObject, public AutoUpdater
{
    Q_OBJECT

public:
    // currentVersion: a revision text; letters m and s are ignored (10618M is 10618).
    BwAutoUpdater(const QString &feedUrl, const QString &currentVersion, QObject *parent = nullptr);

    void setFeedUrl(const QString &feedUrl) { m_feedUrl = QUrl(feedUrl); }
    void checkForUpdates() override;
    void showDialog();
    static QString getOsString();

    // The newest release of feed above currentVersion with an enclosure for
    // every system and a secure download address; version 0 when none.
    static UpdateRelease parseFeed(const QByteArray &feed, int currentVersion);
    // Addresses the checker talks to: HTTPS, or plain HTTP to this machine only.
    static bool isAllowedFeedUrl(const QUrl &url);

    int currentVersion() const { return m_currentVersion; }
    const UpdateRelease &newest() const { return m_newest; }
    QDialog *updateWindow() const { return m_window; }

signals:
    // A check ended, with or without an update window.
    void checkFinished();

public slots:
    void checkUpdateDone(bool error);
    void downloadVersion();
    void skipVersion();
    void linkClicked(const QUrl &url);

private:
    void informUser(const QString &text);

    QUrl m_feedUrl;
    int m_currentVersion = 0;
    UpdateRelease m_newest;
    QNetworkAccessManager *m_network;
    QByteArray m_pendingFeed;
    QPointer<QNetworkReply> m_reply;
    QPointer<QDialog> m_window;
};

/*
 * Keeps the update-check schedule and the tile-cache budget in the application settings.
 * scheduleUpdateCheck() only sets flagCheckVersion. runDueUpdateCheck(), called from the main
 * window's timer, clears the flag and starts the check, so the check begins after the window is
 * built and only once per scheduling.
 */
#include "app/firststart.h"

#include "foundation/bwappversion.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"
#include "app/bwautoupdater.h"
#include "foundation/bwsystemhelpers.h"
#include "image/bwtiledimagemanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSettings>

bool flagCheckVersion = false;

namespace {

bool checkForBetaVersions()
{
    return QSettings().value(QStringLiteral("versioncheck/enabledbeta"), false).toBool();
}

} // namespace

void scheduleUpdateCheck(qint64 nowSecs)
{
    QSettings settings;
    // 86400 seconds is one day and 604800 is one week.
    const qint64 interval = checkForBetaVersions() ? 86400 : 604800;
    // With no stored time, last is 0, so on a first start the interval has passed.
    const qint64 last = settings.value(QStringLiteral("versioncheck/lastcheck"), 0).toUInt();
    // Without a feed there is nothing to ask.
    if (nowSecs > last + interval && settings.value(QStringLiteral("versioncheck/enabled"), true).toBool()
        && !updateFeedUrl().isEmpty()) {
        // The time is stored when the check is scheduled, so a check that fails later still waits
        // a full interval before the next one.
        settings.setValue(QStringLiteral("versioncheck/lastcheck"), quint64(nowSecs));
        flagCheckVersion = true;
    }
}

void runDueUpdateCheck()
{
    if (!flagCheckVersion)
        return;
    // The flag is cleared before the check starts, so the next timer tick does not start another.
    flagCheckVersion = false;
    startUpdateCheck(true);
}

QString updateFeedUrl()
{
    return QSettings().value(QStringLiteral("versioncheck/url")).toString();
}

QString noUpdateFeedText()
{
    return QCoreApplication::translate("BwAutoUpdater", "No update feed is set. Enter the feed's address as "
                                                        "\"url\" in the [versioncheck] section of %1.")
        .arg(isolatedPath(QSettings().fileName()));
}

void startUpdateCheck(bool autoCheck)
{
    const QString feed = updateFeedUrl();
    if (feed.isEmpty()) {
        if (!autoCheck)
            appPrompts().warning(nullptr, QCoreApplication::translate("BwAutoUpdater", "Software Update"),
                                 noUpdateFeedText());
        return;
    }
    // One checker for the program's life; a new check replaces its results.
    static BwAutoUpdater *updater = nullptr;
    if (!updater)
        updater = new BwAutoUpdater(feed, getSvnRevision(), qApp);
    else
        updater->setFeedUrl(feed);
    updater->interactive = !autoCheck;
    updater->checkForUpdates();
}

void updateHintSize()
{
    int mb = QSettings().value(QStringLiteral("general/memory"), 300).toInt();
    // The value 300 means automatic: mb becomes a quarter of the default cache size, and the limit
    // stored below is four times mb, which brings it back to about the default. A setting of 500
    // gives a limit of 2000.
    if (mb == 300)
        mb = BwTiledImageManager::defaultCacheSize() / 4;
    tiledImageManager.limit.store(mb * 4);
    qDebug().noquote() << QStringLiteral("Total Memory: %1 MB").arg(getTotalSystemMemory() >> 20);
    qDebug().noquote() << QStringLiteral("Memory Hint : %1 MB").arg(mb);
}

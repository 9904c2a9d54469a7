#include "skineditor/preview/bwwebpage.h"

#include "foundation/widgets/appprompts.h"

#include <QDebug>

namespace {

// Receives the first navigation of a window the page asked to open, hands
// it to the desktop when the user may follow it, and goes away.
class DesktopForwardPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool) override
    {
        // A window opened from a click arrives as a typed or link navigation.
        if (type == NavigationTypeTyped)
            type = NavigationTypeLinkClicked;
        if (BwWebPage::opensOnDesktop(url, type))
            appPrompts().openUrl(url);
        deleteLater();
        return false;
    }
};

} // namespace

BwWebPage::BwWebPage(QObject *parent)
    : QWebEnginePage(parent)
{
}

void BwWebPage::loadOwnPage(const QUrl &url)
{
    m_ownPage = url;
    load(url);
}

bool BwWebPage::opensOnDesktop(const QUrl &url, NavigationType type)
{
    if (type != NavigationTypeLinkClicked || !url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

bool BwWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame && url == m_ownPage && type != NavigationTypeLinkClicked)
        return true;
    if (opensOnDesktop(url, type))
        appPrompts().openUrl(url);
    return false;
}

QWebEnginePage *BwWebPage::createWindow(WebWindowType)
{
    return new DesktopForwardPage(profile(), this);
}

void BwWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int lineNumber,
                                         const QString &sourceID)
{
    qDebug() << QStringLiteral("%1 line %2: %3").arg(sourceID).arg(lineNumber).arg(message);
}

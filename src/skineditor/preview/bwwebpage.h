#pragma once

#include <QUrl>
#include <QWebEnginePage>

// The preview's page: it shows only the page it was told to load. Links
// the user follows to http, https or mailto addresses open in the desktop's
// browser (the user is told when none starts); every other navigation is
// refused. Script console messages go to the log.
class BwWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit BwWebPage(QObject *parent = nullptr);

    // Loads url as the page's own content.
    void loadOwnPage(const QUrl &url);

    // True for a navigation the user started that may open on the desktop.
    static bool opensOnDesktop(const QUrl &url, NavigationType type);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;

private:
    QUrl m_ownPage;
};

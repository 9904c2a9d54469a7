/*
 * Builds the window of the integrated web server and owns its one BwHttpServer, which it replaces
 * on each restart. Folders and packages are registered on that server under prefixes, and dropped
 * local files share their folders. The server's logMsg signal feeds the log view through
 * addLogMsg, and each new server is connected again. The port and local-only settings are read on
 * each restart, while the speed limit is saved whenever it changes and is passed to every new
 * server.
 */
#include "webserver/widgets/bwwebserverdialog.h"

#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/zipfile.h"
#include "webserver/bwhttpserver.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

BwWebServerDialog *dlgWebserver = nullptr;

namespace {
// Only this many URLs of one drop are looked at; the rest are ignored.
constexpr int MaxDroppedUrls = 32;
// The log view keeps at most this many lines; QPlainTextEdit drops the oldest beyond it.
constexpr int MaxLogLines = 10000;
}

BwWebServerDialog::BwWebServerDialog(QWidget *parent)
    : BwDialog(parent)
{
    setAcceptDrops(true);
    setWindowTitle(tr("Integrated Web Server"));
    setMinimumWidth(600);

    m_addressLabel = new QLabel;
    m_addressLabel->setTextFormat(Qt::RichText);
    m_addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                            | Qt::LinksAccessibleByKeyboard);
    m_addressLabel->setOpenExternalLinks(true);

    m_speedLimitSpin = new QSpinBox;
    // 0 means no limit and is shown as "none" through the special value text.
    m_speedLimitSpin->setRange(0, 100000);
    m_speedLimitSpin->setSingleStep(10);
    m_speedLimitSpin->setSpecialValueText(tr("none"));
    // The saved value is restored before valueChanged is connected below, so changeSpeedLimit
    // never runs while m_server is still null.
    m_speedLimitSpin->setValue(QSettings().value(QStringLiteral("webserver/speedlimit"), 0).toInt());

    auto *restart = new QPushButton(tr("Restart Server"));
    auto *frame = new QFrame;
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(new QLabel(tr("Speed Limit:")));
    frameLayout->addWidget(m_speedLimitSpin);
    frameLayout->addWidget(new QLabel(tr("kByte/s")));
    frameLayout->addWidget(restart);

    auto *top = new QHBoxLayout;
    top->addWidget(m_addressLabel, 1);
    top->addWidget(frame, 0, Qt::AlignRight | Qt::AlignTop);

    m_logView = new QPlainTextEdit;
    m_logView->setReadOnly(true);
    m_logView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_logView->setMaximumBlockCount(MaxLogLines);
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    m_logView->setFont(font);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_logView, 1);
    layout->addWidget(buttons);

    connect(restart, &QPushButton::clicked, this, &BwWebServerDialog::restartWebserver);
    // Enter presses no button: a restart drops every client, and like the
    // program's other tool windows this one stays open until closed.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    connect(m_speedLimitSpin, &QSpinBox::valueChanged, this, &BwWebServerDialog::changeSpeedLimit);

    // The server must exist before loadSettings or any setBasePath or addPackage call, since those
    // use m_server without a check.
    restartWebserver();
    loadSettings(QStringLiteral("webserver"));
}

QString BwWebServerDialog::createPrefix(const QString &path)
{
    return BwHttpServer::createPrefix(path);
}

// Refuses relative paths with an empty prefix. A path that already has a prefix keeps it and is
// not registered again, but the status is refreshed either way.
QString BwWebServerDialog::setBasePath(const QString &path)
{
    if (QDir::isRelativePath(path))
        return QString();
    QString prefix = m_server->prefixOf(path);
    if (prefix.isEmpty()) {
        prefix = createPrefix(path);
        m_server->registerFolder(prefix, path);
        addLogMsg(QLatin1String("New base path: ") + path + QLatin1String(" -> ") + prefix);
    }
    updateStatus();
    return prefix;
}

// Takes only absolute paths ending in bwpkg or zip, in any case. Unlike a folder, a known package
// gets a fresh archive opened and registered under its old prefix, so a changed package file is
// read again.
QString BwWebServerDialog::addPackage(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (QDir::isRelativePath(path) || (suffix != QLatin1String("bwpkg") && suffix != QLatin1String("zip")))
        return QString();
    QString prefix = m_server->prefixOf(path);
    if (prefix.isEmpty()) {
        prefix = createPrefix(path);
        addLogMsg(QLatin1String("New package path: ") + path + QLatin1String(" -> ") + prefix);
    } else {
        addLogMsg(QLatin1String("Updated package path: ") + path + QLatin1String(" -> ") + prefix);
    }
    QSharedPointer<ZipFile> archive(new ZipFile);
    archive->open(path);
    m_server->registerPackage(prefix, path, archive);
    updateStatus();
    return prefix;
}

quint16 BwWebServerDialog::port() const
{
    // Gives 0 while there is no server or it failed to listen.
    return m_server && m_server->isListening() ? m_server->serverPort() : 0;
}

void BwWebServerDialog::addLogMsg(const QString &message)
{
    m_logView->appendPlainText(message);
}

void BwWebServerDialog::updateStatus()
{
    const QString port = QString::number(m_server->serverPort());
    // The address reads left to right in every language.
    const auto line = [&port](const QString &host) {
        const QString address = QStringLiteral("http://%1:%2/").arg(host, port).toHtmlEscaped();
        return tr("Address: %1").arg(QStringLiteral("<a href=\"%1\">%2</a>").arg(address, leftToRightRun(address)))
            + QStringLiteral("<br>\n");
    };
    QString text;
    if (m_server->serverAddress().toString() == QLatin1String("0.0.0.0")) {
        const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
        for (const QHostAddress &address : addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol
                && address.toString() != QLatin1String("127.0.0.1") && addresses.size() > 1)
                text += line(address.toString());
        }
    } else {
        text = line(m_server->serverAddress().toString());
    }
    m_addressLabel->setText(text);
}

void BwWebServerDialog::restartWebserver()
{
    // Closing and deleting the old server drops its clients before the new one is made.
    if (m_server) {
        m_server->close();
        delete m_server;
        addLogMsg(QStringLiteral("Restarting Server"));
    }
    m_server = new BwHttpServer(this);

    QSettings settings;
    // Port 0, the default, lets the system pick a free port, which updateStatus then shows.
    const quint16 port = quint16(settings.value(QStringLiteral("webserver/port"), 0).toUInt());
    const bool localOnly = settings.value(QStringLiteral("webserver/localonly"), true).toBool();
    const QHostAddress address(localOnly ? QHostAddress::LocalHost : QHostAddress::AnyIPv4);
    // On failure the new server is still kept, so port() returns 0 until the next restart.
    if (m_server->listen(address, port)) {
        addLogMsg(QStringLiteral("Listening on %1 port %2")
                      .arg(m_server->serverAddress().toString())
                      .arg(m_server->serverPort()));
    } else {
        addLogMsg(QStringLiteral("Error: %1").arg(m_server->errorString()));
        appPrompts().message(nullptr, QMessageBox::Critical, tr("Integrated Web Server"),
                             tr("Web Server Error: %1").arg(m_server->errorString()), QMessageBox::Ok, QMessageBox::Ok);
    }
    connect(m_server, &BwHttpServer::logMsg, this, &BwWebServerDialog::addLogMsg);
    // Each new server starts with the limit currently shown in the spin box.
    m_server->setSpeedLimit(m_speedLimitSpin->value());
    updateStatus();
}

void BwWebServerDialog::changeSpeedLimit(int kBytePerSecond)
{
    // The new limit is saved first and then applied to the running server.
    QSettings().setValue(QStringLiteral("webserver/speedlimit"), kBytePerSecond);
    m_server->setSpeedLimit(kBytePerSecond);
}

void BwWebServerDialog::closeEvent(QCloseEvent *event)
{
    BwDialog::closeEvent(event);
    qDebug() << "close server window";
}

void BwWebServerDialog::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void BwWebServerDialog::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void BwWebServerDialog::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    const QList<QUrl> urls = event->mimeData()->urls().mid(0, MaxDroppedUrls);
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        // A folder is shared itself, while a file shares the folder it is in. For example,
        // dropping /home/u/site/index.html registers /home/u/site.
        setBasePath(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    }
    event->acceptProposedAction();
}

void BwWebServerDialog::showEvent(QShowEvent *event)
{
    BwDialog::showEvent(event);
    // The log is cleared each time the dialog is shown, so messages from before it was reopened
    // are gone.
    m_logView->clear();
    // The log's heading stays in English in every language.
    addLogMsg(QStringLiteral("Web server log"));
}

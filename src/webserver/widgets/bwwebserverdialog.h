#pragma once

#include "foundation/widgets/bwdialog.h"

class BwHttpServer;
class QLabel;
class QPlainTextEdit;
class QSpinBox;

// The "Integrated Web Server" window: owns the preview server, starts it
// with the port and binding of the settings, shows its addresses and log,
// sets the bandwidth limit and registers folders and packages. Hiding the
// window keeps the server running.
class BwWebServerDialog : public BwDialog
{
    Q_OBJECT

public:
    explicit BwWebServerDialog(QWidget *parent = nullptr);

    // Registers a folder; returns its prefix, or "" for a relative path.
    QString setBasePath(const QString &path);
    // Registers and loads a ".bwpkg" or ".zip" package; returns its prefix,
    // or "" when refused.
    QString addPackage(const QString &path);
    // The listening port; 0 while the server does not listen.
    quint16 port() const;
    // The current server, replaced by every restart (request hooks go here).
    BwHttpServer *server() const { return m_server; }

    static QString createPrefix(const QString &path);

public slots:
    void addLogMsg(const QString &message);
    void updateStatus();
    void restartWebserver();
    void changeSpeedLimit(int kBytePerSecond);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    BwHttpServer *m_server = nullptr;
    QPlainTextEdit *m_logView;
    QSpinBox *m_speedLimitSpin;
    QLabel *m_addressLabel;
};

// The one web server window of the application; null until first needed.
extern BwWebServerDialog *dlgWebserver;

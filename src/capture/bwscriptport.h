#pragma once

#include <QByteArray>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>

// A serial port for turntable scripts, on POSIX termios. Polling only: the
// reading calls return what has arrived, waiting 1 ms at a time, and stop
// early when the script's call runs out of time; the script's events are
// handled while they wait and as the polls return (BwScriptEvents).
// Received bytes reach scripts as Latin-1 strings, one character per byte,
// so toString() and string operations work on them. Only character devices
// are opened; baud rates other than the standard ones are refused with a
// script error.
class BwScriptPort : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString portName READ portName WRITE setPortName)
    Q_PROPERTY(int boudRate READ boudRate WRITE setBoudRate)
    Q_PROPERTY(QString config READ config WRITE setConfig)
    Q_PROPERTY(bool isOpen READ isOpen)

public:
    explicit BwScriptPort(QObject *parent = nullptr);
    ~BwScriptPort() override;

    // The baud rates a port accepts.
    static const QList<int> &supportedBaudRates();

    QString portName() const { return m_portName; }
    void setPortName(const QString &name) { m_portName = name; }
    int boudRate() const { return m_baudRate; }
    // False, changing nothing, for a rate that is not supported.
    bool trySetBaudRate(int rate);
    void setBoudRate(int rate);
    QString config() const;
    void setConfig(const QString &config);
    bool isOpen() const { return m_fd >= 0; }

public slots:
    bool open();
    void close();
    int sendChar(char ch);
    int sendString(const QString &text);
    int sendUtf8String(const QString &text);
    int sendData(const QJSValue &data);
    int bytesAvailable();
    void sleep(int ms);
    QString readAll();
    QString readRawData(int mstimeout, int len);
    QVariantList readRawDataArray(int mstimeout, int len);
    QString readLine(int mstimeout, const QString &endSeq = QStringLiteral("\n"), bool keepEnd = true);
    bool hasLine(const QString &endSeq = QStringLiteral("\n"));
    QString getLine(const QString &endSeq = QStringLiteral("\n"), bool keepEnd = true);

public:
    // The byte forms behind the script calls.
    int writeBytes(const QByteArray &data);
    QByteArray readRawBytes(int mstimeout, int len);
    QByteArray readLineBytes(int mstimeout, const QString &endSeq, bool keepEnd);
    QByteArray getLineBytes(const QString &endSeq, bool keepEnd);

private:
    // Moves what the device holds into the receive buffer; its size.
    int fill();
    bool applySettings();
    // True once the script's engine was interrupted: waits end at once.
    bool stopped() const;
    // Takes one byte from the receive buffer; false when none is waiting.
    bool takeByte(char &byte);

    QString m_portName;
    int m_baudRate = 9600;
    int m_dataBits = 8;
    char m_parity = 'N';
    int m_stopBits = 1;
    int m_fd = -1;
    QByteArray m_received;
};

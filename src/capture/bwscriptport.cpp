/*
 * A raw POSIX serial port for turntable scripts. It opens a character device non-blocking and
 * configures it raw through termios, using the stored baud rate, data bits, parity and stop bits.
 * Incoming bytes collect in m_received: every read path first pulls whatever the driver has
 * waiting via fill, then consumes bytes from that buffer. Waiting loops sleep 1 ms at a time and
 * let the script thread handle events through BwScriptEvents, ending on timeout or once the engine
 * is interrupted. Changes to the settings are applied at once to an open port. Text is sent and
 * returned as Latin-1, except in sendUtf8String.
 */
#include "capture/bwscriptport.h"

#include "capture/bwscriptevents.h"
#include "foundation/bwsystemhelpers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJSEngine>

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Bytes looked at by hasLine() and getLine().
constexpr int LineLookahead = 100;

// trySetBaudRate only stores rates from supportedBaudRates, and each of its entries has a case
// here. Any other rate maps to B0.
speed_t speedOf(int rate)
{
    switch (rate) {
    case 110: return B110;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return B0;
    }
}

QString latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace

BwScriptPort::BwScriptPort(QObject *parent)
    : QObject(parent)
{
}

BwScriptPort::~BwScriptPort()
{
    close();
}

const QList<int> &BwScriptPort::supportedBaudRates()
{
    static const QList<int> rates{110,   300,   600,   1200,   2400,   4800,   9600,
                                  19200, 38400, 57600, 115200, 230400, 460800, 921600};
    return rates;
}

// An unsupported rate returns false and leaves the stored rate and the open port unchanged.
bool BwScriptPort::trySetBaudRate(int rate)
{
    if (!supportedBaudRates().contains(rate))
        return false;
    m_baudRate = rate;
    if (isOpen())
        applySettings();
    return true;
}

// This is the script-facing setter. An unsupported rate keeps the old one and raises a RangeError
// in the port's engine, if the port has one.
void BwScriptPort::setBoudRate(int rate)
{
    if (trySetBaudRate(rate))
        return;
    if (QJSEngine *engine = qjsEngine(this))
        engine->throwError(QJSValue::RangeError, QStringLiteral("Unsupported baud rate %1").arg(rate));
}

QString BwScriptPort::config() const
{
    // Out-of-range stored values are reported as defaults: data bits outside 5–8 as 8, and any
    // stop-bit count other than 2 as 1. For example, 7, 'E' and 2 give "7E2".
    const int bits = (m_dataBits >= 5 && m_dataBits <= 8) ? m_dataBits : 8;
    return QString::number(bits) + QChar::fromLatin1(m_parity) + QString::number(m_stopBits == 2 ? 2 : 1);
}

void BwScriptPort::setConfig(const QString &config)
{
    // Each of the three characters is checked separately, and an invalid one keeps the current
    // setting. For example, "8x2" changes data and stop bits but not parity. Parity letters are
    // case-insensitive.
    if (config.size() > 0 && config[0] >= QLatin1Char('5') && config[0] <= QLatin1Char('8'))
        m_dataBits = config[0].unicode() - '0';
    if (config.size() > 1) {
        const char parity = char(config[1].toUpper().toLatin1());
        if (parity == 'N' || parity == 'O' || parity == 'E' || parity == 'S')
            m_parity = parity;
    }
    if (config.size() > 2 && (config[2] == QLatin1Char('1') || config[2] == QLatin1Char('2')))
        m_stopBits = config[2].unicode() - '0';
    if (isOpen())
        applySettings();
}

bool BwScriptPort::open()
{
    // Reopening first closes any previous descriptor and drops buffered bytes.
    close();
    if (m_portName.isEmpty())
        return false;
    // O_NOCTTY keeps the device from becoming the controlling terminal. O_NONBLOCK stops open,
    // read and write from blocking. O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(QFile::encodeName(m_portName).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    // Only character devices are accepted, so a regular file path fails here.
    if (fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_received.clear();
    // If configuration fails, the descriptor is closed again, so isOpen reports false.
    if (!applySettings()) {
        close();
        return false;
    }
    return true;
}

bool BwScriptPort::applySettings()
{
    struct termios tio;
    if (tcgetattr(m_fd, &tio) != 0)
        return false;
    // cfmakeraw turns off echo, line editing and byte translation. CLOCAL ignores modem control
    // lines, and CREAD enables the receiver.
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // All format and flow-control bits are cleared before the stored values are set, so earlier
    // driver settings cannot mix in.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CMSPAR);
    static const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    // qBound keeps the index within 0–3 even if m_dataBits is out of range.
    tio.c_cflag |= sizes[qBound(5, m_dataBits, 8) - 5];
    // 'N' adds no parity bits. 'S' is space parity: CMSPAR with PARODD left clear.
    if (m_parity == 'O')
        tio.c_cflag |= PARENB | PARODD;
    else if (m_parity == 'E')
        tio.c_cflag |= PARENB;
    else if (m_parity == 'S')
        tio.c_cflag |= PARENB | CMSPAR;
    if (m_stopBits == 2)
        tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With VMIN and VTIME at 0, read returns at once with whatever is there; the callers' loops do
    // the waiting.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    const speed_t speed = speedOf(m_baudRate);
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    return tcsetattr(m_fd, TCSANOW, &tio) == 0;
}

void BwScriptPort::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_received.clear();
}

// Loops until every byte is written. EAGAIN, EINTR or a zero-length write waits 1 ms and retries.
// Any other error, more than 5 s in total, or an interrupted engine returns -1, even if part of
// the data was already sent.
int BwScriptPort::writeBytes(const QByteArray &data)
{
    if (!isOpen())
        return -1;
    qint64 written = 0;
    QElapsedTimer clock;
    clock.start();
    while (written < data.size()) {
        const ssize_t n = ::write(m_fd, data.constData() + written, size_t(data.size() - written));
        if (n > 0) {
            written += n;
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return -1;
        } else if (clock.elapsed() > 5000 || stopped()) {
            return -1;
        } else {
            bwSleep(1);
        }
    }
    return int(written);
}

int BwScriptPort::sendChar(char ch)
{
    return writeBytes(QByteArray(1, ch));
}

int BwScriptPort::sendString(const QString &text)
{
    // Characters outside Latin-1 cannot be represented and are converted lossily.
    return writeBytes(text.toLatin1());
}

int BwScriptPort::sendUtf8String(const QString &text)
{
    return writeBytes(text.toUtf8());
}

int BwScriptPort::sendData(const QJSValue &data)
{
    if (data.isString())
        return writeBytes(data.toString().toLatin1());
    // Each array element is sent as its integer truncated to a byte. For example, [65, 321] sends
    // 0x41 twice.
    if (data.isArray()) {
        QByteArray bytes;
        const int length = data.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < length; ++i)
            bytes.append(char(data.property(quint32(i)).toInt()));
        return writeBytes(bytes);
    }
    return writeBytes(data.toVariant().toByteArray());
}

// Appends whatever FIONREAD reports as waiting, in one non-blocking read. On a failed or short
// read the buffer is shrunk back to what was actually read. Returns the buffered total, also when
// the port is closed.
int BwScriptPort::fill()
{
    if (!isOpen())
        return int(m_received.size());
    int waiting = 0;
    if (ioctl(m_fd, FIONREAD, &waiting) == 0 && waiting > 0) {
        const qsizetype old = m_received.size();
        m_received.resize(old + waiting);
        const ssize_t n = ::read(m_fd, m_received.data() + old, size_t(waiting));
        m_received.resize(old + qMax<ssize_t>(0, n));
    }
    return int(m_received.size());
}

int BwScriptPort::bytesAvailable()
{
    const int size = fill();
    // Polling calls let events run (throttled), so a script spinning on this still receives its
    // panel clicks and the window's calls.
    BwScriptEvents::handleWhileWaiting(qjsEngine(this));
    return size;
}

bool BwScriptPort::takeByte(char &byte)
{
    // Reads from the device only once the buffer is empty.
    if (m_received.isEmpty() && fill() == 0)
        return false;
    byte = m_received.at(0);
    m_received.remove(0, 1);
    return true;
}

void BwScriptPort::sleep(int ms)
{
    BwScriptEvents::sleep(qjsEngine(this), ms);
}

// A port without an engine never counts as stopped, so its waits end only by timeout.
bool BwScriptPort::stopped() const
{
    const QJSEngine *engine = qjsEngine(this);
    return engine && engine->isInterrupted();
}

QString BwScriptPort::readAll()
{
    if (!isOpen())
        return QString();
    fill();
    const QByteArray bytes = m_received;
    m_received.clear();
    BwScriptEvents::handleWhileWaiting(qjsEngine(this));
    return latin1(bytes);
}

// The loop always runs at least once. A timeout of 0, or a len of 0 or below, therefore still
// takes one byte if one is available. On timeout or interruption it returns with fewer than len
// bytes.
QByteArray BwScriptPort::readRawBytes(int mstimeout, int len)
{
    QByteArray bytes;
    if (!isOpen())
        return bytes;
    QElapsedTimer clock;
    clock.start();
    do {
        char byte;
        if (takeByte(byte)) {
            bytes.append(byte);
        } else {
            bwSleep(1);
            BwScriptEvents::handleWhileWaiting(qjsEngine(this));
        }
    } while (bytes.size() < len && clock.elapsed() < mstimeout && !stopped());
    return bytes;
}

QString BwScriptPort::readRawData(int mstimeout, int len)
{
    return latin1(readRawBytes(mstimeout, len));
}

QVariantList BwScriptPort::readRawDataArray(int mstimeout, int len)
{
    QVariantList values;
    const QByteArray bytes = readRawBytes(mstimeout, len);
    for (char byte : bytes)
        values.append(int(quint8(byte)));
    return values;
}

QByteArray BwScriptPort::readLineBytes(int mstimeout, const QString &endSeq, bool keepEnd)
{
    QByteArray line;
    if (!isOpen())
        return line;
    const QByteArray end = endSeq.toLatin1();
    int matched = 0;
    bool complete = false;
    QElapsedTimer clock;
    clock.start();
    while (!complete) {
        char byte;
        if (takeByte(byte)) {
            line.append(byte);
            // An empty end sequence completes the line after a single byte.
            if (end.isEmpty())
                complete = true;
            else if (byte == end.at(matched))
                complete = ++matched == end.size();
            else
                matched = 0;
        } else {
            bwSleep(1);
            BwScriptEvents::handleWhileWaiting(qjsEngine(this));
        }
        // On timeout or interruption the partial line is returned as received, end bytes included.
        if (!complete && (clock.elapsed() >= mstimeout || stopped()))
            break;
    }
    // The end sequence is removed only from a completed line.
    if (complete && !keepEnd)
        line.chop(end.size());
    return line;
}

QString BwScriptPort::readLine(int mstimeout, const QString &endSeq, bool keepEnd)
{
    return latin1(readLineBytes(mstimeout, endSeq, keepEnd));
}

bool BwScriptPort::hasLine(const QString &endSeq)
{
    fill();
    // Only the first LineLookahead buffered bytes are searched. An end sequence further in is not
    // found until earlier bytes have been consumed.
    const bool found = m_received.left(LineLookahead).contains(endSeq.toLatin1());
    BwScriptEvents::handleWhileWaiting(qjsEngine(this));
    return found;
}

QByteArray BwScriptPort::getLineBytes(const QString &endSeq, bool keepEnd)
{
    fill();
    const QByteArray end = endSeq.toLatin1();
    // When the end sequence is not found, nothing is consumed. An empty end sequence matches at 0,
    // which yields an empty line and removes nothing.
    const qsizetype at = m_received.left(LineLookahead).indexOf(end);
    if (at < 0)
        return QByteArray();
    // For example, with the buffer "OK\r\nX" and end "\r\n", the match is at 2. "OK\r\n" is taken
    // ("OK" without keepEnd), and "X" stays buffered.
    QByteArray line = m_received.left(at + end.size());
    m_received.remove(0, at + end.size());
    if (!keepEnd)
        line.chop(end.size());
    return line;
}

QString BwScriptPort::getLine(const QString &endSeq, bool keepEnd)
{
    const QByteArray line = getLineBytes(endSeq, keepEnd);
    BwScriptEvents::handleWhileWaiting(qjsEngine(this));
    return latin1(line);
}

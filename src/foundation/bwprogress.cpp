/*
 * Stores the state of a long operation in plain fields, with every accessor virtual so windows can
 * override it. BwMirrorProgress also passes maximum, label, value, cancelling, start and stop on
 * to another progress, held by QPointer so it becomes null once that object is deleted. Header,
 * offset and factor stay local.
 */
#include "foundation/bwprogress.h"

#include <QDebug>

BwProgress::BwProgress(QObject *parent)
    : QObject(parent)
{
}

BwProgress::~BwProgress() = default;

int BwProgress::maximum()
{
    return m_maximum;
}

void BwProgress::setMaximum(int maximum)
{
    m_maximum = maximum;
}

QString BwProgress::label()
{
    return m_label;
}

void BwProgress::setLabel(const QString &label)
{
    m_label = label;
    // As written: quoting would spell out the isolates around paths.
    qDebug().noquote() << label;
}

QString BwProgress::header()
{
    return m_header;
}

void BwProgress::setHeader(const QString &header)
{
    m_header = header;
}

bool BwProgress::canceled()
{
    return m_canceled;
}

void BwProgress::setCanceled(bool canceled)
{
    m_canceled = canceled;
}

int BwProgress::value()
{
    return m_value;
}

void BwProgress::setValue(int value)
{
    m_value = value;
}

int BwProgress::offset()
{
    return m_offset;
}

void BwProgress::setOffset(int offset)
{
    m_offset = offset;
}

int BwProgress::factor()
{
    return m_factor;
}

void BwProgress::setFactor(int factor)
{
    m_factor = factor;
}

void BwProgress::step()
{
    // Goes through the virtual setValue, so a mirror passes each step on too.
    setValue(value() + 1);
}

// Start and stop do nothing in the base.
void BwProgress::start()
{
}

void BwProgress::stop()
{
}

void BwProgress::reportError(const QString &message)
{
    qDebug().noquote() << message;
}

BwProgress *BwProgress::getSubProgress()
{
    return nullptr;
}

BwMirrorProgress::BwMirrorProgress(BwProgress *shown, QObject *parent)
    : BwProgress(parent)
    , shown(shown)
{
}

void BwMirrorProgress::setMaximum(int maximum)
{
    // The own copy is stored first, so the getters of the mirror report the same value as the
    // shown object.
    BwProgress::setMaximum(maximum);
    if (shown)
        shown->setMaximum(maximum);
}

void BwMirrorProgress::setLabel(const QString &label)
{
    BwProgress::setLabel(label);
    if (shown)
        shown->setLabel(label);
}

bool BwMirrorProgress::canceled()
{
    // Cancelled when either this object or the shown one has been cancelled, so a cancel in a
    // window stops the mirrored work.
    return BwProgress::canceled() || (shown && shown->canceled());
}

void BwMirrorProgress::setCanceled(bool canceled)
{
    BwProgress::setCanceled(canceled);
    if (shown)
        shown->setCanceled(canceled);
}

void BwMirrorProgress::setValue(int value)
{
    BwProgress::setValue(value);
    if (shown)
        shown->setValue(value);
}

void BwMirrorProgress::start()
{
    if (shown)
        shown->start();
}

void BwMirrorProgress::stop()
{
    if (shown)
        shown->stop();
}

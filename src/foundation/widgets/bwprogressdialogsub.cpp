/*
 * Ties one level of the progress window to the BwProgress interface: each override first lets the
 * base class record the value, then mirrors it on this level's label and bar. Cancel state and
 * error reports go to the window, so all levels share one flag. setValue keeps the window
 * responsive by running the event loop at most about every 100 ms, which is also when a Cancel
 * click gets seen.
 */
#include "foundation/widgets/bwprogressdialogsub.h"

#include "foundation/widgets/bwprogressdialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>

namespace {
// Milliseconds between event-loop runs in setValue.
constexpr qint64 ProcessingInterval = 100;
}

BwProgressDialogSub::BwProgressDialogSub(BwProgressDialog *window, int level, QLabel *text,
                                         QProgressBar *bar)
    : m_bar(bar), m_text(text), m_level(level), m_window(window)
{
}

void BwProgressDialogSub::setMaximum(int maximum)
{
    BwProgress::setMaximum(maximum);
    // The bar's range is the maximum times the base class's factor(), and setValue shifts values
    // by its offset().
    m_bar->setMaximum(maximum * factor());
}

void BwProgressDialogSub::setLabel(const QString &label)
{
    BwProgress::setLabel(label);
    // An empty header shows the label alone; otherwise the header and the label are joined by a
    // "</br>" tag.
    const QString line = header().isEmpty() ? label : header() + QStringLiteral("</br>") + label;
    m_text->setText(line);
    qDebug().noquote() << QStringLiteral("Progress: ") + line;
}

bool BwProgressDialogSub::canceled()
{
    return m_window->canceled();
}

void BwProgressDialogSub::setCanceled(bool canceled)
{
    m_window->setCanceled(canceled);
}

void BwProgressDialogSub::setValue(int value)
{
    BwProgress::setValue(value);
    m_bar->setValue(value + offset());
    // A timer that was never started also triggers a run, so the first value always repaints.
    if (!m_lastProcessing.isValid() || m_lastProcessing.elapsed() > ProcessingInterval) {
        m_lastProcessing.start();
        QCoreApplication::processEvents();
    }
}

void BwProgressDialogSub::start()
{
    m_bar->show();
    m_text->show();
    setValue(0);
    // Restarted after setValue so the next setValue waits a full interval.
    m_lastProcessing.start();
    QCoreApplication::processEvents();
}

void BwProgressDialogSub::stop()
{
    // Level 0 stays visible as long as the window lives.
    if (m_level == 0)
        return;
    m_bar->hide();
    m_text->hide();
}

void BwProgressDialogSub::reportError(const QString &message)
{
    m_window->reportError(message);
}

BwProgress *BwProgressDialogSub::getSubProgress()
{
    // Steps the window's index down by one to fetch the next level, then restores it; at index 4
    // the result is null.
    const int current = m_window->currentLevel();
    m_window->setCurrentLevel(current + 1);
    BwProgress *sub = m_window->getProgress();
    m_window->setCurrentLevel(current);
    return sub;
}

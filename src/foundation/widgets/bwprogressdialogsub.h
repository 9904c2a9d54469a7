#pragma once

#include "foundation/bwprogress.h"

#include <QElapsedTimer>

class BwProgressDialog;
class QLabel;
class QProgressBar;

// One nesting level of the progress window: a text line and a bar.
class BwProgressDialogSub : public BwProgress
{
    Q_OBJECT

public:
    BwProgressDialogSub(BwProgressDialog *window, int level, QLabel *text, QProgressBar *bar);

    void setMaximum(int maximum) override;
    void setLabel(const QString &label) override;
    bool canceled() override;
    void setCanceled(bool canceled) override;
    void setValue(int value) override;
    void start() override;
    void stop() override;
    void reportError(const QString &message) override;
    // The level one below the window's current level, not below this one.
    BwProgress *getSubProgress() override;

    int level() const { return m_level; }
    QLabel *textLine() const { return m_text; }
    QProgressBar *bar() const { return m_bar; }

private:
    QElapsedTimer m_lastProcessing;
    QProgressBar *m_bar;
    QLabel *m_text;
    int m_level;
    BwProgressDialog *m_window;
};

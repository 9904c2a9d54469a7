#pragma once

#include "foundation/bwprogress.h"

#include <QStringList>
#include <QTextStream>

// Records the errors reported to it; cancels once step() was called cancelAfter times.
class TestProgress : public BwProgress
{
public:
    QStringList errors;
    int cancelAfter = -1;
    int steps = 0;

    void reportError(const QString &message) override { errors << message; }
    void step() override
    {
        BwProgress::step();
        if (++steps == cancelAfter)
            setCanceled(true);
    }
};

// Prints the errors reported to it on standard error (fixture programs).
class PrintingProgress : public BwProgress
{
public:
    void reportError(const QString &message) override { QTextStream(stderr) << message << '\n'; }
};

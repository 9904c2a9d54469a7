#pragma once

#include <QJSValue>
#include <QSet>
#include <QString>

#include <memory>

class QJSEngine;
class SfgConfigObject;
class ScriptWatchdog;

// Evaluates file-name sequence patterns. One engine serves any number of
// evaluations: each one sees only its own globals (slot coordinates, grid
// size, the fill functions and, with a configuration, the user-data texts);
// globals a pattern leaves behind are removed before the next one. Nothing
// but the standard script objects is exposed. Every evaluation runs under a
// time limit, and once one has run out (or all together have used up the
// total budget) later evaluations are not started and yield the error text.
class SequencePatternEngine
{
public:
    SequencePatternEngine();
    ~SequencePatternEngine();

    SequencePatternEngine(const SequencePatternEngine &) = delete;
    SequencePatternEngine &operator=(const SequencePatternEngine &) = delete;

    // The script's string form of the pattern's value, or of its error.
    QString evaluate(const QString &pattern, int column, int row, int state, int anim, int columns,
                     int rows, int states, int anims, const SfgConfigObject *config);

    // True once an evaluation was stopped for taking too long.
    bool timedOut() const { return m_timedOut; }

    static constexpr int evaluationLimitMs = 250;
    static constexpr int totalLimitMs = 10000;
    // Fill functions pad to at most this width: enough for any file name.
    static constexpr int maxFillWidth = 4096;

private:
    void removeLeftoverGlobals();

    std::unique_ptr<QJSEngine> m_engine;
    std::unique_ptr<ScriptWatchdog> m_watchdog;
    QJSValue m_run;
    QJSValue m_lfill;
    QJSValue m_rfill;
    QSet<QString> m_builtins;
    qint64 m_usedMs = 0;
    bool m_timedOut = false;
};

// Evaluates one pattern for one slot in an engine of its own; config may be null.
QString evalSequencePattern(const QString &pattern, int column, int row, int state, int anim,
                            int columns, int rows, int states, int anims,
                            const SfgConfigObject *config);

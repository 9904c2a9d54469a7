#pragma once

#include <QJSValue>
#include <QSet>
#include <QString>

#include <memory>

class QJSEngine;
class SfgConfigObject;
class BwScriptGuard;

// Evaluates file-name sequence patterns. One engine serves any number of
// evaluations: each one sees only its own globals (slot coordinates, grid
// size, the fill functions and, with a configuration, the user-data texts);
// globals a pattern leaves behind are removed before the next one, the
// standard script objects and the fill functions, the only other things
// exposed, are frozen, and the match values of RegExp are reset. Every
// evaluation, turning its value into text included, runs under a time
// limit and the memory budget; once one has run out (or all together have used up the total
// budget, counted in wall time) later evaluations are not started and yield
// the error text. A value longer than maxResultLength gives an error text.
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
    // Longest text a pattern may give.
    static constexpr int maxResultLength = 4096;

private:
    void createEngine();
    // False when the global object can no longer be reset for the next slot.
    bool removeLeftoverGlobals();

    std::unique_ptr<QJSEngine> m_engine;
    std::unique_ptr<BwScriptGuard> m_guard;
    QJSValue m_run;
    QJSValue m_globalIsOpen;
    QJSValue m_globalPrototype;
    QJSValue m_lfill;
    QJSValue m_rfill;
    QJSValue m_resetRegExp;
    QSet<QString> m_builtins;
    qint64 m_usedMs = 0;
    bool m_timedOut = false;
};

// Evaluates one pattern for one slot in an engine of its own; config may be null.
QString evalSequencePattern(const QString &pattern, int column, int row, int state, int anim,
                            int columns, int rows, int states, int anims,
                            const SfgConfigObject *config);

#pragma once

#include <QJSValue>
#include <QString>

#include <memory>

class QJSEngine;
class SfgConfigObject;
class BwScriptGuard;

// Evaluates file-name sequence patterns. One engine serves any number of
// evaluations, each in a scope of its own that holds only its slot's names
// (coordinates, grid size, the fill functions and, with a configuration, the
// user-data texts); a pattern's declarations stay in its own evaluation and
// what it assigns to the global object (under names or symbols) is removed
// before the next one. The global object itself is never changed by the
// engine. The standard script objects and the fill functions, the only other
// things exposed, are frozen, and the match values of RegExp are reset. Every
// evaluation, turning its value into text included, runs under a time
// limit and the memory budget; once one has run out (or all together have used up the total
// budget) later evaluations are not started and yield the error text. Time
// is the processor time the patterns use, so a busy machine stops none. A value longer than maxResultLength gives an error text.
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
    // The names one slot's pattern sees: its coordinates, the grid size, the
    // fill functions and, with a configuration, the user-data texts.
    QJSValue slotScope(int column, int row, int state, int anim, int columns, int rows, int states,
                       int anims, const SfgConfigObject *config);

    std::unique_ptr<QJSEngine> m_engine;
    std::unique_ptr<BwScriptGuard> m_guard;
    QJSValue m_run;
    QJSValue m_cleanGlobal;
    QJSValue m_lfill;
    QJSValue m_rfill;
    QJSValue m_resetRegExp;
    qint64 m_usedMs = 0;
    bool m_timedOut = false;
};

// Evaluates one pattern for one slot in an engine of its own; config may be null.
QString evalSequencePattern(const QString &pattern, int column, int row, int state, int anim,
                            int columns, int rows, int states, int anims,
                            const SfgConfigObject *config);

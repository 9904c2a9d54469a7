#include "project/sequencepatternengine.h"

#include "foundation/bwscriptguard.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"

#include <QElapsedTimer>
#include <QJSEngine>
#include <QJSValueIterator>

namespace {

// lfill and rfill: text padded with whole copies of fill (default one blank)
// to at least width characters.
QString fillFunction(bool left)
{
    return QStringLiteral(
               "(function (text, width, fill) {\n"
               "    text = arguments.length > 0 ? String(text) : '';\n"
               "    width = arguments.length > 1 ? (width | 0) : 0;\n"
               "    fill = arguments.length > 2 ? String(fill) : '';\n"
               "    if (fill.length === 0) fill = ' ';\n"
               "    if (width > %1) width = %1;\n"
               "    if (text.length >= width) return text;\n"
               "    var padding = fill.repeat(Math.ceil((width - text.length) / fill.length));\n"
               "    return %2;\n"
               "})")
        .arg(SequencePatternEngine::maxFillWidth)
        .arg(left ? QStringLiteral("padding + text") : QStringLiteral("text + padding"));
}

// Freezes every built-in object reachable from the global object or from
// the extra values (the fill functions, and objects only a script can reach,
// such as the iterator and generator prototypes) and makes the global
// bindings of the built-ins read-only, so that no pattern can change what a
// later one sees. The global object itself stays open for the slot values.
const char *freezeBuiltins = R"(
(function (global, names, extra) {
    var seen = new Set([global]);
    function freeze(value) {
        if (value === null || (typeof value !== 'object' && typeof value !== 'function') || seen.has(value))
            return;
        seen.add(value);
        Object.freeze(value);
        Reflect.ownKeys(value).forEach(function (key) {
            var property = Object.getOwnPropertyDescriptor(value, key);
            if ('value' in property) {
                freeze(property.value);
            } else {
                freeze(property.get);
                freeze(property.set);
            }
        });
        freeze(Object.getPrototypeOf(value));
    }
    freeze(Object.getPrototypeOf(global));
    extra.forEach(freeze);
    [[][Symbol.iterator](), ''[Symbol.iterator](), new Map()[Symbol.iterator](), new Set()[Symbol.iterator](),
     function* () {}, (function () { 'use strict'; return Object.getOwnPropertyDescriptor(arguments, 'callee').get; })()
    ].forEach(freeze);
    names.forEach(function (name) {
        freeze(global[name]);
        Object.defineProperty(global, name, { writable: false, configurable: false });
    });
})
)";

// Runs a pattern as a program of its own in the global scope (indirect eval:
// nothing of the wrapper is visible to it, its declarations stay deletable)
// and turns the value of its last expression, or what it threw, into text
// while the watchdog still runs.
const char *runPattern = R"(
(function (pattern, limit, noTextForm) {
    var text;
    try {
        text = String((0, eval)(pattern));
    } catch (error) {
        try {
            text = String(error);
        } catch (ignored) {
            text = noTextForm;
        }
    }
    if (text.length > limit)
        text = 'Error: the pattern\'s value is longer than ' + limit + ' characters';
    return text;
})
)";

// True while the global object still takes and gives up the slot values.
const char *globalIsOpen = R"(
(function (global, prototype) {
    return Object.isExtensible(global) && Object.getPrototypeOf(global) === prototype;
})
)";

// Runs a regular expression, which sets the legacy match values of RegExp
// ($1, input, lastMatch, ...) back to those of an empty match.
const char *resetRegExp = "(function () { /(?:)/.exec(''); })";

const char *noTextForm = "Error: the pattern's value has no text form";
const QString timedOutText = QStringLiteral("Error: the pattern takes too long to evaluate");
const QString tooLargeText = QStringLiteral("Error: the pattern needs too much memory");

} // namespace

SequencePatternEngine::SequencePatternEngine()
{
    createEngine();
}

SequencePatternEngine::~SequencePatternEngine()
{
    m_guard.reset();
}

void SequencePatternEngine::createEngine()
{
    m_guard.reset();
    m_engine = std::make_unique<QJSEngine>();
    QJSValue global = m_engine->globalObject();
    // Collected before anything of ours exists, so everything else is removable.
    m_builtins.clear();
    QJSValueIterator it(global);
    while (it.hasNext()) {
        it.next();
        m_builtins.insert(it.name());
    }
    // The allocation checks replace built-ins, so they come before the freeze.
    m_guard = std::make_unique<BwScriptGuard>(m_engine.get());
    m_lfill = m_engine->evaluate(fillFunction(true));
    m_rfill = m_engine->evaluate(fillFunction(false));
    const QStringList names(m_builtins.cbegin(), m_builtins.cend());
    QJSValue extra = m_engine->newArray(2);
    extra.setProperty(0, m_lfill);
    extra.setProperty(1, m_rfill);
    m_engine->evaluate(QString::fromLatin1(freezeBuiltins)).call({global, m_engine->toScriptValue(names), extra});
    m_globalPrototype = global.prototype();
    m_globalIsOpen = m_engine->evaluate(QString::fromLatin1(globalIsOpen));
    m_run = m_engine->evaluate(QString::fromLatin1(runPattern));
    m_resetRegExp = m_engine->evaluate(QString::fromLatin1(resetRegExp));
}

bool SequencePatternEngine::removeLeftoverGlobals()
{
    QJSValue global = m_engine->globalObject();
    QStringList names;
    QJSValueIterator it(global);
    while (it.hasNext()) {
        it.next();
        if (!m_builtins.contains(it.name()))
            names << it.name();
    }
    bool removed = true;
    for (const QString &name : qAsConst(names))
        removed = global.deleteProperty(name) && removed;
    return removed && m_globalIsOpen.call({global, m_globalPrototype}).toBool();
}

QString SequencePatternEngine::evaluate(const QString &pattern, int column, int row, int state, int anim,
                                        int columns, int rows, int states, int anims,
                                        const SfgConfigObject *config)
{
    if (m_timedOut || m_usedMs >= totalLimitMs) {
        m_timedOut = true;
        return timedOutText;
    }

    QElapsedTimer clock;
    clock.start();
    // A pattern that made its globals permanent or closed the global object
    // leaves an engine the next slot must not share.
    if (!removeLeftoverGlobals())
        createEngine();
    QJSValue global = m_engine->globalObject();
    global.setProperty(QStringLiteral("column"), column);
    global.setProperty(QStringLiteral("row"), row);
    global.setProperty(QStringLiteral("state"), state);
    global.setProperty(QStringLiteral("anim"), anim);
    global.setProperty(QStringLiteral("columns"), columns);
    global.setProperty(QStringLiteral("rows"), rows);
    global.setProperty(QStringLiteral("states"), states);
    global.setProperty(QStringLiteral("anims"), anims);
    global.setProperty(QStringLiteral("rfill"), m_rfill);
    global.setProperty(QStringLiteral("lfill"), m_lfill);
    global.setProperty(QStringLiteral("fill"), m_lfill);
    if (config && config->userdata) {
        for (const char *key : {"title", "description", "author", "datetime", "copyright", "source",
                                "comment", "information"})
            global.setProperty(QString::fromLatin1(key), config->userdata->readValueString(key, QString()));
    }

    m_resetRegExp.call();
    m_guard->arm(int(qMin<qint64>(evaluationLimitMs, totalLimitMs - m_usedMs)));
    const QJSValue result = m_run.call({QJSValue(pattern), QJSValue(maxResultLength), QJSValue(QString::fromLatin1(noTextForm))});
    const BwScriptWatchdog::Stop stop = m_guard->disarm();
    m_usedMs += clock.elapsed();
    if (stop != BwScriptWatchdog::NotStopped) {
        m_timedOut = true;
        return stop == BwScriptWatchdog::MemoryLimit ? tooLargeText : timedOutText;
    }
    // Anything but text escaped the wrapper's own handlers; it is not
    // converted, as that could run script again.
    return result.isString() ? result.toString() : QString::fromLatin1(noTextForm);
}

QString evalSequencePattern(const QString &pattern, int column, int row, int state, int anim, int columns,
                            int rows, int states, int anims, const SfgConfigObject *config)
{
    SequencePatternEngine engine;
    return engine.evaluate(pattern, column, row, state, anim, columns, rows, states, anims, config);
}

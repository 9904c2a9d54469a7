#include "project/sequencepatternengine.h"

#include "foundation/bwscriptguard.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"

#include <QJSEngine>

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
// later one sees. The global object itself stays open: a pattern may still
// assign to undeclared names.
const char *freezeBuiltins = R"(
(function (global, extra) {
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
    Reflect.ownKeys(global).forEach(function (key) {
        freeze(global[key]);
        Object.defineProperty(global, key, { writable: false, configurable: false });
    });
})
)";

// Removes what a pattern left on the global object, under names and
// symbols alike; false when something could not be removed or the global
// object was closed or given another prototype, so the engine must be
// replaced. Made once the built-ins are frozen, which it keeps.
const char *globalCleaner = R"(
(function (global) {
    var builtins = new Set(Reflect.ownKeys(global));
    var prototype = Object.getPrototypeOf(global);
    return function () {
        var keys = Reflect.ownKeys(global);
        var clean = true;
        // The built-ins cannot be removed: as many keys means nothing new.
        if (keys.length !== builtins.size) {
            keys.forEach(function (key) {
                if (!builtins.has(key) && !Reflect.deleteProperty(global, key))
                    clean = false;
            });
        }
        return clean && Object.isExtensible(global) && Object.getPrototypeOf(global) === prototype;
    };
})
)";

// Runs a pattern by direct eval inside `with (scope)`: the slot's values are
// names of the scope, a fresh object per slot, and the pattern's own
// declarations land in this call instead of the global object, so nothing of
// one slot reaches the next. The runner's own names are shadowed before the
// pattern starts. Evaluated on its own, so no other script's names are in
// reach.
const char *runInScope = R"(
(function (scope, pattern) {
    with (scope)
        return eval(hideRunner());
    function hideRunner() {
        var hidden = { value: undefined };
        Object.defineProperties(scope, { scope: hidden, pattern: hidden, hideRunner: hidden, arguments: hidden });
        return pattern;
    }
})
)";

// Runs a pattern and turns its value, or what it threw, into text while the
// watchdog still runs.
const char *runPattern = R"(
(function (runInScope) {
    return function (scope, pattern, limit, noTextForm) {
        var text;
        try {
            text = String(runInScope(scope, pattern));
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
    };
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
    // The allocation checks replace built-ins, so they come before the freeze.
    m_guard = std::make_unique<BwScriptGuard>(m_engine.get(), BwScriptWatchdog::ScriptThreadTime);
    m_lfill = m_engine->evaluate(fillFunction(true));
    m_rfill = m_engine->evaluate(fillFunction(false));
    QJSValue extra = m_engine->newArray(2);
    extra.setProperty(0, m_lfill);
    extra.setProperty(1, m_rfill);
    m_engine->evaluate(QString::fromLatin1(freezeBuiltins)).call({global, extra});
    m_cleanGlobal = m_engine->evaluate(QString::fromLatin1(globalCleaner)).call({global});
    m_run = m_engine->evaluate(QString::fromLatin1(runPattern))
                .call({m_engine->evaluate(QString::fromLatin1(runInScope))});
    m_resetRegExp = m_engine->evaluate(QString::fromLatin1(resetRegExp));
}

QJSValue SequencePatternEngine::slotScope(int column, int row, int state, int anim, int columns, int rows,
                                          int states, int anims, const SfgConfigObject *config)
{
    QJSValue scope = m_engine->newObject();
    // No prototype: only the slot's own names are in the scope.
    scope.setPrototype(QJSValue(QJSValue::NullValue));
    scope.setProperty(QStringLiteral("column"), column);
    scope.setProperty(QStringLiteral("row"), row);
    scope.setProperty(QStringLiteral("state"), state);
    scope.setProperty(QStringLiteral("anim"), anim);
    scope.setProperty(QStringLiteral("columns"), columns);
    scope.setProperty(QStringLiteral("rows"), rows);
    scope.setProperty(QStringLiteral("states"), states);
    scope.setProperty(QStringLiteral("anims"), anims);
    scope.setProperty(QStringLiteral("rfill"), m_rfill);
    scope.setProperty(QStringLiteral("lfill"), m_lfill);
    scope.setProperty(QStringLiteral("fill"), m_lfill);
    if (config && config->userdata) {
        for (const char *key : {"title", "description", "author", "datetime", "copyright", "source",
                                "comment", "information"})
            scope.setProperty(QString::fromLatin1(key), config->userdata->readValueString(key, QString()));
    }
    return scope;
}

QString SequencePatternEngine::evaluate(const QString &pattern, int column, int row, int state, int anim,
                                        int columns, int rows, int states, int anims,
                                        const SfgConfigObject *config)
{
    if (m_timedOut || m_usedMs >= totalLimitMs) {
        m_timedOut = true;
        return timedOutText;
    }

    const qint64 started = BwScriptWatchdog::threadTimeMs();
    // A pattern that made its globals permanent or closed the global object
    // leaves an engine the next slot must not share.
    if (!m_cleanGlobal.call().toBool())
        createEngine();
    const QJSValue scope = slotScope(column, row, state, anim, columns, rows, states, anims, config);

    m_resetRegExp.call();
    m_guard->arm(int(qMin<qint64>(evaluationLimitMs, totalLimitMs - m_usedMs)));
    const QJSValue result = m_run.call({scope, QJSValue(pattern), QJSValue(maxResultLength),
                                        QJSValue(QString::fromLatin1(noTextForm))});
    const BwScriptWatchdog::Stop stop = m_guard->disarm();
    m_usedMs += BwScriptWatchdog::threadTimeMs() - started;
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

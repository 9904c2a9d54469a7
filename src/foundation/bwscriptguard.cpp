/*
 * Sets up the limits for one engine's scripts. The constructor gives the watchdog a callback that
 * sets the engine's interrupted flag. It then runs a script that swaps the string, array-join and
 * buffer built-ins for size-checking wrappers, and compiles two helper functions for later. text()
 * and lineNumber() call those helpers, so converting a value runs as script under whatever limits
 * are armed, and a result of the wrong type gives a fallback. sleep() waits in short slices so an
 * interrupt ends it early, and stopMessage() builds the text shown to the user.
 */
#include "foundation/bwscriptguard.h"

#include "foundation/bwsystemhelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJSEngine>

namespace {

// Wraps the built-ins that turn a small argument into a huge allocation
// in one native call, which no interruption can stop: they throw instead
// when the result would exceed the memory budget (in UTF-16 characters for
// strings, bytes for buffers). The wrappers keep names and lengths.
const char *const allocationChecks = R"(
(function (global, maxBytes, message) {
    function refuse() { throw new RangeError(message); }
    function wrap(owner, name, size) {
        var original = owner[name];
        var wrapper = {
            [name]: function () {
                if (size(this, arguments) > maxBytes)
                    refuse();
                return original.apply(this, arguments);
            }
        }[name];
        Object.defineProperty(wrapper, 'length', { value: original.length });
        Object.defineProperty(owner, name, { value: wrapper, writable: true, configurable: true, enumerable: false });
    }
    function count(value) {
        var n = Number(value);
        return n > 0 ? n : 0;
    }
    wrap(String.prototype, 'repeat', function (self, args) {
        return String(self).length * count(args[0]) * 2;
    });
    ['padStart', 'padEnd'].forEach(function (name) {
        wrap(String.prototype, name, function (self, args) { return count(args[0]) * 2; });
    });
    wrap(Array.prototype, 'join', function (self, args) {
        var separator = args[0] === undefined ? 1 : String(args[0]).length;
        return count(self.length) * separator * 2;
    });
    // A plain function in the constructor's place keeps instanceof, the
    // statics and subclasses working.
    function guardConstructor(name, bytesPerElement) {
        var original = global[name];
        if (typeof original !== 'function')
            return;
        var guarded = {
            [name]: function (length) {
                if (new.target === undefined)
                    return original.apply(this, arguments);
                if (typeof length === 'number' && length * bytesPerElement > maxBytes)
                    refuse();
                if (length !== null && typeof length === 'object' && count(length.length) * bytesPerElement > maxBytes)
                    refuse();
                return Reflect.construct(original, arguments, new.target === guarded ? original : new.target);
            }
        }[name];
        Object.setPrototypeOf(guarded, Object.getPrototypeOf(original));
        Reflect.ownKeys(original).forEach(function (key) {
            if (key !== 'name' && key !== 'length')
                Object.defineProperty(guarded, key, Object.getOwnPropertyDescriptor(original, key));
        });
        Object.defineProperty(guarded, 'length', { value: original.length });
        Object.defineProperty(original.prototype, 'constructor', { value: guarded, writable: true, configurable: true, enumerable: false });
        Object.defineProperty(global, name, { value: guarded, writable: true, configurable: true, enumerable: false });
    }
    guardConstructor('ArrayBuffer', 1);
    [['Int8Array', 1], ['Uint8Array', 1], ['Uint8ClampedArray', 1], ['Int16Array', 2], ['Uint16Array', 2],
     ['Int32Array', 4], ['Uint32Array', 4], ['Float32Array', 4], ['Float64Array', 8]].forEach(function (entry) {
        guardConstructor(entry[0], entry[1]);
    });
})
)";

// String() and the line of an error, taken before any script can replace
// them; a result that is no text gives the fallback.
const char *const textOf = R"(
(function (toText) {
    return function (value, fallback) {
        try {
            var text = toText(value);
            return typeof text === 'string' ? text : fallback;
        } catch (error) {
            return fallback;
        }
    };
})(String)
)";

// Reads lineNumber only from objects; any other value, a value that is not a positive number, or a
// getter that throws gives 0.
const char *const lineOf = R"(
(function (value) {
    try {
        if (value === null || typeof value !== 'object')
            return 0;
        var line = value.lineNumber;
        return typeof line === 'number' && line > 0 ? line : 0;
    } catch (error) {
        return 0;
    }
})
)";

} // namespace

// The watchdog's own thread calls this lambda, so the engine must stay alive as long as the guard
// does.
BwScriptGuard::BwScriptGuard(QJSEngine *engine, BwScriptWatchdog::Clock clock)
    : m_watchdog([engine](bool interrupted) { engine->setInterrupted(interrupted); }, clock)
{
    // The budget goes in as a double because script numbers are doubles. The refusal message is
    // built once here from the global budget, so it names that budget even when arm() is later
    // given another limit. Example with a 512 MB budget: "ab".repeat(200000000) counts 2 *
    // 200000000 * 2 = 800000000 bytes, which is above 536870912, so it throws a RangeError before
    // allocating.
    engine->evaluate(QString::fromLatin1(allocationChecks))
        .call({engine->globalObject(), double(BwScriptWatchdog::memoryBudget()),
               stopMessage(BwScriptWatchdog::MemoryLimit, 0)});
    // The constructor runs before any script, so String is captured here before a script can
    // replace it.
    m_text = engine->evaluate(QString::fromLatin1(textOf));
    m_line = engine->evaluate(QString::fromLatin1(lineOf));
}

QString BwScriptGuard::text(const QJSValue &value, const QString &fallback) const
{
    // A string needs no conversion, so this path runs no script.
    if (value.isString())
        return value.toString();
    // A conversion that throws or is interrupted returns no string, and then fallback is used.
    const QJSValue text = m_text.call({value, fallback});
    return text.isString() ? text.toString() : fallback;
}

int BwScriptGuard::lineNumber(const QJSValue &value) const
{
    // A non-number result, such as one from an interrupted call, counts as no line.
    const QJSValue line = m_line.call({value});
    return line.isNumber() ? line.toInt() : 0;
}

// A null engine is never treated as interrupted, so the full time is slept.
void BwScriptGuard::sleep(QJSEngine *engine, qint64 milliseconds, const std::function<void()> &between)
{
    QElapsedTimer clock;
    clock.start();
    // left is worked out again from the elapsed clock after each slice. Example: 12 ms sleeps
    // about 5, 5 and then 2 ms, calling between after each slice, including the last one.
    for (qint64 left = milliseconds; left > 0 && !(engine && engine->isInterrupted());
         left = milliseconds - clock.elapsed()) {
        bwSleep(int(qMin<qint64>(left, 5)));
        if (between)
            between();
    }
}

// A non-positive memoryBytes shows the global budget.
QString BwScriptGuard::stopMessage(BwScriptWatchdog::Stop stop, int milliseconds, qint64 memoryBytes)
{
    if (stop == BwScriptWatchdog::MemoryLimit)
        return QCoreApplication::translate("BwScriptGuard", "The script needs more than %1 MB of memory.")
            .arg((memoryBytes > 0 ? memoryBytes : BwScriptWatchdog::memoryBudget()) / (1024 * 1024));
    // At 1000 ms and above, whole seconds are shown, truncated, so 2500 ms reads "2". Below that a
    // fraction is shown, so 250 ms reads "0.25".
    return QCoreApplication::translate("BwScriptGuard", "The script ran longer than %1 seconds.")
        .arg(milliseconds >= 1000 ? QString::number(milliseconds / 1000) : QString::number(milliseconds / 1000.0));
}

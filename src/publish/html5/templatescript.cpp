/*
 * Links template scripts to QJSEngine: wrapNode, wrapObject and wrapValues expose configuration
 * nodes, objects and value maps to scripts, and installAlert adds an alert function routed to a
 * handler that setAlertHandler replaces. limitsFor starts from the default time and memory limits
 * and raises them when the given values and node texts pass the free amount, adding a note that
 * names the largest. Engine::run points the thread's runningGuard at its guard, arms it,
 * evaluates, disarms and, on failure or stop, builds a message quoting the failing line.
 * SharedTimeLimit lets many runs spend one time limit between them.
 */
#include "publish/html5/templatescript.h"

#include "skin/skintextparser.h"

#include "foundation/bwconfignode.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomNode>
#include <QJSEngine>
#include <QStringList>

#include <limits>

namespace TemplateScript {

namespace {

AlertHandler &alertHandler()
{
    // One handler for the whole process, empty until setAlertHandler gives one; alert then logs
    // the text instead.
    static AlertHandler handler;
    return handler;
}

// Zero or less means the default of 10000 ms, as timeLimitMs returns it.
int timeLimit = 0;
constexpr int defaultTimeLimitMs = 10000;

// A run given more characters of text than this gets, for each character,
// this much more memory and time.
constexpr qint64 freeCharacters = 512 * 1024;
constexpr qint64 bytesPerCharacter = 24;
constexpr qint64 charactersPerSecond = 4000000;

// The characters of text a run is given, and the largest value among them.
struct GivenText
{
    qint64 characters = 0;
    qint64 largest = 0;
    QString largestName;

    void add(qint64 size, const std::function<QString()> &name)
    {
        // The name is built only when a size beats the largest so far, so a tie keeps the first
        // name.
        characters += size;
        if (size > largest) {
            largest = size;
            largestName = name();
        }
    }
};

// The script's name of element: nodeName and the element names below it.
QString scriptName(QDomNode element, const QDomNode &top, const QString &nodeName)
{
    // An element <b> inside <a> directly below top, with nodeName 'config', gives 'config.a.b'.
    QStringList names;
    for (; !element.isNull() && element != top; element = element.parentNode())
        names.prepend(element.nodeName());
    names.prepend(nodeName);
    return names.join(QLatin1Char('.'));
}

// Adds the text of every element below top; reading a text node's value
// shares it, so this costs the number of nodes, not their length.
void addTexts(GivenText *given, const QDomNode &top, const QString &nodeName)
{
    // Walks the subtree depth first without recursion: into the first child, else on to the next
    // sibling of the nearest node that has one, stopping when it climbs back to top.
    QDomNode node = top.firstChild();
    while (!node.isNull()) {
        if (node.isText() || node.isCDATASection())
            given->add(node.nodeValue().size(), [&] { return scriptName(node.parentNode(), top, nodeName); });
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (node != top && node.nextSibling().isNull())
            node = node.parentNode();
        if (node == top)
            break;
        node = node.nextSibling();
    }
}

qint64 characterCount(const QVariant &value)
{
    // Only strings, byte arrays (counted in bytes) and string lists count; any other value counts
    // 0.
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().size();
    case QMetaType::QByteArray:
        return value.toByteArray().size();
    case QMetaType::QStringList: {
        qint64 size = 0;
        for (const QString &text : value.toStringList())
            size += text.size();
        return size;
    }
    default:
        return 0;
    }
}

// The guard of the run in progress, paused while an alert is shown.
thread_local BwScriptGuard *runningGuard = nullptr;

class AlertObject : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE int alert(const QJSValue &text)
    {
        TemplateScript::alert(text.toString());
        return 0;
    }
};

} // namespace

QJSValue wrapObject(QJSEngine *engine, QObject *object)
{
    // C++ ownership keeps the engine from deleting the object when its script value is collected.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return engine->newQObject(object);
}

QJSValue wrapNode(QJSEngine *engine, BwConfigNode *node)
{
    QJSValue value = wrapObject(engine, node);
    for (QObject *child : node->children()) {
        auto *childNode = qobject_cast<BwConfigNode *>(child);
        if (!childNode)
            continue;
        // A child is exposed under its object name, else its XML node name; a name already present
        // is not overwritten, so the first child of a name wins.
        const QString name = childNode->objectName().isEmpty() ? childNode->node().nodeName() : childNode->objectName();
        if (!name.isEmpty() && !value.hasOwnProperty(name))
            value.setProperty(name, wrapNode(engine, childNode));
    }
    return value;
}

QJSValue wrapValues(QJSEngine *engine, const QMap<QString, QVariant> &values)
{
    QJSValue object = engine->newObject();
    // Byte arrays and values of other types become objects whose toString and valueOf give the
    // text, so they act as strings in expressions; every number type becomes a double.
    const QJSValue textObject = engine->evaluate(QStringLiteral(
        "(function (t) { return { toString: function () { return t; }, valueOf: function () { return t; } }; })"));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QVariant &v = it.value();
        switch (v.typeId()) {
        case QMetaType::QString:
            object.setProperty(it.key(), v.toString());
            break;
        case QMetaType::Bool:
            object.setProperty(it.key(), v.toBool());
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            object.setProperty(it.key(), v.toDouble());
            break;
        case QMetaType::QStringList: {
            const QStringList list = v.toStringList();
            QJSValue array = engine->newArray(uint(list.size()));
            for (int i = 0; i < list.size(); ++i)
                array.setProperty(quint32(i), list.at(i));
            object.setProperty(it.key(), array);
            break;
        }
        case QMetaType::QByteArray:
            object.setProperty(it.key(), textObject.call({QString::fromUtf8(v.toByteArray())}));
            break;
        default:
            object.setProperty(it.key(), textObject.call({v.toString()}));
            break;
        }
    }
    return object;
}

void installAlert(QJSEngine *engine)
{
    // One object serves every engine; C++ ownership keeps any engine from deleting it.
    static AlertObject alertObject;
    QJSValue holder = wrapObject(engine, &alertObject);
    engine->globalObject().setProperty(QStringLiteral("alert"), holder.property(QStringLiteral("alert")));
}

void setAlertHandler(AlertHandler handler)
{
    alertHandler() = std::move(handler);
}

void alert(const QString &text)
{
    if (runningGuard)
        runningGuard->pause();
    if (alertHandler())
        alertHandler()(text);
    else
        qInfo().noquote() << "HTML:" << text;
    if (runningGuard)
        runningGuard->resume();
}

int timeLimitMs()
{
    return timeLimit > 0 ? timeLimit : defaultTimeLimitMs;
}

void setTimeLimit(int milliseconds)
{
    timeLimit = milliseconds;
}

Limits defaultLimits()
{
    return {timeLimitMs(), BwScriptWatchdog::memoryBudget(), QString()};
}

Limits limitsFor(const QMap<QString, QVariant> &values, BwConfigNode *node, const QString &nodeName)
{
    GivenText given;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        given.add(characterCount(it.value()), [&] { return QStringLiteral("formvalue[\"%1\"]").arg(it.key()); });
    if (node)
        addTexts(&given, node->node(), nodeName);
    Limits limits = defaultLimits();
    // Up to 512 K characters the defaults stand and no note is made.
    if (given.characters <= freeCharacters)
        return limits;
    // Whole seconds, so that the message names a round time.
    const qint64 seconds = (given.characters + charactersPerSecond - 1) / charactersPerSecond;
    limits.timeMs = int(qMin<qint64>(limits.timeMs + seconds * 1000, std::numeric_limits<int>::max()));
    limits.memoryBytes += given.characters * bytesPerCharacter;
    // 1,234,567 characters show as '1.2', written in the locale's form.
    const auto millions = [](qint64 characters) { return QStringLiteral("%L1").arg(characters / 1e6, 0, 'f', 1); };
    limits.note = QCoreApplication::translate("HtmlTemplate", "The script was given %1 million characters of text, "
                                                              "%2 million of them in %3.")
                      .arg(millions(given.characters), millions(given.largest), given.largestName);
    return limits;
}

Engine::Engine()
    : m_guard(this, BwScriptWatchdog::ScriptThreadTime)
{
}

Outcome Engine::run(const QString &script, const QString &header, const Limits &limits)
{
    const QString noText = QCoreApplication::translate("HtmlTemplate", "(a value without text)");
    Outcome outcome;
    QStringList trace;
    // The guard of an enclosing run on this thread is restored afterwards, so alerts of that run
    // still pause it.
    BwScriptGuard *const outer = runningGuard;
    runningGuard = &m_guard;
    m_guard.arm(limits.timeMs, limits.memoryBytes);
    const QJSValue value = evaluate(script, QString(), 1, &trace);
    // A thrown value that is no Error object shows only in the stack trace.
    outcome.ok = !value.isError() && trace.isEmpty();
    outcome.errorObject = value.isError();
    outcome.text = m_guard.text(value, noText);
    int line = outcome.ok ? 0 : m_guard.lineNumber(value);
    const BwScriptWatchdog::Stop stop = m_guard.disarm();
    runningGuard = outer;
    // A watchdog stop overrides the result: the text becomes the stop message, followed by the
    // limits' note when there is one.
    if (stop != BwScriptWatchdog::NotStopped) {
        outcome.ok = false;
        outcome.errorObject = false;
        outcome.stopped = true;
        outcome.text = BwScriptGuard::stopMessage(stop, limits.timeMs, limits.memoryBytes);
        if (!limits.note.isEmpty())
            outcome.text += QLatin1Char(' ') + limits.note;
    }
    if (outcome.ok)
        return outcome;

    const QStringList lines = script.split(QLatin1Char('\n'));
    // Without a line from the guard, the number is the field after the first colon of the first
    // trace entry.
    if (line <= 0 && !trace.isEmpty())
        line = trace.first().section(QLatin1Char(':'), 1, 1).toInt();
    // A line outside the script quotes nothing.
    const QString quoted = line >= 1 && line <= lines.size() ? lines.at(line - 1) : QString();
    outcome.message = header + QStringLiteral("\nException: ") + outcome.text + QStringLiteral("\nin line\n") + quoted;
    return outcome;
}

Outcome SharedTimeLimit::run(Engine &engine, const QString &script, const QString &header)
{
    const int total = timeLimitMs();
    const QString timeOut = BwScriptGuard::stopMessage(BwScriptWatchdog::TimeLimit, total);
    // Once the whole limit is used, later scripts are not run at all and get a time-out outcome.
    if (m_usedMs >= total) {
        Outcome outcome;
        outcome.stopped = true;
        outcome.text = timeOut;
        outcome.message = header + QStringLiteral("\nException: ") + timeOut + QStringLiteral("\nin line\n");
        return outcome;
    }
    const int left = int(total - m_usedMs);
    const qint64 started = BwScriptWatchdog::threadTimeMs();
    Outcome outcome = engine.run(script, header, {left, BwScriptWatchdog::memoryBudget(), QString()});
    // Each run counts at least 1 ms, even when the thread time shows none passed.
    m_usedMs += qMax<qint64>(1, BwScriptWatchdog::threadTimeMs() - started);
    // The message names the whole limit, not what was left of it.
    const QString leftOut = BwScriptGuard::stopMessage(BwScriptWatchdog::TimeLimit, left);
    // With a 10000 ms limit and 7000 used, a stop names 3000 ms; the text and message are
    // rewritten to name 10000.
    if (outcome.stopped && outcome.text == leftOut) {
        outcome.text = timeOut;
        outcome.message.replace(leftOut, timeOut);
    }
    return outcome;
}

Outcome SharedTimeLimit::runSkinText(Engine &engine, const QString &script, SkinTextParser *parser)
{
    const Outcome outcome = run(engine, script, QString());
    // Only stopped texts become failures, shown by their first 60 characters; script errors just
    // return their text.
    if (outcome.stopped)
        parser->failures << QCoreApplication::translate("Export", "The skin text \"%1\" was stopped: %2")
                                .arg(script.left(60), outcome.text);
    return outcome;
}

} // namespace TemplateScript

#include "templatescript.moc"

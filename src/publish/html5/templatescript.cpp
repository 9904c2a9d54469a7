#include "publish/html5/templatescript.h"

#include "foundation/bwconfignode.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJSEngine>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace TemplateScript {

namespace {

AlertHandler &alertHandler()
{
    static AlertHandler handler;
    return handler;
}

// Interrupts the engine from a thread of its own when a run takes too long.
class TimeLimit
{
public:
    TimeLimit(QJSEngine *engine, int milliseconds)
        : thread([this, engine, milliseconds] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return done; })) {
                expired = true;
                engine->setInterrupted(true);
            }
        })
    {
    }

    ~TimeLimit()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        wake.notify_one();
        thread.join();
    }

    bool expired = false;

private:
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread thread;
};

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
        const QString name = childNode->objectName().isEmpty() ? childNode->node().nodeName() : childNode->objectName();
        if (!name.isEmpty() && !value.hasOwnProperty(name))
            value.setProperty(name, wrapNode(engine, childNode));
    }
    return value;
}

QJSValue wrapValues(QJSEngine *engine, const QMap<QString, QVariant> &values)
{
    QJSValue object = engine->newObject();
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
    if (alertHandler())
        alertHandler()(text);
    else
        qInfo().noquote() << "HTML:" << text;
}

bool run(QJSEngine *engine, const QString &script, const QString &header, QString *message, QJSValue *result)
{
    QJSValue value;
    QStringList trace;
    bool expired;
    {
        TimeLimit limit(engine, timeLimitMs);
        value = engine->evaluate(script, QString(), 1, &trace);
        expired = limit.expired;
    }
    engine->setInterrupted(false);
    if (result)
        *result = value;
    // A thrown value that is no Error object shows only in the stack trace.
    if (!value.isError() && trace.isEmpty() && !expired)
        return true;

    const QStringList lines = script.split(QLatin1Char('\n'));
    int line = value.property(QStringLiteral("lineNumber")).toInt();
    if (line <= 0 && !trace.isEmpty())
        line = trace.first().section(QLatin1Char(':'), 1, 1).toInt();
    const QString text = expired
        ? QCoreApplication::translate("HtmlTemplate", "The script ran longer than %1 seconds.").arg(timeLimitMs / 1000)
        : value.toString();
    const QString quoted = line >= 1 && line <= lines.size() ? lines.at(line - 1) : QString();
    if (message)
        *message = header + QStringLiteral("\nException: ") + text + QStringLiteral("\nin line\n") + quoted;
    return false;
}

} // namespace TemplateScript

#include "templatescript.moc"

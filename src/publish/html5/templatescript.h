#pragma once

#include "foundation/bwscriptguard.h"

#include <QJSEngine>
#include <QJSValue>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

class BwConfigNode;
class QObject;
class SkinTextParser;

// Helpers shared by the template runs and the skin-text evaluation: what
// scripts see of the program's objects, a time limit, and error texts.
namespace TemplateScript {

// Longest time one script run may take: 10 s unless a test set another.
int timeLimitMs();
// For tests; 0 restores the default.
void setTimeLimit(int milliseconds);

// What one run may use. A run given much text (the project's values, the
// values map) gets time and memory in proportion to it; note then names
// that text, for the message of a run a limit stopped.
struct Limits
{
    int timeMs = 0;
    qint64 memoryBytes = 0;
    QString note;
};
// timeLimitMs() and the watchdog's memory budget.
Limits defaultLimits();
// The limits of a run given values and the configuration below node, which
// the script reaches as nodeName; node may be null.
Limits limitsFor(const QMap<QString, QVariant> &values, BwConfigNode *node, const QString &nodeName);

// How a run ended. text: the value's text, or the exception's (the limit's
// message when the run was stopped). message: the header, the exception,
// "in line" and the script's line.
struct Outcome
{
    bool ok = false;
    // The script threw an error object (not another value, not stopped).
    bool errorObject = false;
    // A limit ended the run.
    bool stopped = false;
    QString text;
    QString message;
};

// A script engine whose runs stay within the time limit and the memory
// budget, turning their values into text included. The limit counts the
// processor time the script uses, so a busy machine stops no script.
class Engine : public QJSEngine
{
public:
    Engine();
    Outcome run(const QString &script, const QString &header, const Limits &limits = defaultLimits());

private:
    BwScriptGuard m_guard;
};

// One time limit shared by many runs, such as the skin texts of an export:
// each run gets what is left, and none starts once it is used up.
class SharedTimeLimit
{
public:
    Outcome run(Engine &engine, const QString &script, const QString &header);
    // As run(), for a skin text: a run a limit stopped is added to the
    // parser's failures.
    Outcome runSkinText(Engine &engine, const QString &script, SkinTextParser *parser);

private:
    qint64 m_usedMs = 0;
};

// A configuration node as a script object: its properties, and its child
// nodes under their names. The program keeps ownership.
QJSValue wrapNode(QJSEngine *engine, BwConfigNode *node);
// A C++ object the program keeps ownership of.
QJSValue wrapObject(QJSEngine *engine, QObject *object);
// The values map as the object `formvalue`.
QJSValue wrapValues(QJSEngine *engine, const QMap<QString, QVariant> &values);
// Installs the function `alert`.
void installAlert(QJSEngine *engine);

// Shows the text of a script's alert(); by default it goes to the log. The
// time the handler takes does not count against the running script.
using AlertHandler = std::function<void(const QString &text)>;
void setAlertHandler(AlertHandler handler);
void alert(const QString &text);

} // namespace TemplateScript

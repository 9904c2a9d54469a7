#pragma once

#include <QJSValue>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

class BwConfigNode;
class QJSEngine;
class QObject;

// Helpers shared by the template runs and the skin-text evaluation: what
// scripts see of the program's objects, a time limit, and error texts.
namespace TemplateScript {

// Longest time one script run may take.
constexpr int timeLimitMs = 10000;

// A configuration node as a script object: its properties, and its child
// nodes under their names. The program keeps ownership.
QJSValue wrapNode(QJSEngine *engine, BwConfigNode *node);
// A C++ object the program keeps ownership of.
QJSValue wrapObject(QJSEngine *engine, QObject *object);
// The values map as the object `formvalue`.
QJSValue wrapValues(QJSEngine *engine, const QMap<QString, QVariant> &values);
// Installs the function `alert`.
void installAlert(QJSEngine *engine);

// Shows the text of a script's alert(); by default it goes to the log.
using AlertHandler = std::function<void(const QString &text)>;
void setAlertHandler(AlertHandler handler);
void alert(const QString &text);

// Evaluates script under the time limit. On an uncaught exception (a run
// past the limit included) returns false and sets message to the header,
// the exception, "in line" and the script's line.
bool run(QJSEngine *engine, const QString &script, const QString &header, QString *message, QJSValue *result = nullptr);

} // namespace TemplateScript

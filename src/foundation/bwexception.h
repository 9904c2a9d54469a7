#pragma once

#include <QString>

// The one exception type: thrown by the HTML template engine, caught where a
// template runs, its message shown to the user.
class BwException
{
public:
    BwException() : m_message(QStringLiteral("Exception")) {}
    explicit BwException(const QString &message) : m_message(message) {}

    QString message() const { return m_message; }

private:
    QString m_message;
};

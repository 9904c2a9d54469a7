#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A translation catalogue as its .ts file holds it, for tests that check
// the catalogues or compare the interface with them.
namespace Ts {

// One text of a catalogue as the .ts file holds it.
struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;       // "", "unfinished", "vanished" or "obsolete"
    QStringList forms;  // the translation, or each plural form
};

// A whole .ts file.
struct Catalogue
{
    QString language;
    QList<Message> messages;
    QString error;
};

// The catalogue at path; error says why it could not be read.
Catalogue readCatalogue(const QString &path);

// The translation of a finished text, else its source: what the interface
// shows with the catalogue's compiled form installed.
QString shownText(const Catalogue &catalogue, const QString &context, const QString &source);

} // namespace Ts

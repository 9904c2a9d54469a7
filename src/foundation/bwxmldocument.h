#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class QDomDocument;
class QIODevice;

// Builds document from an XML text, first checking that elements nest at
// most maxDepth deep: the DOM builder recurses per
// level and would exhaust the stack or hang on deeper input. On failure
// message, line and column tell where.
bool parseXmlDocument(const QByteArray &text, int maxDepth, QDomDocument *document,
                      QString *message, int *line, int *column);
// The same, giving the memory of the text back as the document is built.
bool parseXmlDocument(QByteArray &&text, int maxDepth, QDomDocument *document,
                      QString *message, int *line, int *column);
bool parseXmlDocument(const QString &text, int maxDepth, QDomDocument *document,
                      QString *message, int *line, int *column);

// The document as text (indented by indent), the attributes of each element
// in the order of their names, without the characters XML
// cannot hold: control characters other than tab, line feed and carriage
// return, broken UTF-16, U+FFFE and U+FFFF. A text value holding one would
// otherwise make the whole file unreadable.
QString xmlText(const QDomDocument &document, int indent);

// Writes xmlText(document, indent) as UTF-8 to device a piece at a time,
// the encoding an XML declaration names, if any, as UTF-8, so that the
// declaration tells what the bytes are; false when a write fails.
bool writeXmlText(const QDomDocument &document, int indent, QIODevice *device);

// The digest of xmlText(document, indent), made without holding the text
// whole: equal texts give equal digests.
QByteArray xmlTextDigest(const QDomDocument &document, int indent);

// Digests of the long texts of a document, kept from one digest of it to the
// next. A text that is still the same string is not read again: holding it
// keeps the string shared, so a text changed since is a string of its own.
class XmlDigestMemo
{
public:
    // The digest of the text, from memory when the same string was asked for
    // before.
    QByteArray textDigest(const QString &text);
    // Forgets the texts not asked for since the last call.
    void prune();

private:
    struct Entry
    {
        QString text;
        QByteArray digest;
        bool used = true;
    };
    QHash<const QChar *, Entry> m_entries;
};

// A digest of xmlText(document, indent) that reads each long text only once
// while it stays the same: equal documents give equal digests, but not those
// of the other xmlTextDigest.
QByteArray xmlTextDigest(const QDomDocument &document, int indent, XmlDigestMemo *memo);

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes a project file at path whose input is an image sequence of one row
// of columns slots named by pattern (a sequence-pattern expression),
// relative to the project's folder. False when the file can't be written.
inline bool writeSequenceProject(const QString &path, const QByteArray &pattern, int columns)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object><input>"
                           "<type>sequence</type><sequencepattern>" + pattern + "</sequencepattern>"
                           "<columns>" + QByteArray::number(columns) + "</columns></input>"
                           "<basepath>.</basepath></object></spinforgeconfig>\n";
    return file.write(xml) == xml.size() && file.flush();
}

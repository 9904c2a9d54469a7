#pragma once

// A project whose description has a given size, for the benchmarks of long
// user data.

#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"

#include <QFile>
#include <QStringEncoder>
#include <QStringList>

// A description of about the given size: lines of words, every eighth with
// a few markup characters, as pasted from a web page.
inline QString benchDescription(qint64 characters)
{
    const QString plain = QStringLiteral("Line %1: the vase seen from every side, glazed and fired in the old kiln.\n");
    const QString marked = QStringLiteral("Line %1: the <b>rim</b> & \"foot\", photographed at 72 positions.\n");
    QString text;
    text.reserve(characters + plain.size() + 16);
    for (int i = 0; text.size() < characters; ++i)
        text += (i % 8 == 0 ? marked : plain).arg(i);
    return text;
}

// A project of the built-in template whose description is the given size in
// millions of characters, in the given encoding (named in its declaration
// too), with the pictures (if any) in one row. Written through the escaping
// of a string, so that making it costs the same whatever the project writer
// does. Empty when it could not be written.
inline QString makeDescribedProject(const QString &folder, int millions, const QString &encoding,
                                    const QStringList &pictures = {})
{
    const QString placeholder = QStringLiteral("@@description@@");
    BwObjectProject project;
    project.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr);
    if (!pictures.isEmpty()) {
        project.init(int(pictures.size()), 1, 1, 1);
        for (int i = 0; i < pictures.size(); ++i)
            project.images[i]->fileName = pictures[i];
    }
    project.config->userdata->setDescription(placeholder);
    const QString file = folder + QStringLiteral("/described_%1.sfgr").arg(millions);
    project.save(file, nullptr);
    QFile out(file);
    if (!out.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = out.readAll();
    out.close();
    bytes.replace(placeholder.toUtf8(), benchDescription(qint64(millions) * 1000000).toHtmlEscaped().toUtf8());
    if (encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0) {
        QStringEncoder encoder(encoding.toLatin1().constData());
        bytes = encoder.encode(QString::fromUtf8(bytes).replace(QLatin1String("encoding='utf-8'"),
                                                                QStringLiteral("encoding='%1'").arg(encoding)));
        if (encoder.hasError())
            return QString();
    }
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return file;
}

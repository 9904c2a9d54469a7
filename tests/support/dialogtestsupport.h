#pragma once

#include "foundation/widgets/appprompts.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"

#include <QImage>
#include <QList>
#include <QQueue>
#include <QStringList>

// Answers the file choosers and message boxes without a window and keeps
// what was asked; installed for its lifetime.
class FakePrompts
{
public:
    FakePrompts()
    {
        AppPrompts &prompts = appPrompts();
        prompts.existingDirectory = [this](QWidget *, const QString &caption, const QString &start) {
            asked(caption, start);
            return folder;
        };
        prompts.openFileName = [this](QWidget *, const QString &caption, const QString &start, const QString &) {
            asked(caption, start);
            return file;
        };
        prompts.openFileNames = [this](QWidget *, const QString &caption, const QString &start, const QString &) {
            asked(caption, start);
            return files;
        };
        prompts.message = [this](QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
                                 QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            icons << icon;
            titles << title;
            texts << text;
            return answer;
        };
    }
    ~FakePrompts() { appPrompts() = AppPrompts(); }
    FakePrompts(const FakePrompts &) = delete;
    FakePrompts &operator=(const FakePrompts &) = delete;

    // Answers.
    QString folder;
    QString file;
    QStringList files;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // Questions.
    QStringList starts;
    QStringList captions;
    QList<QMessageBox::Icon> icons;
    QStringList titles;
    QStringList texts;

private:
    void asked(const QString &caption, const QString &start)
    {
        starts << start;
        captions << caption;
    }
};

// A project file with the given contents of "input" and of "object" after it.
inline QString projectText(const QByteArray &input, const QByteArray &rest = QByteArray())
{
    return QString::fromUtf8("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object><input>" + input
                             + "</input>" + rest + "</object></spinforgeconfig>\n");
}

inline void loadProject(BwObjectProject &project, const QByteArray &input, const QByteArray &rest = QByteArray())
{
    initObjectConfigMaps();
    project.initFromConfigString(projectText(input, rest));
}

// Grid notation: one word per slot in index order, "-" for an empty slot.
inline QString gridText(const BwObjectProject &project)
{
    QStringList words;
    for (const QSharedPointer<BwObjectImage> &picture : project.images)
        words << (picture->isEmpty() ? QStringLiteral("-") : picture->fileName);
    return words.join(QLatin1Char(' '));
}

// Names the slots of the grid after the words and gives each named slot a
// thumbnail of the full thumbnail size.
inline void fillGrid(BwObjectProject &project, const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < words.size() && i < project.images.size(); ++i) {
        const QSharedPointer<BwObjectImage> &picture = project.images[i];
        picture->fileName = words[i] == QLatin1String("-") ? QString() : words[i];
        if (!picture->isEmpty()) {
            picture->thumbnail = QImage(project.thumbnailSize, project.thumbnailSize, QImage::Format_ARGB32);
            picture->thumbnail.fill(Qt::gray);
        }
    }
}

inline QString selectedText(const BwObjectProject &project)
{
    QStringList indexes;
    for (int i = 0; i < project.images.size(); ++i) {
        if (project.images[i]->selected)
            indexes << QString::number(i);
    }
    return indexes.join(QLatin1Char(' '));
}

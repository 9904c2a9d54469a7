#pragma once

#include "app/batch/translations.h"
#include "foundation/bwuserfolders.h"
#include "foundation/widgets/appprompts.h"
#include "project/objectconfigmaps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

// Shared set-up of the application-shell tests: settings and prompts reset,
// and small projects with real pictures written to a folder.
namespace AppFixture {

inline void initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    initObjectConfigMaps();
}

// Fresh settings; every prompt fails the test unless the test answers it.
inline void init()
{
    QSettings().clear();
    QSettings().setValue(QStringLiteral("ignoremessage/projectsaved"), true);
    QSettings().setValue(QStringLiteral("versioncheck/enabled"), false);
    appPrompts() = AppPrompts();
    appPrompts().question = [](QWidget *, const QString &title, const QString &text, QMessageBox::StandardButtons,
                               QMessageBox::StandardButton) {
        qWarning("unexpected question: %s / %s", qPrintable(title), qPrintable(text));
        return QMessageBox::Cancel;
    };
    appPrompts().warning = [](QWidget *, const QString &title, const QString &text) {
        qWarning("unexpected warning: %s / %s", qPrintable(title), qPrintable(text));
    };
    appPrompts().openUrl = [](const QUrl &url) { qWarning("unexpected open: %s", qPrintable(url.toString())); };
}

// Chooses the interface language code and installs its catalogues as the
// program does at start-up; false when code has none (English has none).
inline bool startIn(const QString &code)
{
    QSettings().setValue(QStringLiteral("general/language"), code);
    const bool installed = installTranslations(configuredLanguage(), getLangPath());
    // The project tables' display texts are translated when they are filled.
    initObjectConfigMaps();
    return installed;
}

// Writes columns pictures "pic_N.png" of width x height into folder and a
// project "name.sfgr" that shows them in one row; objectXml goes into the
// project's "object" element. Returns the project's path.
inline QString writeProject(const QString &folder, const QString &name, int columns, int width, int height,
                            const QString &objectXml = QString())
{
    QDir().mkpath(folder);
    QString images;
    for (int column = 0; column < columns; ++column) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(qRgb(40 * column % 256, 120, 200));
        picture.save(QDir(folder).filePath(QStringLiteral("pic_%1.png").arg(column)));
        images += QStringLiteral("<image><filename>pic_%1.png</filename><orderid>%1,0,0,0</orderid></image>")
                      .arg(column);
    }
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<spinforgeconfig><object>"
                                       "<input><images>%1</images><columns>%2</columns><rows>1</rows>"
                                       "<states>1</states><animations>1</animations></input>"
                                       "<basepath>.</basepath>%3</object></spinforgeconfig>\n")
                            .arg(images)
                            .arg(columns)
                            .arg(objectXml);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".sfgr"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(xml.toUtf8());
    return path;
}

// A project "cup" of three small pictures in folder with one output of each
// kind: HTML5, Flash and QuickTime VR, in this order. Returns its path.
inline QString writeProjectWithOutputs(const QString &folder)
{
    return writeProject(folder, QStringLiteral("cup"), 3, 16, 12,
                        QStringLiteral("<output><htmlcss><filename>output/cup_out</filename></htmlcss>"
                                       "<flash><filename>output/cup.swf</filename></flash>"
                                       "<qtvr><filename>output/cup.mov</filename></qtvr></output>"));
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace AppFixture

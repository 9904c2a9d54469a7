#include "foundation/widgets/appprompts.h"
#include "app/objectmainwindow.h"
#include "app/spinforgeapplication.h"
#include "dialogs/output/dialogobjectoutput.h"
#include "foundation/bwappversion.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"
#include "skin/skinconfigmaps.h"
#include "skineditor/window/dialogskin2.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QFileOpenEvent>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Which window a file is opened in.
class TestSpinforgeApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firstOpenFillsUntouchedWindow();
    void editedProjectGetsNewOffsetWindow();
    void openFileTwiceActivates();
    void closedMainWindowIsNotReplaced();
    void newAfterSaveOpensNewWindow();
    void windowlessSettingsOpensPreferences();
    void quitClosesEveryWindow_data();
    void quitClosesEveryWindow();
    void fileOpenEvent_data();
    void fileOpenEvent();
    void nameAndVersion();
    void outputDialogsReachTheSkinEditor();

private:
    QString writeProject(const QString &name);
    QTemporaryDir m_dir;
};

void TestSpinforgeApplication::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestSpinforgeApplication::cleanup()
{
    for (QObject *window : globalApp->windows())
        delete window;
    QVERIFY(globalApp->windows().isEmpty());
    QVERIFY(!globalApp->mainWindow());
    QSettings().remove(QStringLiteral("dragdrop/qtvr2swf"));
}

// Changes the window's project so that it counts as modified.
void edit(ObjectMainWindow *window)
{
    if (!window->project->config)
        window->loadFile(QStringLiteral(":/resources/new_project.sfgr"), true);
    window->project->config->userdata->setTitle(QStringLiteral("edited"));
}

QString TestSpinforgeApplication::writeProject(const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    QFile::copy(QStringLiteral(":/resources/new_project.sfgr"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

void TestSpinforgeApplication::firstOpenFillsUntouchedWindow()
{
    ObjectMainWindow *first = globalApp->newObjectWindow();
    QCOMPARE(globalApp->mainWindow(), first);
    ObjectMainWindow *opened = globalApp->newObjectWindow(writeProject(QStringLiteral("a.sfgr")));
    QCOMPARE(opened, first);
    QCOMPARE(globalApp->windows().size(), 1);
    QVERIFY(!first->untouchedNewProject);
}

void TestSpinforgeApplication::editedProjectGetsNewOffsetWindow()
{
    ObjectMainWindow *first = globalApp->newObjectWindow();
    first->move(100, 120);
    edit(first);
    QVERIFY(first->isModified());
    ObjectMainWindow *second = globalApp->newObjectWindow(writeProject(QStringLiteral("b.sfgr")));
    QVERIFY(second != first);
    QCOMPARE(second->pos(), first->pos() + QPoint(30, 30));
    QCOMPARE(globalApp->windows().size(), 2);
    QCOMPARE(globalApp->mainWindow(), first);
}

void TestSpinforgeApplication::openFileTwiceActivates()
{
    const QString path = writeProject(QStringLiteral("c.sfgr"));
    ObjectMainWindow *first = globalApp->newObjectWindow(path);
    first->project->config->userdata->setTitle(QStringLiteral("edited after load"));
    // Found by its file name: not reloaded, so the edit stays.
    QCOMPARE(globalApp->newObjectWindow(path), first);
    QCOMPARE(first->project->config->userdata->title(), QStringLiteral("edited after load"));
    QCOMPARE(globalApp->windows().size(), 1);
}

void TestSpinforgeApplication::closedMainWindowIsNotReplaced()
{
    QPointer<ObjectMainWindow> first = globalApp->newObjectWindow();
    ObjectMainWindow *second = globalApp->newObjectWindow(QString(), true, false);
    // The untouched first window was reused; make a real second one.
    QCOMPARE(second, first.data());
    edit(first);
    second = globalApp->newObjectWindow();
    QVERIFY(second != first);
    delete first;
    QVERIFY(!globalApp->mainWindow());
    QCOMPARE(globalApp->windows().size(), 1);

    ObjectMainWindow *third = globalApp->newObjectWindow(writeProject(QStringLiteral("d.sfgr")));
    QVERIFY(third != second);
    QCOMPARE(globalApp->mainWindow(), third);
    QCOMPARE(globalApp->windows().size(), 2);
}

void TestSpinforgeApplication::newAfterSaveOpensNewWindow()
{
    ObjectMainWindow *first = globalApp->newObjectWindow();
    const QString path = m_dir.filePath(QStringLiteral("saved.sfgr"));
    appPrompts().saveFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return path; };
    QVERIFY(first->saveFile());
    appPrompts() = AppPrompts();
    QVERIFY(!first->untouchedNewProject);

    first->newAct->trigger();
    QCOMPARE(globalApp->windows().size(), 2);
    QCOMPARE(first->project->fileName, path);
    auto *second = qobject_cast<ObjectMainWindow *>(globalApp->windows().last());
    QVERIFY(second && second != first);
    QVERIFY(second->untouchedNewProject);
}

void TestSpinforgeApplication::windowlessSettingsOpensPreferences()
{
    globalApp->buildMenuBar();
    QAction *settings = nullptr;
    for (QAction *action : globalApp->windowlessMenuBar()->actions().first()->menu()->actions()) {
        if (action->text() == QLatin1String("Settings"))
            settings = action;
    }
    QVERIFY(settings);
    QString shown;
    QTimer::singleShot(0, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        shown = modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("nothing");
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    settings->trigger();
    QCOMPARE(shown, QStringLiteral("DialogObjectSettings"));
}

void TestSpinforgeApplication::quitClosesEveryWindow_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    QTest::newRow("discard: all closed") << int(QMessageBox::Discard) << 0;
    QTest::newRow("cancel: nothing closed") << int(QMessageBox::Cancel) << 2;
}

void TestSpinforgeApplication::quitClosesEveryWindow()
{
    QFETCH(int, answer);
    ObjectMainWindow *first = globalApp->newObjectWindow();
    edit(first);
    ObjectMainWindow *second = globalApp->newObjectWindow();
    edit(second);
    QCOMPARE(globalApp->windows().size(), 2);
    int asked = 0;
    appPrompts().question = [&](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                                QMessageBox::StandardButton) {
        ++asked;
        return QMessageBox::StandardButton(answer);
    };
    second->quitAct->trigger();
    appPrompts() = AppPrompts();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTEST(int(globalApp->windows().size()), "left");
    // A cancel stops at the first window.
    QCOMPARE(asked, answer == QMessageBox::Cancel ? 1 : 2);
}

void TestSpinforgeApplication::fileOpenEvent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("qtvr2swf");
    QTest::addColumn<bool>("opened");

    QTest::newRow("project") << "e.sfgr" << false << true;
    QTest::newRow("movie left to the conversion") << "f.mov" << true << false;
}

void TestSpinforgeApplication::fileOpenEvent()
{
    QFETCH(QString, name);
    QFETCH(bool, qtvr2swf);
    QSettings().setValue(QStringLiteral("dragdrop/qtvr2swf"), qtvr2swf);
    const QString path = writeProject(name);
    QFileOpenEvent event(path);
    QVERIFY(QCoreApplication::sendEvent(globalApp, &event));
    QTEST(!globalApp->windows().isEmpty(), "opened");
    if (!globalApp->windows().isEmpty())
        QCOMPARE(globalApp->mainWindow()->project->fileName, path);
}

void TestSpinforgeApplication::nameAndVersion()
{
    QCOMPARE(getAppNameVersion(), QStringLiteral("KARVEL Wheelcraft 1.3.0"));
}

void TestSpinforgeApplication::outputDialogsReachTheSkinEditor()
{
    const SkinEditorHook &hook = DialogObjectOutput::skinEditorHook();
    QVERIFY(hook.open && hook.currentFile);
    QScopedPointer<QDialog> editor(hook.open(nullptr, QString(), QSize(320, 240)));
    QVERIFY(qobject_cast<DialogSkin2 *>(editor.data()));
    QVERIFY(hook.currentFile(editor.data()).isEmpty());
}

int main(int argc, char *argv[])
{
    SpinforgeApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    initConfigMaps();
    initObjectConfigMaps();
    TestSpinforgeApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spinforgeapplication.moc"

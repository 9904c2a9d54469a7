#include "appfixture.h"
#include "xsession.h"

#include "app/objectmainwindow.h"
#include "app/spinforgeapplication.h"
#include "foundation/widgets/appprompts.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"
#include "skin/skinconfigmaps.h"
#include "skineditor/window/dialogskin2.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// The program's message boxes shown by a real window manager on a real X
// server, each many times: every box, as the server shows it, holds its
// whole text and its buttons, on the screen, whatever the window manager
// does first.
class TestBoxesUnderWindowManager : public QObject
{
    Q_OBJECT

public:
    explicit TestBoxesUnderWindowManager(QString unavailable)
        : m_unavailable(std::move(unavailable))
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boxShowsTextAndButtons_data();
    void boxShowsTextAndButtons();
    void passingSizeReportedAfterMap_data();
    void passingSizeReportedAfterMap();

private:
    struct Shown
    {
        int boxes = 0;
        QStringList faults;
    };
    using Disturbance = std::function<void(QDialog *box, const QRect &shown)>;
    // Runs the step; each message box it opens is checked once the window
    // manager has it mapped, framed and focused (and settled again after
    // the disturbance, if any), then closed with Escape.
    Shown showAndCheck(const std::function<void()> &step, const Disturbance &disturb = {});
    // The step that shows the box named in the test data.
    std::function<void()> boxStep(const QString &box);

    QString m_unavailable;
    QTemporaryDir m_dir;
    QPointer<ObjectMainWindow> m_window;
};

namespace {

// How often each box is shown.
constexpr int showings = 50;
// A guard only: a box is mapped and focused in well under a second.
constexpr int settleLimit = 60000;

QString describe(const QRect &rect)
{
    return QStringLiteral("%1 x %2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// What of the box, as the X server shows it, is cut off or missing.
QStringList faultsOf(QDialog *box, const XSession::Placement &seen)
{
    QStringList faults;
    const QRect shown(QPoint(0, 0), seen.window.size());
    QList<QWidget *> parts;
    for (const char *name : {"qt_msgbox_label", "qt_msgboxex_icon_label"}) {
        if (auto *part = box->findChild<QLabel *>(QLatin1String(name)))
            parts << part;
    }
    if (auto *buttons = box->findChild<QDialogButtonBox *>())
        for (QAbstractButton *button : buttons->buttons())
            parts << button;
    for (QCheckBox *check : box->findChildren<QCheckBox *>())
        parts << check;
    if (parts.size() < 3)
        faults << QStringLiteral("only %1 parts").arg(parts.size());
    for (QWidget *part : qAsConst(parts)) {
        if (!part->isVisible())
            continue;
        const QRect rect(part->mapTo(box, QPoint(0, 0)), part->size());
        const auto *label = qobject_cast<QLabel *>(part);
        QSize needed = part->minimumSizeHint();
        if (label && !label->text().isEmpty())
            needed = label->wordWrap() ? QSize(1, label->heightForWidth(label->width())) : label->sizeHint();
        const QString name = part->objectName().isEmpty() ? QString::fromLatin1(part->metaObject()->className())
                                                          : part->objectName();
        if (!shown.contains(rect))
            faults << QStringLiteral("%1 (%2) outside the window").arg(name, describe(rect));
        if (rect.width() < needed.width() || rect.height() < needed.height())
            faults << QStringLiteral("%1 is %2, needs %3 x %4")
                          .arg(name, describe(rect))
                          .arg(needed.width())
                          .arg(needed.height());
    }
    const QRect screen = box->screen()->geometry();
    if (!screen.contains(seen.frame))
        faults << QStringLiteral("frame %1 off the screen %2").arg(describe(seen.frame), describe(screen));
    return faults;
}

} // namespace

void TestBoxesUnderWindowManager::initTestCase()
{
    if (!m_unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no X server with a window manager: ") + m_unavailable));
    AppFixture::initTestCase();
    QVERIFY(m_dir.isValid());
}

void TestBoxesUnderWindowManager::init()
{
    QSettings().clear();
    QSettings().setValue(QStringLiteral("versioncheck/enabled"), false);
    appPrompts() = AppPrompts();
    m_window = globalApp->newObjectWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window, settleLimit));
}

void TestBoxesUnderWindowManager::cleanup()
{
    appPrompts() = AppPrompts();
    for (QObject *window : globalApp->windows())
        delete window;
}

TestBoxesUnderWindowManager::Shown TestBoxesUnderWindowManager::showAndCheck(const std::function<void()> &step,
                                                                             const Disturbance &disturb)
{
    Shown shown;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *label = box ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr;
        if (!label || !box->isVisible() || box->property("checked").toBool())
            return;
        box->setProperty("checked", true);
        ++shown.boxes;
        XSession::Placement seen;
        const auto settle = [&] {
            return QTest::qWaitFor(
                [&] {
                    seen = XSession::placement(box->windowHandle());
                    return seen.viewable && seen.framed && box->isActiveWindow() && seen.window.size() == box->size();
                },
                settleLimit);
        };
        bool settled = settle();
        if (settled && disturb) {
            disturb(box, seen.window);
            settled = settle();
        }
        QStringList faults = faultsOf(box, seen);
        if (!settled)
            faults.prepend(QStringLiteral("not settled: viewable %1, framed %2, active %3")
                               .arg(seen.viewable)
                               .arg(seen.framed)
                               .arg(box->isActiveWindow()));
        if (!faults.isEmpty())
            shown.faults << QStringLiteral("'%1' (%2), X %3, Qt %4: %5")
                                .arg(box->windowTitle(), label->text(), describe(seen.window),
                                     describe(box->geometry()), faults.join(QStringLiteral("; ")));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start();
    step();
    return shown;
}

void TestBoxesUnderWindowManager::boxShowsTextAndButtons_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("unsaved changes") << "unsaved";
    // A title wider than what the box holds: the box is widened for it.
    QTest::newRow("skin editor's unsaved changes") << "skin";
    QTest::newRow("error with a long text") << "error";
    QTest::newRow("do not warn again") << "notice";
}

std::function<void()> TestBoxesUnderWindowManager::boxStep(const QString &box)
{
    if (box == QLatin1String("unsaved")) {
        m_window->project->config->userdata->setTitle(QStringLiteral("edited"));
        return [this] { m_window->closeAct->trigger(); };
    }
    if (box == QLatin1String("skin")) {
        m_window->skinEditorAct->trigger();
        QPointer<DialogSkin2> editor;
        const bool opened = QTest::qWaitFor(
            [&] {
                for (QWidget *window : QApplication::topLevelWidgets())
                    if (auto *skin = qobject_cast<DialogSkin2 *>(window); skin && skin->isVisible())
                        editor = skin;
                return !editor.isNull();
            },
            settleLimit);
        if (!opened)
            return {};
        editor->slotCreateElement(SkinElementTools::ToolRectangle, 10, 10, 20, 20);
        return [editor] { editor->close(); };
    }
    if (box == QLatin1String("error")) {
        // A damaged project in a folder whose long name the box wraps.
        const QString folder = m_dir.filePath(QStringLiteral("photographs of the silver cup on the turntable, "
                                                             "second session, evening light, from above"));
        QDir().mkpath(folder);
        const QString bad = folder + QStringLiteral("/silver cup.sfgr");
        QFile file(bad);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("<spinforgeconfig>\n<object><a b='1' & ></object>\n");
        file.close();
        appPrompts().openFileName = [bad](QWidget *, const QString &, const QString &, const QString &) {
            return bad;
        };
        return [this] { m_window->openAct->trigger(); };
    }
    // A new project with an output: Create All first asks to save it, with
    // a "Do not warn again" box; the save is cancelled.
    m_window->addFormatButton->click();
    appPrompts().saveFileName = [](QWidget *, const QString &, const QString &, const QString &) {
        return QString();
    };
    return [this] { m_window->createAllButton->click(); };
}

void TestBoxesUnderWindowManager::boxShowsTextAndButtons()
{
    QFETCH(QString, box);
    const std::function<void()> step = boxStep(box);
    QVERIFY(step);
    for (int showing = 1; showing <= showings; ++showing) {
        const Shown shown = showAndCheck(step);
        QVERIFY2(shown.faults.isEmpty(),
                 qPrintable(QStringLiteral("showing %1: %2").arg(showing).arg(shown.faults.join(QLatin1Char('\n')))));
        QCOMPARE(shown.boxes, 1);
        QVERIFY(m_window);
    }
}

void TestBoxesUnderWindowManager::passingSizeReportedAfterMap_data()
{
    boxShowsTextAndButtons_data();
}

// The window system reports, after the map, a smaller size the window had
// on its way to the screen, then the size it has; the box is asked to lay
// itself out in between. It stays whole.
void TestBoxesUnderWindowManager::passingSizeReportedAfterMap()
{
    QFETCH(QString, box);
    const std::function<void()> step = boxStep(box);
    QVERIFY(step);
    const Shown shown = showAndCheck(step, [](QDialog *dialog, const QRect &current) {
        const QSize passing(100, 30);
        XSession::reportGeometry(dialog->windowHandle(), QRect(current.topLeft(), passing));
        if (QTest::qWaitFor([&] { return dialog->size() == passing; }, settleLimit)) {
            QCoreApplication::postEvent(dialog, new QEvent(QEvent::LayoutRequest));
            QCoreApplication::sendPostedEvents();
        }
        XSession::reportGeometry(dialog->windowHandle(), current);
    });
    QVERIFY2(shown.faults.isEmpty(), qPrintable(shown.faults.join(QLatin1Char('\n'))));
    QCOMPARE(shown.boxes, 1);
}

int main(int argc, char *argv[])
{
    // The server and window manager come first: the application connects to them.
    XSession session;
    const QString unavailable = session.start();
    if (unavailable.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", session.display());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    SpinforgeApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
    initConfigMaps();
    TestBoxesUnderWindowManager test(unavailable);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boxesunderwindowmanager.moc"

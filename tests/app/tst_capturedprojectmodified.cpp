/*
 * Opens a one-column image-sequence project whose only slot file starts red, runs a turntable
 * capture sequence on it and checks how the main window reacts. The sequence waits at
 * DownloadImage until a blue picture is dropped into the watched incoming folder, then copies it
 * over the slot. The window must then show its modified marker. Closing it goes through a stubbed
 * question prompt: Cancel keeps it open, and Save lets it close and be deleted along with the
 * object-control dialog.
 */
#include "appfixture.h"

#include "app/objectmainwindow.h"
#include "capture/bwturntablecontrol.h"
#include "capture/bwturntablesequence.h"
#include "capture/widgets/dlgobjectcontrol.h"
#include "ptyturntable.h"
#include "sequenceproject.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// A picture captured into an image-sequence project replaces a slot's file
// without changing the project file's text; the main window still shows the
// project as modified and asks before closing it.
class TestCapturedProjectModified : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::initTestCase(); }
    void init() { AppFixture::init(); }
    void closeAsksAfterCapture();
};

void TestCapturedProjectModified::closeAsksAfterCapture()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // seq holds the project's pictures, incoming becomes the watched folder and scripts the
    // turntable script folder in the settings below.
    QVERIFY(folder.mkpath(QStringLiteral("seq")) && folder.mkpath(QStringLiteral("incoming"))
            && folder.mkpath(QStringLiteral("scripts")));
    const QString projectFile = folder.filePath(QStringLiteral("box.sfgr"));
    QVERIFY(writeSequenceProject(projectFile, "'seq/img_' + column + '.png'", 1));
    // The slot starts red so that a blue pixel at (8, 8) later proves the captured file replaced
    // it.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(folder.filePath(QStringLiteral("seq/img_0.png"))));

    PtyTurntable table;
    table.setCaps({QStringLiteral("STEP"), QStringLiteral("GOTO")});
    QSettings settings;
    // These settings are written before the main window is created: the script folder, the port of
    // the test turntable, the watched folder and a pre-trigger delay of zero.
    settings.setValue(QStringLiteral("general/turntable/dir"), folder.filePath(QStringLiteral("scripts")));
    settings.setValue(QStringLiteral("turntable/settings/stepper/port"), table.portName());
    settings.setValue(QStringLiteral("capture/triggermode"), 2);
    settings.setValue(QStringLiteral("capture/downloadmode"), 1);
    settings.setValue(QStringLiteral("capture/watchedfolder"), folder.filePath(QStringLiteral("incoming")));
    settings.setValue(QStringLiteral("capture/pretriggerdelay"), 0.0);

    // A QPointer turns null when the window is deleted, which the final checks rely on.
    QPointer<ObjectMainWindow> window = new ObjectMainWindow;
    QCOMPARE(window->openProjectFile(projectFile, false), 0);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window starts unmodified, so the modified state checked later can only come from the
    // capture.
    QVERIFY(!window->isWindowModified());
    QTest::mouseClick(window->captureInputButton, Qt::LeftButton);
    // The object-control dialog is not checked until it exists and is visible, hence the polling
    // QTRY_VERIFY.
    QTRY_VERIFY(dlgObjectControl && dlgObjectControl->isVisible());
    // Loading the script must leave the turntable connected before a sequence can be started.
    dlgObjectControl->doLoadScript();
    QVERIFY(dlgObjectControl->turntable()->isConnected());
    dlgObjectControl->doSequence();
    QVERIFY(dlgObjectControl->sequence());
    // The picture is dropped only once the sequence waits at DownloadImage; each wait allows up to
    // 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(dlgObjectControl->sequence()->seqState(), BwTurntableSequence::DownloadImage, 20000);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(folder.filePath(QStringLiteral("incoming/shot.png"))));
    QTRY_COMPARE_WITH_TIMEOUT(dlgObjectControl->sequence()->seqState(), BwTurntableSequence::Finished, 20000);
    QCOMPARE(QImage(folder.filePath(QStringLiteral("seq/img_0.png"))).pixel(8, 8), QColor(Qt::blue).rgb());
    QTRY_VERIFY(window->isWindowModified());
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("box.sfgr [*]")));

    QStringList asked;
    // The stub captures answer by reference, so changing it before the second close changes the
    // reply.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    appPrompts().question = [&](QWidget *, const QString &title, const QString &text, QMessageBox::StandardButtons,
                                QMessageBox::StandardButton) {
        asked << title + QLatin1Char('/') + text;
        return answer;
    };
    // Cancel must leave the window open after exactly one question.
    window->close();
    QCOMPARE(asked, QStringList{QStringLiteral("Unsaved changes/Save changes?")});
    QVERIFY(window->isVisible());
    answer = QMessageBox::Save;
    window->close();
    // The deletion is deferred, so posted DeferredDelete events are flushed before the QPointer
    // and dlgObjectControl are expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(asked.size(), 2);
    QVERIFY(window.isNull());
    QVERIFY(!dlgObjectControl);
}

QTEST_MAIN(TestCapturedProjectModified)
#include "tst_capturedprojectmodified.moc"
